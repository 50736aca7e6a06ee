// Building the model from its tables: the branch walk, placement, radii without
// cross-sections, tees, and files the builder must refuse.

#include "geometry/elements/Elements.h"
#include "model/Plant.h"
#include "tools/writer/GeometryWriter.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsFileWriter.h"
#include "tools/writer/ResultsWriter.h"

#include <gtest/gtest.h>

using namespace tvw;

namespace {

// The model lives on the heap even when loading fails, so tests can still read LastFailure and
// LastMessage; ok holds Load's return value.
struct Loaded {
    std::unique_ptr<Plant> model = std::make_unique<Plant>();
    bool ok = false;
};

// Each call loads the bytes into a fresh Plant.
Loaded load(const std::vector<std::uint8_t>& bytes)
{
    Loaded l;
    tv::BinFile file(bytes);
    l.ok = l.model->Load(file);
    return l;
}

// A plant with one system, material, load group and mode. The default section "P100" has 0.2 as
// its second field, which shows up later as radius 0.1. Passing {} gives a plant without
// cross-sections.
PlantLayout onePlant(std::vector<PlantBranch> branches, std::vector<PlantSection> sections = {{"P100", 0.2f, 0.01f, "ST", false}})
{
    PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"ST"};
    p.sections = std::move(sections);
    p.loadGroups = {"G1"};
    p.modes = {"M1"};
    p.branches = std::move(branches);
    return p;
}

// Compares each coordinate separately, with a tolerance of 1e-4.
void expectNear(const tv::Vec3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

// A file written section by section: labels, starts, directions, entries, pipes.
std::vector<std::uint8_t> rawFile(const std::vector<BranchFileEntry>& entries, std::int32_t pipeDirection = 1,
                                  std::int32_t labelCount = 3)
{
    // labelCount labels "10", "20", "30" and so on. A node number above labelCount points outside
    // NLAB, which is what the "node outside NLAB" case uses with 9.
    std::vector<std::string> labels;
    for (std::int32_t i = 0; i < labelCount; ++i)
        labels.push_back(std::to_string(10 * (i + 1)));
    ResultsFileWriter w;
    w.section("NLAB", nlabBody(labels));
    // There is one coordinate and one direction only, so a pipe direction of 5 falls outside DIRV.
    w.section("COOR", coorBody({{0, 0, 0}}));
    w.section("DIRV", dirvBody({{1, 0, 0}}));
    // The two PIPE records are identical: direction pipeDirection, length 2. Entries can name
    // record 1 or 2.
    PipeFileRecord pipe;
    pipe.direction = pipeDirection;
    pipe.length = 2;
    w.section("PIPE", pipeBody({pipe, pipe}));
    // The branch table's counts follow entries.size(), so each refused case differs from the good
    // file only in its entries.
    w.section("BRCH", brchBody(1, {1, static_cast<std::int32_t>(entries.size()) + 1}, entries));
    return w.bytes();
}

} // namespace

TEST(BuildModel, BranchWalkPlacesElementsAndEndPoints)
{
    // Branch a runs from 10 at the origin: a pipe of 2 along x to 20, then a pipe of 3 along y to
    // 30. Branch b restarts at 30, at (2, 3, 0), with a pipe of 4 along z to 40.
    PlantBranch a{"10", {0, 0, 0}, 0, {plantPipe("20", {1, 0, 0}, 2, "P100"), plantPipe("30", {0, 1, 0}, 3, "P100")}};
    PlantBranch b{"30", {2, 3, 0}, 0, {plantPipe("40", {0, 0, 1}, 4, "P100")}};
    auto l = load(PlantBuilder(onePlant({a, b})).bytes());
    ASSERT_TRUE(l.ok);
    Plant& m = *l.model;
    // There are five elements: a's two pipes, an end element at 30, b's pipe, and an end element
    // at 40. The end elements are the type 0 rows in expect.
    ASSERT_EQ(m.ElementCount(), 5);
    struct Expect {
        int type;
        const char* label;
        float x, y, z;
    } expect[] = {{1, "10", 0, 0, 0}, {1, "20", 2, 0, 0}, {0, "30", 2, 3, 0}, {1, "30", 2, 3, 0}, {0, "40", 2, 3, 4}};
    for (int i = 0; i < 5; ++i) {
        // In this model the fine and coarse lists must agree element by element, including each
        // element's own index.
        for (const Element* e : {m.GetElement(i), m.GetCoarseElement(i)}) {
            EXPECT_EQ(e->Type(), expect[i].type) << i;
            EXPECT_STREQ(e->NarrowLabel(), expect[i].label) << i;
            expectNear(e->Start(), expect[i].x, expect[i].y, expect[i].z);
            EXPECT_EQ(e->Index(), i);
        }
    }
    // The first pipe starts at the origin and runs 2 along x.
    expectNear(m.GetElement(0)->EndPoint(), 2, 0, 0);
    // Branch a holds indices 0–2 and b holds 3–4. The last entry, 5, is the element count.
    EXPECT_EQ(m.BranchStarts(), (std::vector<std::int32_t>{0, 3, 5}));
    // The radius is half of P100's 0.2.
    EXPECT_FLOAT_EQ(m.GetElement(0)->GetRadius(), 0.1f);
    // Label "30" belongs to both elements 2 and 3; the lookup returns the first.
    EXPECT_EQ(m.FindElementByLabel("30"), 2);
}

TEST(BuildModel, ElementsAreFoundByTheirWholeLabel)
{
    // Labels that share beginnings, a label of the full eight characters and
    // one node shared by two branches.
    PlantBranch a{"A", {0, 0, 0}, 0,
                  {plantPipe("AB", {1, 0, 0}, 2, "P100"), plantPipe("AB1", {1, 0, 0}, 2, "P100"),
                   plantPipe("ABCDEFGH", {1, 0, 0}, 2, "P100"), plantPipe("B", {0, 1, 0}, 3, "P100")}};
    PlantBranch b{"AB", {2, 0, 0}, 0, {plantPipe("10", {0, 0, 1}, 4, "P100")}};
    auto l = load(PlantBuilder(onePlant({a, b})).bytes());
    ASSERT_TRUE(l.ok);
    const Plant& m = *l.model;
    // A AB AB1 ABCDEFGH B(end) | AB 10(end)
    ASSERT_EQ(m.ElementCount(), 7);
    struct Case {
        std::string label;
        std::vector<std::int32_t> elements;
    };
    // "AB" matches the pipe at index 1 and branch b's start at 5. "ABCDEFGHIJ" still finds the
    // eight-character label. "ABC", "1" and "AB" with a trailing NUL share a beginning with a
    // label but match nothing.
    const Case cases[] = {
        {"A", {0}},           {"AB", {1, 5}},   {"AB1", {2}},           {"ABCDEFGH", {3}},
        {"ABCDEFGHIJ", {3}},  {"B", {4}},       {"10", {6}},            {"ABC", {}},
        {"", {}},             {"1", {}},        {std::string("AB\0", 3), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::int32_t> found;
        for (const std::int32_t i : m.ElementsWithLabel(c.label))
            found.push_back(i);
        EXPECT_EQ(found, c.elements);
        // FindElementByLabel gives the first match, or -1 when there is none.
        EXPECT_EQ(m.FindElementByLabel(c.label), c.elements.empty() ? -1 : c.elements.front());
        // The results reading asks for equal labels only: its index answers
        // as the search through every element does.
        const ResultElementAccess& access = m.ElementAccess();
        // The qualified calls run ResultElementAccess's own search without virtual dispatch. The
        // unqualified calls go through the model's override, so each pair compares the override
        // with the base search.
        EXPECT_EQ(access.AllWithLabel(c.label), access.ResultElementAccess::AllWithLabel(c.label));
        EXPECT_EQ(access.FindByLabel(c.label), access.ResultElementAccess::FindByLabel(c.label));
    }
}

TEST(BuildModel, NinetyDegreeBendAdvancesByItsTangents)
{
    // A bend of 1.5 turning from +x to +y is followed by a pipe of 1 along +y.
    PlantBranch a{"10", {0, 0, 0}, 0, {plantBend("20", {1, 0, 0}, {0, 1, 0}, 1.5, "P100"), plantPipe("30", {0, 1, 0}, 1, "P100")}};
    auto l = load(PlantBuilder(onePlant({a})).bytes());
    ASSERT_TRUE(l.ok);
    const Element* bend = l.model->GetElement(0);
    EXPECT_TRUE(bend->IsBend());
    EXPECT_NEAR(bend->GetLength(), 1.5f, 1e-5f);
    // The bend moves the next start by 1.5 along each tangent, to (1.5, 1.5, 0).
    expectNear(l.model->GetElement(1)->Start(), 1.5f, 1.5f, 0);
}

TEST(BuildModel, WithoutCrossSectionsRadiiFollowTheDefaultAndReducers)
{
    // There are no sections here, so radii come from the default and the reducer.
    PlantBranch a{"10", {0, 0, 0}, 0,
                  {plantPipe("20", {1, 0, 0}, 10, ""), plantReducer("30", {1, 0, 0}, 5, "", ""),
                   plantPipe("40", {1, 0, 0}, 10, "")}};
    PlantBranch b{"40", {0, 9, 0}, 0, {plantPipe("50", {1, 0, 0}, 10, "")}};
    // Element 3 is branch a's end, and element 4 is branch b's pipe.
    auto l = load(PlantBuilder(onePlant({a, b}, {})).bytes());
    ASSERT_TRUE(l.ok);
    Plant& m = *l.model;
    ASSERT_FALSE(m.HasSections());
    // The default radius is 100. The reducer widens from 100 at its start to 200 at its end, and
    // the pipe after it keeps 200.
    EXPECT_FLOAT_EQ(m.GetElement(0)->GetRadius(), 100.0f);
    EXPECT_FLOAT_EQ(m.GetElement(1)->GetRadius(), 100.0f);
    EXPECT_FLOAT_EQ(m.GetElement(1)->GetEndRadius(), 200.0f);
    EXPECT_FLOAT_EQ(m.GetElement(2)->GetRadius(), 200.0f);
    // After the branch end the default radius comes back.
    EXPECT_FLOAT_EQ(m.GetElement(4)->GetRadius(), 100.0f);
    // The coarse list carries the same widened radius as the fine one.
    EXPECT_FLOAT_EQ(m.GetCoarseElement(2)->GetRadius(), 200.0f);
}

TEST(BuildModel, BreakItemsTakeTheRadiiTheBuildEndsWith)
{
    // Without cross-sections the elements after a reducer get their radii in
    // the build's last step; the break items take their size from the radii
    // the elements end with.
    PlantBranch a{"10", {0, 0, 0}, 0,
                  {plantPipe("20", {1, 0, 0}, 10, ""), plantReducer("30", {1, 0, 0}, 5, "", ""),
                   plantPipe("40", {1, 0, 0}, 10, "")}};
    // write() returns the writer, so the results sections can be added after the plant.
    PlantBuilder builder(onePlant({a}, {}));
    ResultsFileWriter w = builder.write();
    // A load case is begun before the HELB section is written.
    results::beginLoadCase(w, 1);
    std::vector<results::BreakItem> items;
    // One break item per node of the branch, looked up by label through the builder.
    for (const char* label : {"10", "20", "30", "40"})
        items.push_back({builder.nodeIndex(label), 2, 1});
    w.section("HELB", results::helbBody(items, {"break"}, "Breaks"));
    auto l = load(w.bytes());
    ASSERT_TRUE(l.ok);
    const Plant& m = *l.model;
    ASSERT_EQ(m.Breaks().size(), 1u);
    ASSERT_EQ(m.Breaks()[0]->items.size(), 4u);
    bool afterTheReducer = false;
    for (const auto& item : m.Breaks()[0]->items) {
        // Each item's size must equal the radius of its direction element once the load is
        // complete.
        const float radius = m.GetElement(item->directionElement)->GetRadius();
        EXPECT_EQ(item->size, radius) << item->element;
        // afterTheReducer makes sure at least one item sits where the radius is 200, so the
        // late-assigned radii are really tested.
        afterTheReducer = afterTheReducer || radius == 200.0f;
    }
    EXPECT_TRUE(afterTheReducer);
}

TEST(BuildModel, FlexibleElementTakesTheRadiusOfTheNextElement)
{
    // A flexible element of 0.5 named "HOSE" comes before a P100 pipe.
    PlantBranch a{"10", {0, 0, 0}, 0, {plantFlexible("20", {1, 0, 0}, 0.5, "HOSE"), plantPipe("30", {1, 0, 0}, 3, "P100")}};
    auto l = load(PlantBuilder(onePlant({a})).bytes());
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.model->GetElement(0)->Type(), tv::kFlexible);
    // The flexible element's size measure is 0.2, the next pipe's section value, and its name
    // stays "HOSE".
    EXPECT_FLOAT_EQ(l.model->GetElement(0)->GetSizeMeasure(), 0.2f);
    EXPECT_STREQ(tv::ElementName(*l.model->GetElement(0)), "HOSE");
}

TEST(BuildModel, JacketSectionsChooseJacketClasses)
{
    // J200 is flagged as a jacket section and P100 is not.
    std::vector<PlantSection> sections = {{"P100", 0.2f, 0.01f, "ST", false}, {"J200", 0.4f, 0.01f, "ST", true}};
    PlantBranch a{"10", {0, 0, 0}, 0, {plantPipe("20", {1, 0, 0}, 2, "J200"), plantPipe("30", {1, 0, 0}, 2, "P100")}};
    auto l = load(PlantBuilder(onePlant({a}, sections)).bytes());
    ASSERT_TRUE(l.ok);
    EXPECT_STREQ(tv::ElementClassName(*l.model->GetElement(0)), "JPipeE");
    EXPECT_STREQ(tv::ElementClassName(*l.model->GetElement(1)), "PipeE");
    // The diameter category lists 0.2 and 0.4; the pipes take their position.
    const Category* d = l.model->FindCategory(CategoryTitle::OutsideDiameter);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->itemNames, (std::vector<std::string>{"D = 0.200", "D = 0.400"}));
    // Element values are 1-based positions in itemNames, with 0 for none. The J200 pipe (0.4) gets
    // 2, the P100 pipe (0.2) gets 1, and the end element gets 0.
    EXPECT_EQ(d->elementValues[0], 2);
    EXPECT_EQ(d->elementValues[1], 1);
    EXPECT_EQ(d->elementValues[2], 0);
}

TEST(BuildModel, TheResultsReadingSeesEachElementsType)
{
    // The results reading takes the types from a list of their own; a jacket
    // reducer keeps its type whatever its radii.
    std::vector<PlantSection> sections = {
        {"P100", 0.2f, 0.01f, "ST", false}, {"J200", 0.4f, 0.01f, "ST", true}, {"J300", 0.6f, 0.01f, "ST", true}};
    // Both reducers use jacket sections, one with equal sections at both ends. A bend and a valve
    // on P100 follow them.
    PlantBranch a{"10", {0, 0, 0}, 0,
                  {plantPipe("20", {1, 0, 0}, 2, "J200"), plantReducer("30", {1, 0, 0}, 1, "J200", "J300"),
                   plantReducer("40", {1, 0, 0}, 1, "J300", "J300"), plantBend("50", {1, 0, 0}, {0, 1, 0}, 1, "P100"),
                   plantValve("60", {0, 1, 0}, 1, "P100", "V")}};
    auto l = load(PlantBuilder(onePlant({a}, sections)).bytes());
    ASSERT_TRUE(l.ok);
    const Plant& m = *l.model;
    EXPECT_EQ(m.GetElement(1)->Type(), tv::kJacketReducer);
    EXPECT_EQ(m.GetElement(2)->Type(), tv::kJacketReducer);
    // The results reading must give every element the same type as the model does.
    for (std::int32_t i = 0; i < m.ElementCount(); ++i)
        EXPECT_EQ(m.ElementAccess().Type(i), m.GetElement(i)->Type()) << i;
    // Indices outside the elements, -1 and ElementCount, give type 0.
    EXPECT_EQ(m.ElementAccess().Type(-1), 0);
    EXPECT_EQ(m.ElementAccess().Type(m.ElementCount()), 0);
}

TEST(BuildModel, TeeWhereABranchStartsInsideAnother)
{
    // The side branch starts at node 20, which lies inside the main branch.
    PlantBranch main{"10", {0, 0, 0}, 0, {plantPipe("20", {1, 0, 0}, 2, "P100"), plantPipe("30", {1, 0, 0}, 3, "P100")}};
    PlantBranch side{"20", {2, 0, 0}, 0, {plantPipe("40", {0, 1, 0}, 1, "P100")}};
    PlantLayout p = onePlant({main, side});
    // Node 20 is listed as a tee.
    p.tees = {"20"};
    auto l = load(PlantBuilder(p).bytes());
    ASSERT_TRUE(l.ok);
    Plant& m = *l.model;
    ASSERT_EQ(m.Tees().size(), 1u);
    EXPECT_STREQ(m.Tees()[0]->Label(), "20");
    expectNear(m.Tees()[0]->Position(), 2, 0, 0);
    // The smallest length meeting there: the side branch's pipe of length 1.
    EXPECT_FLOAT_EQ(m.Tees()[0]->Size(), 1.0f);
    // The pipe ending at 20 and the two pipes starting there carry tee codes. The main branch's
    // end element at 30 carries none.
    EXPECT_EQ(m.GetElement(0)->TeeCode(), tv::kTeeAtEnd);
    EXPECT_EQ(m.GetElement(1)->TeeCode(), tv::kTeeAtStart);
    EXPECT_EQ(m.GetElement(3)->TeeCode(), tv::kTeeAtStart);
    EXPECT_EQ(m.GetElement(2)->TeeCode(), 0);
    // TeeNodes keeps the tee's label text.
    ASSERT_EQ(m.TeeNodes().size(), 1u);
    EXPECT_EQ(m.TeeNodes()[0].labelText, "20");
}

TEST(BuildModel, FilesThatCannotBeBuiltAreRefused)
{
    // The case names show that an entry's second field holds the element type above bit 16 and a
    // record number below it. pipe1 is pipe record 1, (1 << 16) + 7 names a pipe record beyond the
    // two written, and 12 << 16 is an unknown type.
    const std::int32_t pipe1 = (1 << 16) + 1;
    struct Case {
        const char* name;
        std::vector<BranchFileEntry> entries;
        std::int32_t pipeDirection = 1;
        std::int32_t labelCount = 3;
    } cases[] = {
        {"element record outside its table", {{1, 0, 0, 1}, {2, (1 << 16) + 7, 0, 1}}},
        {"direction outside DIRV", {{1, 0, 0, 1}, {2, pipe1, 0, 1}}, 5},
        {"node outside NLAB", {{1, 0, 0, 1}, {9, pipe1, 0, 1}}},
        {"first entry is not a branch start", {{1, pipe1, 0, 1}, {2, pipe1, 0, 1}}},
        {"unknown element type", {{1, 0, 0, 1}, {2, (12 << 16) + 1, 0, 1}}},
        {"second branch without a start point", {{1, 0, 0, 1}, {2, pipe1, 0, 1}, {2, 0, 0, 1}, {3, pipe1, 0, 1}}},
    };
    for (const auto& c : cases) {
        auto l = load(rawFile(c.entries, c.pipeDirection, c.labelCount));
        EXPECT_FALSE(l.ok) << c.name;
        // Every refusal reports the same failure code and message, whatever the cause.
        EXPECT_EQ(l.model->LastFailure(), LoadFailure::BuildFailed) << c.name;
        EXPECT_EQ(l.model->LastMessage(), "Create Model - failed") << c.name;
    }
    // The same file with good indices builds.
    auto good = load(rawFile({{1, 0, 0, 1}, {2, pipe1, 0, 1}, {3, pipe1 + 1, 0, 1}}));
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.model->ElementCount(), 3);
}

TEST(BuildModel, ReloadingReplacesTheModelAndAFailedLoadLeavesNoHalfModel)
{
    PlantBranch a{"10", {0, 0, 0}, 0, {plantPipe("20", {1, 0, 0}, 2, "P100")}};
    // Layout b has one more pipe than a, so a reload can be told apart by the element count: 2 for
    // a, 3 for b.
    PlantBranch b{"10", {0, 0, 0}, 0, {plantPipe("20", {1, 0, 0}, 2, "P100"), plantPipe("30", {1, 0, 0}, 2, "P100")}};
    Plant m;
    tv::BinFile f1(PlantBuilder(onePlant({a})).bytes());
    ASSERT_TRUE(m.Load(f1));
    EXPECT_EQ(m.ElementCount(), 2);
    tv::BinFile f2(PlantBuilder(onePlant({b})).bytes());
    ASSERT_TRUE(m.Load(f2));
    EXPECT_EQ(m.ElementCount(), 3);
    EXPECT_EQ(m.Categories().size(), 5u);

    // A file that gives no model at all leaves the loaded one as it was.
    for (const auto& notAModel : {std::vector<std::uint8_t>{'x'}, tvw::ResultsFileWriter().bytes()}) {
        tv::BinFile bad(notAModel);
        EXPECT_FALSE(m.Load(bad));
        EXPECT_EQ(m.ElementCount(), 3);
        EXPECT_EQ(m.Categories().size(), 5u);
    }

    // A build that fails half way leaves nothing of itself or of the model before.
    tv::BinFile unbuildable(rawFile({{1, 0, 0, 1}, {2, (1 << 16) + 1, 0, 1}, {3, (12 << 16) + 1, 0, 1}}));
    EXPECT_FALSE(m.Load(unbuildable));
    EXPECT_EQ(m.LastFailure(), LoadFailure::BuildFailed);
    // After the failed build, the plant is empty instead of keeping the previous model. Every
    // element slot returns null and every table is empty.
    EXPECT_EQ(m.ElementCount(), 0);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m.GetElement(i), nullptr);
        EXPECT_EQ(m.GetCoarseElement(i), nullptr);
    }
    EXPECT_TRUE(m.Categories().empty());
    EXPECT_TRUE(m.Tees().empty());
    EXPECT_TRUE(m.Supports().empty());
    EXPECT_TRUE(m.LoadCases().empty());
    EXPECT_TRUE(m.StressTables().empty());
    EXPECT_TRUE(m.BranchStarts().empty());
}
