/*
 * Builds the texts and end-node data for the items a user selects, reading every element fact
 * through ISelectionModel. Element, segment and branch items share Tally and EndData from the base
 * class, and both walk the index range first..last. ElementItem::Describe reports one element with
 * its length and, for bends, a radius. SegmentItem::Describe uses Tally to sum the length and
 * count elements by type, then lists the counts with tallyLines. Texts come in two languages
 * through tv::BiText and use \r\n line ends.
 */
#include "model/SelectionItems.h"

#include "text/TextLanguage.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace {

const char kBadIndex[] = "Invalid index for model element.";

// Formats into a 512-byte buffer, so a longer text is cut to 511 characters.
std::string format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    char buf[512];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

// The label of position i, or an empty text past the end of the list.
std::string labelAt(const ISelectionModel& m, int i)
{
    return i >= 0 && i < m.SelectionElementCount() ? m.SelectionLabel(i) : std::string();
}

// Type codes pair up as in selectionKindName: 10 shares the Pipe line with 1, 11 shares Reducer
// with 4, 12 shares Bend with 2, 13 shares Expansion joint with 6, and 14 shares Rigid with 7. Any
// other code gets the Undefine line.
const char* tallyLabel(int type)
{
    switch (type) {
    case 0: return "\r\n     From: ";
    case 1: case 10: return "\r\n     Pipe: ";
    case 2: case 12: return "\r\n     Bend: ";
    case 3: return "\r\n     Beam: ";
    case 4: case 11: return "\r\n     Reducer: ";
    case 5: return "\r\n     Valve: ";
    case 6: case 13: return "\r\n     Expansion joint: ";
    case 7: case 14: return "\r\n     Rigid: ";
    case 8: return "\r\n     Flex: ";
    case 9: return "\r\n     Cold Spr.: ";
    default: return "\r\n     Undefine: ";
    }
}

} // namespace

namespace tv {

// Uses the same type grouping as tallyLabel, but for bend types 2 and 12 it asks the model whether
// the element is mitred and, if so, returns Miter instead of Bend.
std::string selectionKindName(const ISelectionModel& m, int i)
{
    switch (m.SelectionElementType(i)) {
    case 0: return "From";
    case 1: case 10: return "Pipe";
    case 2: case 12: return m.SelectionIsMitred(i) ? "Miter" : "Bend";
    case 3: return "Beam";
    case 4: case 11: return "Reducer";
    case 5: return "Valve";
    case 6: case 13: return "Expansion joint";
    case 7: case 14: return "Rigid";
    case 8: return "Flex";
    case 9: return "Cold Spr.";
    default: return "Undefine";
    }
}

// Types with a zero count are skipped. Example: a count of 3 at index 1 and 1 at index 12 gives
// "\r\n     Pipe: 3\r\n     Bend: 1".
std::string tallyLines(const std::array<int, 15>& counts)
{
    std::string out;
    for (int t = 0; t < 15; ++t)
        if (counts[static_cast<std::size_t>(t)] > 0)
            out += tallyLabel(t) + std::to_string(counts[static_cast<std::size_t>(t)]);
    return out;
}

} // namespace tv

// The walk is clamped to 0 and to the element count, so an item that runs past the end of the list
// tallies only the elements that exist. Counts are added to the caller's array, which is not reset
// here. Types outside 0..14 are not counted but still add their length; type-0 points are counted
// but add no length.
double ISelectElementContainerItem::Tally(const ISelectionModel& m, std::array<int, 15>& counts) const
{
    double total = 0;
    int n = m.SelectionElementCount();
    for (int i = std::max(first, 0); i <= last && i < n; ++i) {
        int t = m.SelectionElementType(i);
        if (t >= 0 && t < 15)
            ++counts[static_cast<std::size_t>(t)];
        if (t != 0)
            total += m.SelectionAxialLength(i);
    }
    return total;
}

// Both outputs stay untouched when the range is not inside the list. The end node is the start of
// the element after last. That element supplies the diameter and wall unless it is missing or a
// type-0 point; then last's end radius and section value are used. Example: with last = 4 and
// element 5 of type 0, the end diameter is twice the end radius of element 4.
void ISelectElementContainerItem::EndData(const ISelectionModel& m, NodeData& start, NodeData& end) const
{
    int n = m.SelectionElementCount();
    if (first < 0 || first >= n || last >= n)
        return;
    start.label = m.SelectionLabel(first);
    start.diameter = 2.0 * m.SelectionRadius(first);
    start.wallThickness = m.SelectionSecondSectionValue(first);
    int after = last + 1;
    end.label = labelAt(m, after);
    if (after < n && m.SelectionElementType(after) != 0) {
        end.diameter = 2.0 * m.SelectionRadius(after);
        end.wallThickness = m.SelectionSecondSectionValue(after);
    } else {
        end.diameter = 2.0 * m.SelectionEndRadius(last);
        end.wallThickness = m.SelectionSecondSectionValue(last);
    }
    // This is the double machine epsilon. An end value at or below it counts as unset and takes
    // the start's value, so a zero end radius yields the start diameter.
    const double tiny = 2.220446049250313e-16;
    if (end.diameter <= tiny)
        end.diameter = start.diameter;
    if (end.wallThickness <= tiny)
        end.wallThickness = start.wallThickness;
}

// Both first and last are set to index. The check runs after the base is built, so a negative
// index throws with kBadIndex.
ElementItem::ElementItem(int index) : ISelectElementContainerItem(index, index, kElement)
{
    if (index < 0)
        throw std::invalid_argument(kBadIndex);
}

// An index past the list gives an empty text, and type-0 points report length 0 without asking the
// model. The text names the range from this element's label to the next element's label, which is
// empty for the last element. The result ends with a blank line.
std::string ElementItem::Describe(const ISelectionModel& m) const
{
    if (first >= m.SelectionElementCount())
        return {};
    int t = m.SelectionElementType(first);
    float length = t == 0 ? 0.0f : m.SelectionAxialLength(first);
    std::string text = format(tv::BiText{"%s: %s - %s\r\n   Length: %.2f", "%s: %s - %s\r\n   Длина: %.2f"}.get(),
                              tv::selectionKindName(m, first).c_str(), m.SelectionLabel(first).c_str(),
                              labelAt(m, first + 1).c_str(), static_cast<double>(length));
    if (t == 2 || t == 12) {
        const tv::BiText radius = m.SelectionIsMitred(first)
                                      ? tv::BiText{"\r\n   Miter radius: %f", "\r\n  Радиус колена: %f"}
                                      : tv::BiText{"\r\n    Bend radius: %f", "\r\n   Радиус гиба: %f"};
        text += format(radius.get(), static_cast<double>(m.SelectionEndRadius(first)));
    }
    return text + "\r\n\r\n";
}

// The arguments may come in either order: SegmentItem(kSegment, 7, 3) covers 3..7. A wrong type or
// a negative index throws std::invalid_argument.
SegmentItem::SegmentItem(int t, int a, int b) : ISelectElementContainerItem(std::min(a, b), std::max(a, b), t)
{
    if (t != kSegment && t != kBranch)
        throw std::invalid_argument("Invalid item type.");
    if (a < 0 || b < 0)
        throw std::invalid_argument(kBadIndex);
}

// Grows an element or segment by one index that lies next to first or last. Example: 4..6 with c =
// 7 gives 4..7. With c = 5 the check also passes and the range stays 4..6. The result is always a
// kSegment.
SegmentItem::SegmentItem(const ISelectElementContainerItem& existing, int c)
    : ISelectElementContainerItem(std::min(existing.first, c), std::max(existing.last, c), kSegment)
{
    if (existing.type != kElement && existing.type != kSegment)
        throw std::invalid_argument("Type of exist item is incorrect.");
    if (c < 0)
        throw std::invalid_argument(kBadIndex);
    if (c != existing.first - 1 && c != existing.first + 1 && c != existing.last - 1 && c != existing.last + 1)
        throw std::invalid_argument("Segment item arguments error");
}

// The heading runs from the label at first to the label after last. Example: a segment 3..5 reads
// from label 3 to label 6, and the second label is empty if 6 is past the end of the list.
std::string SegmentItem::Describe(const ISelectionModel& m) const
{
    std::array<int, 15> counts{};
    double length = Tally(m, counts);
    const tv::BiText head =
        type == kBranch ? tv::BiText{"Branch: %s - %s\r\n   Length: %.2f\r\n\r\n   Elements:",
                                     "Ветвь: %s - %s\r\n   Длина: %.2f\r\n\r\n   Состав ветви:"}
                        : tv::BiText{"Segment: %s - %s\r\n   Length: %.2f\r\n\r\n   Elements:",
                                     "Участок: %s - %s\r\n   Длина: %.2f\r\n\r\n   Состав участка:"};
    return format(head.get(), labelAt(m, first).c_str(), labelAt(m, last + 1).c_str(), length) +
           tv::tallyLines(counts) + "\r\n\r\n";
}
