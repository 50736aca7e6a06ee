// Selection items and the selection container.

#include "model/PickedElements.h"
#include "text/TextLanguage.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Elements given as (type, label, axial length); radius 1, wall 0.1.
struct FakeModel : ISelectionModel {
    // One fake element: the type number the container reads, its label (which is also its start
    // node), its axial length and a mitred flag that is false unless set. The expected texts show
    // type 0 as a branch-end point, 1 as Pipe, 2 as Bend and 5 as Valve.
    struct E {
        int type;
        std::string label;
        float length;
        bool mitred = false;
    };
    std::vector<E> e;
    int SelectionElementCount() const override { return static_cast<int>(e.size()); }
    int SelectionElementType(int i) const override { return e[i].type; }
    std::string SelectionLabel(int i) const override { return e[i].label; }
    float SelectionAxialLength(int i) const override { return e[i].length; }
    // Branch-end points get radius 0. Every other type gets radius 1, which EndData reports as
    // diameter 2.
    float SelectionRadius(int i) const override { return e[i].type == 0 ? 0.0f : 1.0f; }
    // Only type 2 has an end radius, printed by Describe as "Bend radius: 1.500000".
    float SelectionEndRadius(int i) const override { return e[i].type == 2 ? 1.5f : 0.0f; }
    // The wall value is 0.1 for every type except branch-end points, which get 0.
    float SelectionSecondSectionValue(int i) const override { return e[i].type == 0 ? 0.0f : 0.1f; }
    bool SelectionIsMitred(int i) const override { return e[i].mitred; }
};

// Branch A: 0..4 (pipes 10-20-30-40-50, bend at 2), end point 5 (label 60);
// branch B starts at node 60: 6..8 (60-70-80), end point 9 (90).
FakeModel twoBranches()
{
    FakeModel m;
    // An element's end node is the next element's label, so element 0 runs 10 - 20. Branch A's
    // lengths add up to 2+2+3+2+2 = 11, and segment 6..8 adds up to 4+1+4 = 9.
    m.e = {{1, "10", 2}, {1, "20", 2}, {2, "30", 3}, {1, "40", 2}, {1, "50", 2},
           {0, "60", -1}, {1, "60", 4}, {5, "70", 1}, {1, "80", 4}, {0, "90", -1}};
    return m;
}

// Writes each item in Items() order as "type:first-last", separated by spaces. For example,
// "2:5-9" is one item of type 2 covering elements 5 through 9.
std::string ranges(const PickedElements& c)
{
    std::string s;
    for (const auto& i : c.Items())
        s += (s.empty() ? "" : " ") + std::to_string(i->type) + ":" + std::to_string(i->first) + "-" +
             std::to_string(i->last);
    return s;
}

} // namespace

TEST(SelectionItems, ConstructionErrors)
{
    ElementItem five(5);
    // Extending element 5 by its neighbour 6 gives a segment from 5 to 6.
    SegmentItem segment(five, 6);
    EXPECT_EQ(segment.first, 5);
    EXPECT_EQ(segment.last, 6);
    EXPECT_EQ(segment.type, ISelectElementContainerItem::kSegment);

    // Each case must throw std::invalid_argument with exactly this message.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {"negative element", [] { ElementItem(-1); }, "Invalid index for model element."},
        {"type 1 as a range", [] { SegmentItem(1, 2, 3); }, "Invalid item type."},
        {"negative range end", [] { SegmentItem(2, 2, -3); }, "Invalid index for model element."},
        {"not adjacent", [&] { SegmentItem(five, 7); }, "Segment item arguments error"},
        {"negative extension", [&] { SegmentItem(five, -1); }, "Invalid index for model element."},
        {"branch extended", [] { SegmentItem(BranchItem(1, 3), 4); }, "Type of exist item is incorrect."},
    };
    // If make returns normally, a failure is recorded under the case name. An exception of any
    // other type leaves the loop and fails the whole test.
    for (const auto& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(SelectionItems, Texts)
{
    FakeModel m = twoBranches();
    // Labels run from this element's label to the next element's label. Lengths print with two
    // decimals.
    EXPECT_EQ(ElementItem(0).Describe(m), "Pipe: 10 - 20\r\n   Length: 2.00\r\n\r\n");
    EXPECT_EQ(ElementItem(2).Describe(m), "Bend: 30 - 40\r\n   Length: 3.00\r\n    Bend radius: 1.500000\r\n\r\n");
    // The segment runs 60 - 90 because element 9's label closes it. It counts two pipes and one
    // valve.
    EXPECT_EQ(SegmentItem(2, 6, 8).Describe(m),
              "Segment: 60 - 90\r\n   Length: 9.00\r\n\r\n   Elements:\r\n     Pipe: 2\r\n     Valve: 1\r\n\r\n");
    // The language switch is global, so it is set back to English at the end of the test.
    // EXPECT_EQ does not abort, so the reset still runs when the comparison fails.
    tv::setRussianTexts(true);
    // The headings are translated but the element type names stay in English. The length is 11.00,
    // the sum of branch A.
    EXPECT_EQ(BranchItem(0, 4).Describe(m), "Ветвь: 10 - 60\r\n   Длина: 11.00\r\n\r\n   Состав ветви:"
                                            "\r\n     Pipe: 4\r\n     Bend: 1\r\n\r\n");
    tv::setRussianTexts(false);
}

TEST(SelectionItems, EndDataFallsBackToTheLastElement)
{
    FakeModel m = twoBranches();
    ISelectElementContainerItem::NodeData s, e;
    // The start values come from element 3. The end label comes from element 5, the end point that
    // follows the segment.
    SegmentItem(2, 3, 4).EndData(m, s, e);
    EXPECT_EQ(s.label, "40");
    EXPECT_EQ(e.label, "60");
    // Twice radius 1 of element 3.
    EXPECT_DOUBLE_EQ(s.diameter, 2.0);
    // The element after is a branch-end point with no radius: the start's values.
    EXPECT_DOUBLE_EQ(e.diameter, 2.0);
    // The value is compared as float because 0.1f widened to double is not equal to 0.1.
    EXPECT_FLOAT_EQ(static_cast<float>(e.wallThickness), 0.1f);
}

TEST(SelectionContainer, ToggleAndRemoveParts)
{
    FakeModel m;
    // Twelve unit pipes labelled N0..N11, closed by one branch-end point.
    for (int i = 0; i < 12; ++i)
        m.e.push_back({1, "N" + std::to_string(i), 1});
    m.e.push_back({0, "END", -1});
    PickedElements c;

    struct Case {
        int first, last, removed;
        const char* after;
    } cases[] = {{5, 7, 6, "1:5-5 1:7-7"}, {5, 9, 6, "1:5-5 2:7-9"}, {5, 9, 5, "2:6-9"}, {5, 9, 9, "2:5-8"}};
    for (const auto& k : cases) {
        // The assertion below expects only this case's range, so resetting the model must leave
        // the container empty.
        c.SetModel(&m);
        for (int i = k.first; i <= k.last; ++i)
            c.AddElement(i);
        ASSERT_EQ(ranges(c), "2:" + std::to_string(k.first) + "-" + std::to_string(k.last));
        c.ToggleElement(k.removed);
        EXPECT_EQ(ranges(c), k.after);
    }
    // The last case left 5-8. Removing 5 gives 6-8, and toggling 5 again merges it back into one
    // segment.
    c.ToggleElement(5);
    EXPECT_EQ(ranges(c), "2:6-8");
    c.ToggleElement(5);
    EXPECT_EQ(ranges(c), "2:5-8");
    c.SetModel(nullptr);
}

TEST(SelectionContainer, MergingAndBranchRecognition)
{
    FakeModel m;
    // Branch-end points at 2 and 5: 3..4 is a whole branch.
    m.e = {{1, "A", 1}, {1, "B", 1}, {0, "C", -1}, {1, "C", 1}, {1, "D", 1}, {0, "E", -1}, {1, "E", 1}, {0, "F", -1}};
    PickedElements c;
    c.SetModel(&m);
    // A lone element is type 1. Adding 4 completes the run between the end points at 2 and 5, so
    // the item becomes type 3.
    c.AddElement(3);
    EXPECT_EQ(ranges(c), "1:3-3");
    c.AddElement(4);
    EXPECT_EQ(ranges(c), "3:3-4");
    // A lone branch-end point is dropped.
    c.AddElement(5);
    EXPECT_EQ(ranges(c), "3:3-4");
    // Elements 0 and 1, separated only by their own end point from branch 3..4:
    // joined across the node shared with the next branch.
    c.Clear();
    // Element 1 ends at node C, where element 3 starts. The joined segment spans the end point 2
    // between them.
    c.AddElement(1);
    c.AddElement(3);
    EXPECT_EQ(ranges(c), "2:1-3");

    int a = -1, b = -1;
    EXPECT_TRUE(c.BranchRange(4, a, b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    // Element 5 is a branch-end point, so no branch range is reported for it.
    EXPECT_FALSE(c.BranchRange(5, a, b));
    // Toggling the same branch twice leaves the items as they were, as the final check shows.
    // AddBranch then adds 3-4 beside the segment, even though both items hold element 3.
    c.ToggleBranch(0, 1);
    c.ToggleBranch(0, 1);
    c.AddBranch(3, 4);
    EXPECT_EQ(ranges(c), "2:1-3 3:3-4");
    c.SetModel(nullptr);
}

TEST(SelectionContainer, StatisticsText)
{
    FakeModel m = twoBranches();
    PickedElements c;
    c.SetModel(&m);
    // An empty selection gives an empty text.
    EXPECT_EQ(c.DescribeSelection(), "");
    c.AddElement(0);
    EXPECT_EQ(c.DescribeSelection(), "Pipe: 10 - 20\r\n   Length: 2.00\r\n\r\n");
    // Items 0 and 7 share no node.
    c.AddElement(7);
    EXPECT_EQ(c.DescribeSelection(), "More than one segment is allocated.");
    // Items 3..4 and 6..7 meet at node 60 (the end of branch A, the start of B).
    c.Clear();
    c.AddElement(3);
    // The order is mixed on purpose: 3 and 4 merge, 7 and 6 merge, and the two runs join across
    // end point 5 at node 60.
    c.AddElement(7);
    c.AddElement(4);
    c.AddElement(6);
    // On failure the message shows the items that were actually formed.
    ASSERT_EQ(c.Items().size(), 1u) << ranges(c);
    c.SetModel(nullptr);
}

TEST(SelectionContainer, ItemsMeetingAtATeeFormOnePath)
{
    // Branch B starts at node 30 in the middle of branch A.
    FakeModel m;
    // Element 5 starts at node 30, the end of element 1. Their lengths give the path length 2 + 5
    // = 7.
    m.e = {{1, "10", 2}, {1, "20", 2}, {1, "30", 2}, {1, "40", 2}, {0, "50", -1},
           {1, "30", 5}, {1, "70", 5}, {0, "80", -1}};
    PickedElements c;
    c.SetModel(&m);
    c.AddElement(1);
    c.AddElement(5);
    EXPECT_EQ(c.DescribeSelection(), "Path length: 7.00\r\n\r\n   Elements:\r\n     Pipe: 2\r\n\r\n");
    // A third item through the same node uses it three times: no single path.
    c.AddElement(2);
    EXPECT_EQ(ranges(c), "1:5-5 2:1-2");
    EXPECT_EQ(c.DescribeSelection(), "More than one segment is allocated.");
    c.SetModel(nullptr);
}
