// Show/hide and painting by category: the name filter, the diameter range, the
// list split, the moves, and what applying does to elements, nodes and supports.

#include "model/Plant.h"
#include "model/ItemFilter.h"
#include "model/ItemMoves.h"
#include "model/Painting.h"
#include "model/ShowHide.h"
#include "model/ShowHideRecord.h"
#include "geometry/elements/BendElement.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SupportWriter.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tvw;

namespace {

// Branch 1 (system AIR): pipe 10-20, bend 20-30 (shape class 2), pipe 30-40.
// Branch 2 (system WATER): pipe 40-50, pipe 50-60. Anchors at 30 and 60.
PlantBuilder twoSystemPlant()
{
    PlantLayout p;
    p.systems = {"AIR", "WATER"};
    p.materials = {"ST20"};
    p.sections = {{"P100", 100.0f, 4.0f, "ST20", false}, {"P250", 250.0f, 8.0f, "ST20", false}};
    p.loadGroups = {"G1"};
    p.modes = {"M1"};
    // Each branch is given as its start label, its start position, its system index and its
    // elements in order.
    p.branches = {{"10", {0, 0, 0}, 0,
                   {plantPipe("20", {1, 0, 0}, 2000, "P100"), plantBend("30", {1, 0, 0}, {0, 1, 0}, 500, "P250", 7),
                    plantPipe("40", {0, 1, 0}, 2000, "P250")}},
                  {"40", {1500, 2500, 0}, 1,
                   {plantPipe("50", {0, 0, 1}, 1000, "P100"), plantPipe("60", {0, 0, 1}, 1000, "P100")}}};
    PlantBuilder b(p);
    b.addSection("ANCH", anchorBody({{b.nodeIndex("30") - 1, 0, 0}, {b.nodeIndex("60") - 1, 0, 0}}));
    return b;
}

std::unique_ptr<Plant> loadPlant()
{
    // The load is checked with EXPECT, so a failed load does not stop the test. The later checks
    // then run on whatever the plant holds.
    auto m = std::make_unique<Plant>();
    tv::BinFile f(twoSystemPlant().bytes());
    EXPECT_TRUE(m->Load(f));
    return m;
}

// Positions of the fixture's elements by their start node and kind.
std::int32_t position(const Plant& m, const char* label, bool branchEnd = false)
{
    // Returns the first element whose start label matches and whose branch-end status equals
    // branchEnd. This is how the pipe starting at 40 is told apart from the end point at 40. It
    // records a failure and returns -1 if nothing matches.
    for (std::int32_t i = 0; i < m.ElementCount(); ++i) {
        const Element* e = m.GetElement(i);
        if (std::string(e->NarrowLabel()) == label && (e->Type() == tv::kBranchEnd) == branchEnd)
            return i;
    }
    ADD_FAILURE() << "no element at " << label;
    return -1;
}

std::int32_t meshColour(const Element* e)
{
    // Packs the mesh's first colour as red | green << 8 | blue << 16. Each channel is rounded to
    // 0..255, so a channel of 1.0 becomes 255.
    const tv::Rgb c = e->MakeMesh().Colour(0);
    auto byte = [](float v) { return static_cast<std::int32_t>(v * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16);
}

std::vector<bool> shownFlags(const Plant& m)
{
    std::vector<bool> out;
    for (std::int32_t i = 0; i < m.ElementCount(); ++i) {
        // Each element's fine copy and coarse copy must agree on the shown flag. A mismatch is
        // reported with the element's position.
        out.push_back(m.GetElement(i)->shown != 0);
        EXPECT_EQ(m.GetElement(i)->shown, m.GetCoarseElement(i)->shown) << "copies differ at " << i;
    }
    return out;
}

const SupportBase* supportAt(const Plant& m, const char* label)
{
    // Widens the ASCII label character by character to compare it with the support's UTF-16 label.
    // The function returns nullptr when no support matches.
    std::u16string wanted(label, label + std::char_traits<char>::length(label));
    for (const auto& s : m.Supports())
        if (std::u16string(s->Label()) == wanted)
            return s.get();
    return nullptr;
}

Category namedCategory(std::vector<std::string> names)
{
    return Category(CategoryTitle::Sections, std::move(names), 0);
}

} // namespace

TEST(ItemFilter, NamePattern)
{
    struct Case {
        const char* filter;
        const char* name;
        bool passes;
    };
    const Case cases[] = {
        {"", "anything", true},
        {"*", "anything", true},
        {"A*", "ABC", true},
        {"A*", "A", true},
        {"A*", "BA", false},
        {"a*", "ABC", false},          // case-sensitive
        {"1.5", "1.5", true},
        {"1.5", "125", false},          // the dot is a plain dot
        {"1?5", "125", true},
        {"1?5", "1.5", true},           // ? is any one character, a dot included
        {"1?5", "15", false},
        {"1?5", "1225", false},
        {"AB", "ABC", false},           // anchored at both ends
        {"*B", "AB", true},
        {"(x)+", "(x)+", true},
        {"(x)+", "xx", false},
        {"[a]", "[a]", true},
        {"[a]", "a", false},
        {"x\\y|z", "x\\y|z", true},
        {"$^{1}", "$^{1}", true},
        {"D = 1*", "D = 100.000", true},
    };
    for (const auto& c : cases) {
        // In these patterns * matches any run of characters and ? matches exactly one character.
        // Every other character, including regex metacharacters, is taken literally. Matching is
        // case-sensitive and must cover the whole name; an empty pattern passes everything.
        tv::NamePattern p(c.filter);
        EXPECT_EQ(p.Matches(c.name), c.passes) << "filter '" << c.filter << "' name '" << c.name << "'";
    }
    // The dot is escaped, * becomes .*, ? becomes a dot, and the result is anchored with ^ and $.
    EXPECT_EQ(tv::NamePattern::RegexText("1.5*?"), "^1\\.5.*.$");
    EXPECT_TRUE(tv::NamePattern("*").PassesAll());
    // Only a lone * counts as pass-all, even though ** matches the same names.
    EXPECT_FALSE(tv::NamePattern("**").PassesAll());
}

TEST(ItemFilter, DiameterRange)
{
    Category c = namedCategory({"P100", "P250", "BEAM"});
    // The item diameter is twice its half-diameter, so P100 is 100 and P250 is 250. BEAM has none
    // and fails every active range.
    c.halfDiameters = {50, 125, std::nullopt};
    struct Case {
        const char* from;
        const char* to;
        bool active;
        bool p100, p250, beam;
    };
    // The bounds are inclusive. For example, 101..max drops P100 (100 < 101), and 0..200 drops
    // P250 (250 > 200). The range is inactive only when both bounds read 0. Reversed bounds pass
    // nothing.
    const Case cases[] = {
        {"", "", false, true, true, true},
        {"0", "0", false, true, true, true},
        {"100", "", true, true, true, false},     // To empty: no upper bound
        {"101", "", true, false, true, false},
        {"0", "200", true, true, false, false},
        {"100", "250", true, true, true, false},
        {"250", "100", true, false, false, false},
        {"-5", "", true, false, false, false},    // To stays 0
        {"abc", "x", false, true, true, true},    // unreadable texts are 0
        {"99mm", "", true, true, true, false},    // digits up to the first other character
    };
    for (const auto& k : cases) {
        const auto r = tv::DiameterRange::Parse(k.from, k.to);
        EXPECT_EQ(r.Active(), k.active) << k.from << ".." << k.to;
        EXPECT_EQ(r.Passes(c, 0), k.p100) << k.from << ".." << k.to;
        EXPECT_EQ(r.Passes(c, 1), k.p250) << k.from << ".." << k.to;
        EXPECT_EQ(r.Passes(c, 2), k.beam) << k.from << ".." << k.to;
    }
    // An empty To becomes the largest int32, leaving no upper bound.
    EXPECT_EQ(tv::DiameterRange::Parse("100", "").to, std::numeric_limits<std::int32_t>::max());
    // A category without half-diameters passes every item whatever the range.
    Category plain = namedCategory({"X"});
    EXPECT_TRUE(tv::DiameterRange::Parse("100", "200").Passes(plain, 0));
}

TEST(ItemFilter, ListsAndMoves)
{
    Category c = namedCategory({"A1", "A2", "B1", "B2", "C1"});
    // Marks item index 3 (B2) as shown.
    tv::setItemFlag(c, tv::ItemFlag::Shown, 3, true);  // B2 shown

    // The right list is never filtered; the left one is.
    auto lists = tv::fillItemLists(c, tv::ItemFlag::Shown, tv::NamePattern("A*"), nullptr);
    EXPECT_EQ(lists.left, (std::vector<int>{0, 1}));
    EXPECT_EQ(lists.right, (std::vector<int>{3}));
    lists = tv::fillItemLists(c, tv::ItemFlag::Shown, tv::NamePattern(""), nullptr);
    EXPECT_EQ(lists.left, (std::vector<int>{0, 1, 2, 4}));

    // "Show All ->" with a filter moves only the listed (filtered) items.
    lists = tv::fillItemLists(c, tv::ItemFlag::Shown, tv::NamePattern("A*"), nullptr);
    // Copies the names of the filtered left list, so setNamedItems marks only A1 and A2 as shown.
    std::vector<std::string> listed;
    for (int i : lists.left)
        listed.push_back(c.itemNames[static_cast<std::size_t>(i)]);
    tv::setNamedItems(c, tv::ItemFlag::Shown, listed, true);
    lists = tv::fillItemLists(c, tv::ItemFlag::Shown, tv::NamePattern(""), nullptr);
    EXPECT_EQ(lists.left, (std::vector<int>{2, 4}));
    EXPECT_EQ(lists.right, (std::vector<int>{0, 1, 3}));

    // The shown flags live in work1, so inverting {1,1,0,1,0} gives {0,0,1,0,1}.
    tv::invertAllItems(c, tv::ItemFlag::Shown);
    EXPECT_EQ(c.work1, (std::vector<std::int32_t>{0, 0, 1, 0, 1}));
    tv::clearAllItems(c, tv::ItemFlag::Shown);
    EXPECT_EQ(c.work1, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    // Names that match no item are ignored.
    tv::setNamedItems(c, tv::ItemFlag::Shown, {"nope", "C1"}, true);
    EXPECT_EQ(c.work1, (std::vector<std::int32_t>{0, 0, 0, 0, 1}));

    // The painted flag and its working copy move together; the shown flag stays.
    tv::setNamedItems(c, tv::ItemFlag::Painted, {"B1"}, true);
    EXPECT_EQ(c.work2, (std::vector<std::int32_t>{0, 0, 1, 0, 0}));
    EXPECT_EQ(c.work3, c.work2);
    EXPECT_EQ(c.work1, (std::vector<std::int32_t>{0, 0, 0, 0, 1}));

    // Applicability (painting) leaves items out of both lists.
    const std::vector<bool> applicable = {true, false, false, true, true};
    // Items 1 and 2 are not applicable, so they are left out of both lists. That empties the right
    // list, because B1 (item 2) is the only painted item.
    lists = tv::fillItemLists(c, tv::ItemFlag::Painted, tv::NamePattern(""), nullptr, &applicable);
    EXPECT_EQ(lists.left, (std::vector<int>{0, 3, 4}));
    EXPECT_TRUE(lists.right.empty());

    // The diameter range filters the left list only.
    c.halfDiameters = {50, 50, 50, 50, 125};
    // Only C1, with half-diameter 125, reaches diameter 250 ≥ 200. Painted B1 still stays on the
    // right even though its diameter is 100.
    const auto range = tv::DiameterRange::Parse("200", "");
    lists = tv::fillItemLists(c, tv::ItemFlag::Painted, tv::NamePattern(""), &range);
    EXPECT_EQ(lists.left, (std::vector<int>{4}));
    EXPECT_EQ(lists.right, (std::vector<int>{2}));

    struct Kept {
        int old, count, kept;
    };
    // The kept index is clamped into 0..count-1, so 4 in a list of 4 gives 3 and -1 gives 0. An
    // empty list gives -1.
    for (const Kept& k : {Kept{2, 5, 2}, Kept{4, 4, 3}, Kept{3, 1, 0}, Kept{0, 0, -1}, Kept{-1, 3, 0}})
        EXPECT_EQ(tv::keptListIndex(k.old, k.count), k.kept) << k.old << " in " << k.count;
}

TEST(ShowHide, ShowsTheItemsElementsTheirEndNodesAndSupports)
{
    auto m = loadPlant();
    const std::int32_t p1 = position(*m, "10"), bend = position(*m, "20"), p3 = position(*m, "30");
    const std::int32_t end1 = position(*m, "40", true), p4 = position(*m, "40"), p5 = position(*m, "50");
    const std::int32_t end2 = position(*m, "60", true);
    // Five elements plus one branch-end point per branch.
    ASSERT_EQ(m->ElementCount(), 7);

    // Showing AIR shows branch 1's three elements and its end point, plus the support at 30. The
    // category is recorded in showHideCategory.
    tv::applyShowHide(*m, false, 0, {"AIR"}, nullptr);
    std::vector<bool> want(7, false);
    for (auto i : {p1, bend, p3, end1})
        want[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(shownFlags(*m), want);
    EXPECT_FALSE(m->ShowAll());
    EXPECT_EQ(m->showHideCategory, 0);
    ASSERT_NE(supportAt(*m, "30"), nullptr);
    EXPECT_TRUE(supportAt(*m, "30")->IsShown());
    EXPECT_FALSE(supportAt(*m, "60")->IsShown());

    tv::applyShowHide(*m, false, 0, {"WATER"}, nullptr);
    want.assign(7, false);
    for (auto i : {p4, p5, end2})
        want[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(shownFlags(*m), want);
    EXPECT_FALSE(supportAt(*m, "30")->IsShown());
    EXPECT_TRUE(supportAt(*m, "60")->IsShown());
    // Node flags are indexed by element position. p4 is shown with WATER, while p3 is hidden.
    EXPECT_TRUE(m->NodeShown(p4));
    EXPECT_FALSE(m->NodeShown(p3));

    // Only the second pipe of the WATER branch by its section: its start node
    // is the first pipe's end node and shows, the first pipe does not.
    auto* sections = m->Categories()[2].get();
    for (std::int32_t i = 0; i < 7; ++i)
        sections->elementValues[static_cast<std::size_t>(i)] = i == p5 ? 1 : 0;
    tv::applyShowHide(*m, false, 2, {sections->itemNames[0]}, nullptr);
    want.assign(7, false);
    want[static_cast<std::size_t>(p5)] = true;
    want[static_cast<std::size_t>(end2)] = true;
    EXPECT_EQ(shownFlags(*m), want);

    // Show all: everything again; a switched-off support kind stays hidden.
    struct NoAnchors : tv::SupportSymbolToggles {
        // Hides every support whose kind equals this one constant. Under show all, the support at
        // 30 is then expected to stay hidden.
        bool KindShown(std::uint32_t kind) const override { return kind != 0x1111; }
    } noAnchors;
    tv::applyShowHide(*m, true, 0, {}, &noAnchors);
    EXPECT_EQ(shownFlags(*m), std::vector<bool>(7, true));
    EXPECT_FALSE(supportAt(*m, "30")->IsShown());
    // Without toggles, show all shows every support again.
    tv::applyShowHide(*m, true, 0, {}, nullptr);
    EXPECT_TRUE(supportAt(*m, "30")->IsShown());

    // An unknown category is remembered as none and hides everything.
    tv::applyShowHide(*m, false, 99, {"AIR"}, nullptr);
    EXPECT_EQ(m->showHideCategory, -1);
    EXPECT_EQ(shownFlags(*m), std::vector<bool>(7, false));
}

TEST(ShowHide, ToggleSwitchesBetweenAllAndTheRememberedItems)
{
    auto m = loadPlant();
    auto* systems = m->Categories()[0].get();
    tv::setNamedItems(*systems, tv::ItemFlag::Shown, {"WATER"}, true);
    // The shown flags are read back as names, which shows WATER's pipes and end point: three
    // elements.
    tv::applyShowHide(*m, false, 0, tv::shownItemNames(*m, 0), nullptr);
    const auto subset = shownFlags(*m);
    EXPECT_EQ(std::count(subset.begin(), subset.end(), true), 3);

    // The first toggle shows everything. The second restores the same subset, so the subset is
    // taken from the kept flags.
    tv::toggleShowHide(*m, nullptr);
    EXPECT_TRUE(m->ShowAll());
    EXPECT_EQ(shownFlags(*m), std::vector<bool>(7, true));
    tv::toggleShowHide(*m, nullptr);
    EXPECT_FALSE(m->ShowAll());
    EXPECT_EQ(shownFlags(*m), subset);
}

TEST(ShowHide, ANewLoadForgetsTheLastChoices)
{
    auto m = loadPlant();
    auto* systems = m->Categories()[0].get();
    tv::setNamedItems(*systems, tv::ItemFlag::Shown, {"WATER"}, true);
    tv::applyShowHide(*m, false, 0, tv::shownItemNames(*m, 0), nullptr);
    ASSERT_FALSE(m->ShowAll());
    ASSERT_EQ(m->showHideCategory, 0);

    tv::BinFile again(twoSystemPlant().bytes());
    // Reloading the same bytes resets show all, both categories and the node flags.
    ASSERT_TRUE(m->Load(again));
    EXPECT_TRUE(m->ShowAll());
    EXPECT_EQ(m->showHideCategory, -1);
    EXPECT_EQ(m->paintCategory, -1);
    EXPECT_TRUE(m->nodeShown.empty());
    EXPECT_EQ(shownFlags(*m), std::vector<bool>(7, true));
}

TEST(Painting, PaintAllAndSelectedItems)
{
    auto m = loadPlant();
    const std::int32_t p1 = position(*m, "10"), p4 = position(*m, "40"), end1 = position(*m, "40", true);
    const Category& systems = *m->Categories()[0];
    const std::int32_t air = systems.itemColours[0], water = systems.itemColours[1];
    ASSERT_NE(air, water);

    // Painting everything colours the fine mesh, the coarse mesh and the node colours by item. It
    // also sets every item's painted flag in work2 and records category 0.
    tv::applyPainting(*m, true, true, 0, {});
    EXPECT_EQ(meshColour(m->GetElement(p1)), air);
    EXPECT_EQ(meshColour(m->GetCoarseElement(p1)), air);
    EXPECT_EQ(meshColour(m->GetElement(p4)), water);
    EXPECT_EQ(m->nodeColours[static_cast<std::size_t>(p4)], water);
    EXPECT_EQ(systems.work2, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(m->paintCategory, 0);
    // The legend has one entry per painted item, holding its name and colour.
    auto legend = tv::paintingLegend(*m);
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[1].name, "WATER");
    EXPECT_EQ(legend[1].colour, water);

    // Paint selected: everything grey but the named item.
    tv::applyPainting(*m, false, false, 0, {"WATER"});
    EXPECT_EQ(meshColour(m->GetElement(p1)), tv::kDefaultEntryColour);
    EXPECT_EQ(m->nodeColours[static_cast<std::size_t>(p1)], tv::kDefaultEntryColour);
    EXPECT_EQ(meshColour(m->GetElement(p4)), water);
    EXPECT_TRUE(tv::paintingLegend(*m).empty());  // legend off

    // Selected painting adds to the painted flags (both items are still
    // painted), so show/hide repaints both. Paint all after hiding AIR: the
    // hidden elements keep that colour and their item is no longer painted;
    // applicability follows the shown elements.
    tv::applyShowHide(*m, false, 0, {"WATER"}, nullptr);
    EXPECT_EQ(meshColour(m->GetElement(p4)), water);
    EXPECT_EQ(meshColour(m->GetElement(p1)), air);
    EXPECT_EQ(tv::applicableItems(*m, 0), (std::vector<bool>{false, true}));
    tv::clearAllItems(*m->Categories()[0], tv::ItemFlag::Painted);
    tv::applyShowHide(*m, false, 0, {"WATER"}, nullptr);
    EXPECT_EQ(meshColour(m->GetElement(p1)), tv::kDefaultEntryColour) << "no painted item: show/hide leaves grey";
    // The override is set for AIR, but AIR's elements are hidden. They stay grey, and AIR is left
    // unpainted in work2.
    m->Categories()[0]->colourOverrides[0] = 0x0000FF;
    tv::applyPainting(*m, true, true, 0, {});
    EXPECT_EQ(meshColour(m->GetElement(p1)), tv::kDefaultEntryColour) << "hidden: left as it was";
    EXPECT_EQ(m->Categories()[0]->work2, (std::vector<std::int32_t>{0, 1}));
    (void)end1;

    // Show all resets the colours and paints the painting category again.
    tv::applyShowHide(*m, true, 0, {}, nullptr);
    EXPECT_EQ(meshColour(m->GetElement(p1)), air);
}

TEST(Painting, SectionsDarkenShapeClassTwoBendsAndOverridesAreUsedOnce)
{
    auto m = loadPlant();
    const std::int32_t bend = position(*m, "20"), p3 = position(*m, "30");
    // Checks that the element at this position is a bend.
    const auto* b = dynamic_cast<const BendElement*>(m->GetElement(bend));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->ShapeClass(), 2);
    Category& sections = *m->Categories()[2];
    const int p250 = tv::findItem(sections, "P250");
    ASSERT_GE(p250, 0);
    // Half of the 250 diameter.
    EXPECT_EQ(sections.halfDiameters[static_cast<std::size_t>(p250)], 125);

    sections.itemColours[static_cast<std::size_t>(p250)] = 200 | (100 << 8) | (255 << 16);
    // Each channel is scaled by 0.6: 200 → 120, 100 → 60 and 255 → 153.
    const std::int32_t darker = 120 | (60 << 8) | (153 << 16);
    tv::applyPainting(*m, false, false, 2, {"P250"});
    EXPECT_EQ(meshColour(m->GetElement(p3)), 200 | (100 << 8) | (255 << 16));
    EXPECT_EQ(meshColour(m->GetElement(bend)), darker);
    EXPECT_EQ(meshColour(m->GetCoarseElement(bend)), darker);

    // The same bend painted by another category keeps the full colour.
    Category& systems = *m->Categories()[0];
    // Only painting by sections darkens the bend. The systems category gives it AIR's full colour.
    tv::applyPainting(*m, false, false, 0, {"AIR"});
    EXPECT_EQ(meshColour(m->GetElement(bend)), systems.itemColours[0]);

    // An override wins once, then the item colour is back.
    systems.colourOverrides[0] = 10 | (20 << 8) | (30 << 16);
    tv::applyPainting(*m, false, false, 0, {"AIR"});
    EXPECT_EQ(meshColour(m->GetElement(p3)), 10 | (20 << 8) | (30 << 16));
    EXPECT_TRUE(systems.colourOverrides.empty());
    tv::applyPainting(*m, false, false, 0, {"AIR"});
    EXPECT_EQ(meshColour(m->GetElement(p3)), systems.itemColours[0]);
}

TEST(Painting, ContrastColours)
{
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'H'; ++c)
        names.emplace_back(1, c);
    Category c = namedCategory(names);
    // Starting every colour at 0 shows which items setContrastColours leaves untouched.
    std::fill(c.itemColours.begin(), c.itemColours.end(), 0);
    // Eight painted items, the second not applicable: seven get contrast colours.
    std::vector<bool> applicable(8, true);
    applicable[1] = false;
    for (int i = 0; i < 8; ++i)
        tv::setItemFlag(c, tv::ItemFlag::Painted, i, true);
    // With seven applicable items the hue steps by π/3 (1.0471976), and the seventh wraps back to
    // hue 0 at a lower value. Item 1 is skipped and keeps 0.
    tv::setContrastColours(c, applicable);
    EXPECT_EQ(c.itemColours[1], 0);
    EXPECT_EQ(c.itemColours[0], tv::hsvColour(0.0, 1.0, 1.0));
    EXPECT_EQ(c.itemColours[2], tv::hsvColour(1.0471976, 1.0, 1.0));
    EXPECT_EQ(c.itemColours[7], tv::hsvColour(0.0, 1.0, 0.65));  // the seventh: hue 0, value 1 - 0.7 / 2

    // Three items: hues a third of a turn apart, all at full value; unpainted ones keep theirs.
    Category three = namedCategory({"A", "B", "C", "D"});
    three.itemColours[3] = 77;
    for (int i = 0; i < 3; ++i)
        tv::setItemFlag(three, tv::ItemFlag::Painted, i, true);
    // With three items the step is 2π/3. The unpainted D keeps its colour 77.
    tv::setContrastColours(three, std::vector<bool>(4, true));
    EXPECT_EQ(three.itemColours[1], tv::hsvColour(2.0 * 3.14159265358979 / 3.0, 1.0, 1.0));
    EXPECT_EQ(three.itemColours[3], 77);
}

TEST(ShowHideRecord, RemovedForShowAllOrNothingVisible)
{
    auto m = loadPlant();
    tv::setNamedItems(*m->Categories()[0], tv::ItemFlag::Shown, {"WATER"}, true);
    struct FakeStore : tv::ShowHideStore {
        // Remembers the last path given to Store or Remove and the last record stored.
        std::string stored, removed;
        tv::ShowHideRecord record;
        void Store(const std::string& path, const tv::ShowHideRecord& r) override { stored = path; record = r; }
        void Remove(const std::string& path) override { removed = path; }
    };
    struct Case {
        bool showAll, empty;
        bool stores;
    };
    // A record is stored only when the view is neither show all nor empty. Otherwise the record
    // for the path is removed.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        FakeStore s;
        tv::recordShowHide(s, "/x.bin", *m, c.showAll, 0, c.empty);
        EXPECT_EQ(s.stored, c.stores ? "/x.bin" : "");
        EXPECT_EQ(s.removed, c.stores ? "" : "/x.bin");
        if (c.stores) {
            EXPECT_EQ(s.record.category, 0);
            EXPECT_EQ(s.record.categoryCount, static_cast<std::int32_t>(m->Categories().size()));
            // One byte per item of category 0, and only WATER is shown.
            EXPECT_EQ(s.record.shownFlags, (std::vector<std::uint8_t>{0, 1}));
        }
    }
}
