/*
 * Keeps a selection of element positions as a list of items, each covering one run [first, last].
 * Every edit, toggling or adding an element or a branch, changes the list and then Normalize
 * rewrites it: lone branch ends go, items inside others go, touching runs merge, and a run
 * spanning exactly one branch becomes a branch item. Branch ends are positions of element type 0.
 * SetModel must come first, since every check reads the model.
 */
#include "model/PickedElements.h"

#include "text/TextLanguage.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// A one-position range becomes an element item; a longer one a segment.
SelectionItemPtr rangeItem(int a, int b)
{
    if (a == b)
        return std::make_shared<ElementItem>(a);
    return std::make_shared<SegmentItem>(ISelectElementContainerItem::kSegment, a, b);
}

} // namespace

void PickedElements::SetModel(const ISelectionModel* m)
{
    items.clear();
    model = m;
}

bool PickedElements::IsBranchEnd(int i) const
{
    // False without a model or for a position outside it, so callers may probe one past either
    // end.
    return model && i >= 0 && i < model->SelectionElementCount() && model->SelectionElementType(i) == 0;
}

std::string PickedElements::Label(int i) const
{
    return model && i >= 0 && i < model->SelectionElementCount() ? model->SelectionLabel(i) : std::string();
}

void PickedElements::Clear() { items.clear(); }

void PickedElements::RemoveElementFrom(std::size_t at, int a)
{
    // The item at `at` must contain a. Item [3,7] with a = 5 leaves [3,4] and [6,7]; a = 3 leaves
    // [4,7]. The pieces take the item's place as segments or elements, even if it was a branch.
    int c = items[at]->first, b = items[at]->last;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
    std::vector<SelectionItemPtr> parts;
    if (a > c)
        parts.push_back(rangeItem(c, a - 1));
    if (a < b)
        parts.push_back(rangeItem(a + 1, b));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), parts.begin(), parts.end());
}

void PickedElements::ToggleElement(int p)
{
    // An exact single-position item is removed outright; otherwise p is cut out of whichever range
    // holds it, and only if none does is it added.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k]->first == p && items[k]->last == p) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
            Normalize();
            return;
        }
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k]->Contains(p)) {
            RemoveElementFrom(k, p);
            Normalize();
            return;
        }
    AddElement(p);
}

void PickedElements::AddElement(int p)
{
    for (const auto& item : items)
        if (item->Contains(p)) {
            Normalize();
            return;
        }
    SelectionItemPtr added;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Only the first neighbouring item is considered; it is replaced by a segment built from
        // it and p.
        if (!items[k]->IsAdjacent(p))
            continue;
        // A branch cannot be extended into a segment; the new element then
        // stands on its own and the normalisation decides what it joins.
        if (items[k]->type == ISelectElementContainerItem::kBranch)
            break;
        added = std::make_shared<SegmentItem>(*items[k], p);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
    items.push_back(added ? added : std::make_shared<ElementItem>(p));
    Normalize();
}

void PickedElements::ToggleBranch(int a, int b)
{
    // Only an exact branch match is removed; the same range held as a segment is not, so the call
    // adds a branch over it instead.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k]->type == ISelectElementContainerItem::kBranch && items[k]->first == a && items[k]->last == b) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
            Normalize();
            return;
        }
    AddBranch(a, b);
}

void PickedElements::AddBranch(int a, int b)
{
    for (const auto& item : items)
        if (item->type == ISelectElementContainerItem::kBranch && item->first == a && item->last == b) {
            Normalize();
            return;
        }
    auto branch = std::make_shared<BranchItem>(a, b);
    // Drops every item lying wholly within the new branch: branch [10,20] removes [12,15], while
    // [8,12] stays and is merged in step 3.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const SelectionItemPtr& i) { return branch->first <= i->first && i->last <= branch->last; }),
                items.end());
    items.push_back(branch);
    Normalize();
}

void PickedElements::Normalize()
{
    // 1. Single branch-end points are not selectable on their own.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const SelectionItemPtr& i) {
                                   return i->type == ISelectElementContainerItem::kElement && IsBranchEnd(i->first);
                               }),
                items.end());

    // 2. Items inside other items go.
    for (bool removed = true; removed;) {
        // Each erase shifts the indices, so the scan restarts; of two identical ranges one is
        // removed and one stays.
        removed = false;
        for (std::size_t x = 0; x < items.size() && !removed; ++x)
            for (std::size_t y = 0; y < items.size(); ++y)
                if (x != y && items[y]->first <= items[x]->first && items[x]->last <= items[y]->last) {
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(x));
                    removed = true;
                    break;
                }
    }

    // 3. Touching items, or items with only the joint of two branches between
    // them, become one segment.
    auto joins = [&](const ISelectElementContainerItem& x, const ISelectElementContainerItem& y) {
        if (std::abs(x.first - y.last) == 1 || std::abs(x.last - y.first) == 1)
            return true;
        // Example: [3,5] and [6,9] join as neighbours; [3,5] and [7,9] join when position 6 is a
        // branch end whose label equals that of position 7.
        int between = x.last + 2 == y.first ? x.last + 1 : y.last + 2 == x.first ? y.last + 1 : -1;
        return between >= 0 && IsBranchEnd(between) && Label(between) == Label(between + 1);
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t x = 0; x < items.size() && !merged; ++x)
            for (std::size_t y = 0; y < items.size(); ++y) {
                if (x == y || !joins(*items[x], *items[y]))
                    continue;
                int f = std::min(items[x]->first, items[y]->first);
                int l = std::max(items[x]->last, items[y]->last);
                std::size_t at = std::min(x, y);
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(std::max(x, y)));
                // The merged item sits at the lower index as a plain segment even if a part was a
                // branch; step 4 may restore a branch.
                items[at] = std::make_shared<SegmentItem>(ISelectElementContainerItem::kSegment, f, l);
                merged = true;
                break;
            }
    }

    // 4. An item from a branch's start to its end is that branch.
    int n = model ? model->SelectionElementCount() : 0;
    for (auto& item : items) {
        if (item->type == ISelectElementContainerItem::kBranch)
            continue;
        // A trailing branch end is trimmed: with branch ends at 3 and 10, item [4,10] becomes
        // branch [4,9].
        bool starts = item->first == 0 || IsBranchEnd(item->first - 1);
        int last = item->last;
        bool ends = item->last + 1 >= n || IsBranchEnd(item->last + 1);
        if (IsBranchEnd(item->last)) {
            ends = true;
            last = item->last - 1;
        }
        if (!starts || !ends || last < item->first)
            continue;
        bool holdsEnd = false;
        for (int i = item->first; i <= last; ++i)
            holdsEnd = holdsEnd || IsBranchEnd(i);
        // A run with a branch end inside it crosses into another branch, so it stays a segment,
        // trimmed likewise.
        if (holdsEnd)
            item = std::make_shared<SegmentItem>(ISelectElementContainerItem::kSegment, item->first, last);
        else
            item = std::make_shared<BranchItem>(item->first, last);
    }
}

bool PickedElements::BranchRange(int p, int& a, int& b) const
{
    int n = model ? model->SelectionElementCount() : 0;
    // With branch ends at 2 and 8, p = 5 gives a = 3 and b = 7; on false a and b are left
    // untouched.
    if (p < 0 || p >= n || IsBranchEnd(p))
        return false;
    a = p;
    while (a > 0 && !IsBranchEnd(a - 1))
        --a;
    b = p;
    while (b + 1 < n && !IsBranchEnd(b + 1))
        ++b;
    return true;
}

bool PickedElements::FormsOnePath() const
{
    // Needs a model and at least one item, as DescribeSelection checks before calling.
    int n = model->SelectionElementCount();
    std::map<std::string, int> uses;
    for (const auto& item : items)
        for (int i = item->first; i <= item->last + 1 && i < n; ++i) {
            // An inner position of a run counts 2 for its label, the first and the one past the
            // end 1 each, the latter only if not a branch end; a label over 2 means the selection
            // forks there.
            int count = (i <= item->last ? 1 : 0) + (i > item->first && !IsBranchEnd(i) ? 1 : 0);
            if ((uses[Label(i)] += count) > 2)
                return false;
        }

    // A run's nodes are the labels of first through last + 1, clipped at the element count.
    auto nodes = [&](const ISelectElementContainerItem& item) {
        std::vector<std::string> labels;
        for (int i = item.first; i <= item.last + 1 && i < n; ++i)
            labels.push_back(Label(i));
        return labels;
    };
    std::vector<bool> reached(items.size(), false);
    // Spreads from item 0 to every item sharing a node label; the items form one path only if all
    // are reached.
    std::vector<std::size_t> queue = {0};
    reached[0] = true;
    while (!queue.empty()) {
        std::size_t x = queue.back();
        queue.pop_back();
        auto xs = nodes(*items[x]);
        for (std::size_t y = 0; y < items.size(); ++y) {
            if (reached[y])
                continue;
            auto ys = nodes(*items[y]);
            bool shares = std::any_of(xs.begin(), xs.end(),
                                      [&](const std::string& l) { return std::find(ys.begin(), ys.end(), l) != ys.end(); });
            if (shares) {
                reached[y] = true;
                queue.push_back(y);
            }
        }
    }
    return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

std::string PickedElements::DescribeSelection() const
{
    if (items.empty() || !model)
        return {};
    if (items.size() == 1)
        return items[0]->Describe(*model);
    if (!FormsOnePath())
        return tv::BiText{"More than one segment is allocated.", "Выделено более одного участка."}.str();
    // Each Tally call adds to the 15 counts and returns a length, and the lengths are summed.
    std::array<int, 15> counts{};
    double length = 0;
    for (const auto& item : items)
        length += item->Tally(*model, counts);
    char head[160];
    std::snprintf(head, sizeof head,
                  tv::BiText{"Path length: %.2f\r\n\r\n   Elements:", "Длина пути: %.2f\r\n\r\n   Состав ветви:"}.get(), length);
    return head + tv::tallyLines(counts) + "\r\n\r\n";
}
