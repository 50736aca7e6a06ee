#pragma once
// A document's selection: the items the user has picked, kept normalised (no item inside another, touching items merged, whole branches
// recognised) after every change.

#include "model/SelectionItems.h"

#include <string>
#include <vector>

class PickedElements {
public:
    // Empties the selection and points it at a model (null for none).
    void SetModel(const ISelectionModel* model);
    const ISelectionModel* Model() const { return model; }

    void ToggleElement(int p);
    void AddElement(int p);
    void ToggleBranch(int a, int b);
    void AddBranch(int a, int b);
    void Clear();

    // The statistics text: one item's own text, a path's total, or a notice
    // that the items do not form one path.
    std::string DescribeSelection() const;

    // The branch around element p: from the element after the nearest
    // branch-end point before p (or 0) to the element before the next one.
    // False when there is none.
    bool BranchRange(int p, int& a, int& b) const;

    const std::vector<SelectionItemPtr>& Items() const { return items; }

private:
    void Normalize();
    void RemoveElementFrom(std::size_t at, int a);
    bool IsBranchEnd(int i) const;
    std::string Label(int i) const;
    bool FormsOnePath() const;

    std::vector<SelectionItemPtr> items;
    const ISelectionModel* model = nullptr;
};
