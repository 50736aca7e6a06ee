#pragma once
// What the user has picked: one element, a segment (consecutive elements) or a
// branch. Indices are element positions; constructing an item with bad
// arguments throws std::invalid_argument with a fixed English text.

#include "model/SelectionModel.h"

#include <array>
#include <memory>
#include <string>

class ISelectElementContainerItem {
public:
    enum Type { kElement = 1, kSegment = 2, kBranch = 3 };

    virtual ~ISelectElementContainerItem() = default;
    virtual bool Contains(int i) const = 0;
    virtual bool IsAdjacent(int i) const = 0;
    virtual std::string Describe(const ISelectionModel& model) const = 0;
    // Adds 1 per element to counts[type] and returns the length of the elements
    // that are not branch-end points.
    virtual double Tally(const ISelectionModel& model, std::array<int, 15>& counts) const;

    struct NodeData {
        std::string label;
        double diameter = 0;
        double wallThickness = 0;
    };
    // The item's start and end node: label, outside diameter, wall thickness.
    virtual void EndData(const ISelectionModel& model, NodeData& start, NodeData& end) const;

    int first = 0;
    int last = 0;
    int type = kElement;

protected:
    ISelectElementContainerItem(int f, int l, int t) : first(f), last(l), type(t) {}
};

using SelectionItemPtr = std::shared_ptr<ISelectElementContainerItem>;

class ElementItem : public ISelectElementContainerItem {
public:
    explicit ElementItem(int index);
    bool Contains(int i) const override { return i == first; }
    bool IsAdjacent(int i) const override { return i == first - 1 || i == first + 1; }
    std::string Describe(const ISelectionModel& model) const override;
};

// A segment or a branch over first..last.
class SegmentItem : public ISelectElementContainerItem {
public:
    // type must be kSegment or kBranch.
    SegmentItem(int type, int a, int b);
    // `existing` (an element or segment item) extended by the adjacent index c.
    SegmentItem(const ISelectElementContainerItem& existing, int c);
    bool Contains(int i) const override { return first <= i && i <= last; }
    bool IsAdjacent(int i) const override { return i == first - 1 || i == last + 1; }
    std::string Describe(const ISelectionModel& model) const override;
};

class BranchItem : public SegmentItem {
public:
    BranchItem(int a, int b) : SegmentItem(kBranch, a, b) {}
};

namespace tv {
// The kind name of an element in item texts ("Pipe", "Bend", ...).
std::string selectionKindName(const ISelectionModel& model, int i);
// "\r\n     Pipe: 3" lines for every type with a count, in type order.
std::string tallyLines(const std::array<int, 15>& counts);
} // namespace tv
