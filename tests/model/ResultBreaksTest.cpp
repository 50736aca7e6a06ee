// High-energy line breaks: items found by node label, their colours, names and
// symbol placement.

#include "display/ResultStatusText.h"
#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

using tvtest::ResultPlant;
using tvtest::readForms;
namespace wr = tvw::results;

namespace {

class ResultBreaks : public ::testing::Test {
protected:
    ResultBreaks()
    {
        plant.labels.push_back("60");  // a node no element starts at
        auto& e = plant.elements.elements;
        e[2].radius = 0;  // the bend: no radius
        e[2].direction = {0, 1, 0};
        e[4].type = 7;  // the second branch: a rigid element that is not drawn
        e[4].hiddenRigid = true;
        e[4].radius = 0.25f;
        e[4].direction = {0, 0, 1};
        model.SetResultElements(&plant.elements);
        model.SetBreakSymbolLimit(250);
    }
    ResultPlant plant;
    Plant model;
    tv::ResultChoice choice;
};

} // namespace

TEST_F(ResultBreaks, ItemsArePlacedAtTheFirstElementWithTheirLabel)
{
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("HELB", wr::helbBody({{3, 2, 2}, {4, 1, 1}, {5, 7, 3}, {6, 2, 1}, {40, 2, 1}, {0, 2, 1}},
                                   {"crack A", "break B", "other C"}, "Breaks of line 1"));
    w.section("HELB", wr::helbBody({{1, 1, 0}}, {"x"}, "second"));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    ASSERT_EQ(model.Breaks().size(), 2u);
    EXPECT_EQ(choice.selectedBreak, -1);

    const Helb& h = *model.Breaks()[0];
    EXPECT_EQ(h.title, "Breaks of line 1");
    // Nodes 6 (no element), 40 and 0 (no label) are left out.
    ASSERT_EQ(h.items.size(), 3u);

    struct Expect {
        std::int32_t kind, element, directionElement;
        const char* name;
        std::array<float, 3> position, colour, direction;
        float size;
        bool rigidMark;
    };
    const Expect expected[] = {
        // Label "30": the bend (2), the first element with it; its radius is 0.
        {2, 2, 2, "break B", {2, 0, 0}, {0.9f, 0, 0}, {0, 1, 0}, 10.0f, false},
        // Label "40": a branch-end point; the bend before it gives direction and size.
        {1, 3, 2, "crack A", {3, 0, 0}, {0, 0.7f, 0}, {0, 1, 0}, 10.0f, false},
        // Label "50": a branch-end point after a rigid element that is not drawn.
        {7, 5, 4, "other C", {5, 0, 0}, {0, 0, 1}, {0, 0, 1}, 0.25f, true},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const HelbItem& item = *h.items[i];
        const Expect& e = expected[i];
        EXPECT_EQ(item.kind, e.kind) << i;
        EXPECT_EQ(item.element, e.element) << i;
        EXPECT_EQ(item.directionElement, e.directionElement) << i;
        EXPECT_EQ(item.name, e.name) << i;
        EXPECT_EQ(item.position, e.position) << i;
        EXPECT_EQ(item.colour, e.colour) << i;
        EXPECT_EQ(item.savedColour, e.colour) << i;
        EXPECT_EQ(item.size, e.size) << i;
        EXPECT_TRUE(item.shown);
        EXPECT_FALSE(item.hidden);
        EXPECT_EQ(item.symbol.kKind, 0x1123);
        EXPECT_EQ(item.symbol.position, e.position) << i;
        EXPECT_EQ(item.symbol.direction, e.direction) << i;
        EXPECT_EQ(item.symbol.size, e.size) << i;
        EXPECT_EQ(item.symbol.rigidMark, e.rigidMark) << i;
        EXPECT_EQ(item.symbol.symbolLimit, 250) << i;
    }
    // A name piece number of 0 names no piece.
    EXPECT_EQ(model.Breaks()[1]->items[0]->name, "");
}

TEST_F(ResultBreaks, BreaksBeforeTheLabelsOrOutsideTheBlockHaveNoItems)
{
    tvw::ResultsFileWriter w;
    w.section("HELB", wr::helbBody({{1, 2, 1}}, {"outside"}, "outside"));
    wr::beginLoadCase(w, 1);
    w.section("HELB", wr::helbBody({{1, 2, 1}}, {"early"}, "before the labels"));
    w.section("NLAB", wr::nlabBody(plant.labels));
    w.section("HELB", wr::helbBody({{1, 2, 1}}, {"late"}, "after the labels"));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    ASSERT_EQ(model.Breaks().size(), 2u);
    EXPECT_TRUE(model.Breaks()[0]->items.empty());
    ASSERT_EQ(model.Breaks()[1]->items.size(), 1u);
    EXPECT_EQ(model.Breaks()[1]->items[0]->element, 0);

    // Rereading replaces the list.
    auto other = plant.file();
    wr::beginLoadCase(other, 1);
    ASSERT_TRUE(readForms(model, other.bytes(), 1));
    EXPECT_TRUE(model.Breaks().empty());
}
