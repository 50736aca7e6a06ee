#pragma once
// What the selection items need to know about the model's element list.

#include <string>

class ISelectionModel {
public:
    virtual ~ISelectionModel() = default;
    virtual int SelectionElementCount() const = 0;
    // Element type 0..14 (0 is a branch-end point).
    virtual int SelectionElementType(int i) const = 0;
    // The element's start node label as 8-bit text.
    virtual std::string SelectionLabel(int i) const = 0;
    virtual float SelectionAxialLength(int i) const = 0;
    virtual float SelectionRadius(int i) const = 0;
    virtual float SelectionEndRadius(int i) const = 0;
    virtual float SelectionSecondSectionValue(int i) const = 0;
    virtual bool SelectionIsMitred(int i) const = 0;
};
