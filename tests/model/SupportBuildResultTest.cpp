// Support and valve results, the model's result flags and state, the valve
// marks, and the seismic values with their category.

#include "tests/model/SupportBuildFixture.h"

#include "geometry/elements/ValveElement.h"
#include "geometry/supports/Supports.h"
#include "resultsfile/SectionTags.h"

using namespace tvw;
using tvtest::axesPlant;
using tvtest::loadPlant;
using tvtest::nodeOf;

namespace {

// 10 -pipe- 20 -valve- 30 -pipe- 40: elements 0 pipe, 1 valve, 2 pipe, 3 end.
PlantLayout valvePlant()
{
    PlantLayout p = axesPlant();
    p.branches[0].elements = {plantPipe("20", {1, 0, 0}, 2, "P"), plantValve("30", {1, 0, 0}, 1, "P", "V1"),
                              plantPipe("40", {1, 0, 0}, 2, "P")};
    return p;
}

ValveElement& valve(const Plant& m, bool coarse)
{
    return dynamic_cast<ValveElement&>(coarse ? *m.GetCoarseElement(1) : *m.GetElement(1));
}

} // namespace

TEST(SupportBuildResults, StatusAndTextByRecordNumber)
{
    PlantBuilder b(axesPlant());
    const std::int32_t n = nodeOf(b, "20");
    NameText texts;
    const std::int32_t overload = texts.add("Load 12 kN\rexceeded");
    const std::int32_t ok = texts.add("OK");
    // The first anchor record cannot be attached; it still owns entry 0.
    b.addSection("ANCH", anchorBody({{-1, 0, 0}, {n, 0, 0}, {n, 0, 1}}));
    b.addSection("RSTR", restraintBody({{n, 0, 1, 0, 0}, {n, 0, 2, 0, 0}}));
    b.addSection("WLDS", weldBody({{n}}));
    b.addSection("SUP_RES", supportResultBody({{"ANCH    ", {{7, 0}, {3, overload}, {0, ok}}},
                                               {"RSTR    ", {{2, ok}}},  // shorter than its section
                                               {"XXXX    ", {{1, ok}}}},
                                              texts.text()));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), 5);
    struct Expect {
        int status;
        const char* text;
    } expected[] = {// anchors, the weld, restraints
                    {3, "\r\nLoad 12 kN\r\nexceeded"}, {0, "\r\nOK"}, {0, ""}, {2, "\r\nOK"}, {0, ""}};
    for (int k = 0; k < 5; ++k) {
        const SupportBase& s = *m->Support(k);
        SCOPED_TRACE(k);
        EXPECT_EQ(s.Faulty(), expected[k].status);
        EXPECT_EQ(s.ResultText(), expected[k].text);
    }
    std::string info;
    m->Support(0)->GetInfoText(info, 1);
    EXPECT_EQ(info, "  Anchor \r\n\r\nLoad 12 kN\r\nexceeded");

    EXPECT_TRUE(m->SupportResultsPresent());
    EXPECT_TRUE(m->SupportResultsShown());
    EXPECT_EQ(m->ResultState(), 2);
    EXPECT_FALSE(m->MarkerFlag());  // no status of exactly 1
    EXPECT_FALSE(m->HasValveResults());
}

TEST(SupportBuildResults, FlagsAndStateFromSupportsAndValves)
{
    struct Case {
        int anchorStatus, valveStatus;
        int state;
        bool marker, present, valveResults, valveMarked;
    };
    const Case cases[] = {
        {0, 0, 0, false, false, false, false},
        {1, 0, 2, true, true, false, false},
        {0, 2, 3, false, true, true, true},
        {3, 2, 1, false, true, true, true},
        {2, 1, 1, true, true, true, true},
        {0, -4, 3, false, true, true, false},  // a negative status is a result but no mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchorStatus << " valve " << c.valveStatus);
        PlantBuilder b(valvePlant());
        NameText texts;
        const std::int32_t pos = texts.add("V text");
        b.addSection("ANCH", anchorBody({{nodeOf(b, "10"), 0, 0}}));
        b.addSection("SUP_RES", supportResultBody({{"ANCH", {{c.anchorStatus, 0}}}, {"VALV", {{c.valveStatus, pos}}}},
                                                  texts.text()));
        auto m = loadPlant(b);
        EXPECT_EQ(m->ResultState(), c.state);
        EXPECT_EQ(m->MarkerFlag(), c.marker);
        EXPECT_EQ(m->SupportResultsPresent(), c.present);
        EXPECT_EQ(m->HasValveResults(), c.valveResults);
        for (bool coarse : {false, true}) {
            EXPECT_EQ(valve(*m, coarse).IsResultMarked(), c.valveMarked);
            EXPECT_STREQ(valve(*m, coarse).ResultText(), "\r\nV text");
        }
    }
}

TEST(SupportBuildResults, ANewLoadStartsWithoutThePreviousResultMarks)
{
    PlantBuilder withResults(valvePlant());
    withResults.addSection("SUP_RES", supportResultBody({{"VALV", {{1, 0}}}}, ""));
    PlantBuilder without(valvePlant());

    Plant model;
    tv::BinFile first(withResults.bytes());
    ASSERT_TRUE(model.Load(first));
    EXPECT_TRUE(model.MarkerFlag());
    tv::BinFile second(without.bytes());
    ASSERT_TRUE(model.Load(second));
    EXPECT_FALSE(model.MarkerFlag());
    EXPECT_EQ(model.ResultState(), 0);
    EXPECT_FALSE(model.HasValveResults());
    EXPECT_FALSE(model.SupportResultsPresent());
}

TEST(SupportBuildResults, ValveMarksShowAndToggleOnlyMarkedValves)
{
    // Two valves: the first has status 2 (marked), the second status 0.
    PlantLayout p = valvePlant();
    p.branches[0].elements.push_back(plantValve("50", {1, 0, 0}, 1, "P", "V2"));
    PlantBuilder b(p);
    b.addSection("SUP_RES", supportResultBody({{"VALV", {{2, 0}, {0, 0}}}}, ""));
    auto m = loadPlant(b);
    auto drawn = [&](int element) {
        const bool fine = dynamic_cast<ValveElement&>(*m->GetElement(element)).IsDrawn();
        EXPECT_EQ(dynamic_cast<ValveElement&>(*m->GetCoarseElement(element)).IsDrawn(), fine);
        return fine;
    };
    EXPECT_TRUE(drawn(1));
    m->ToggleValveMarks();
    EXPECT_FALSE(drawn(1));
    EXPECT_TRUE(drawn(3));
    m->ToggleValveMarks();
    EXPECT_TRUE(drawn(1));
    m->ToggleValveMarks();
    m->ShowValveMarks();
    EXPECT_TRUE(drawn(1));

    // Without valve results neither operation does anything.
    PlantBuilder none(valvePlant());
    auto quiet = loadPlant(none);
    quiet->ToggleValveMarks();
    EXPECT_TRUE(dynamic_cast<ValveElement&>(*quiet->GetElement(1)).IsDrawn());
}

TEST(SupportBuildResults, SeismicValuesAndGroupCategory)
{
    // 10 -x- 20 -y- 30 -z- 40, elements 0..2 pipes and 3 the branch end.
    PlantBuilder b(axesPlant());
    b.addSection(tv::kSeismicGroupsTag, seismicGroupBody({"G1", "G2", "G3"}));
    b.addSection("ANCH", anchorBody({{nodeOf(b, "20"), -2, 0}}));
    // A damper whose switch is not 1 has no seismic value; one whose switch is 1 has.
    b.addSection("DAMP", damperBody({{nodeOf(b, "10"), -3, 0}, {nodeOf(b, "40"), -3, 1}}));
    // A group the category does not have gives no item.
    b.addSection("RSTR", restraintBody({{nodeOf(b, "30"), -9, 1, 0, 0}}));
    b.addSection("WLDS", weldBody({{nodeOf(b, "10")}}));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), 5);
    // Order: the anchor, the weld, both dampers, the restraint.
    EXPECT_EQ(m->Support(0)->SeismicValue(), -2);
    EXPECT_EQ(m->Support(1)->SeismicValue(), 0);  // the weld
    EXPECT_EQ(m->Support(2)->SeismicValue(), 0);  // damper with switch 0
    EXPECT_EQ(m->Support(3)->SeismicValue(), -3);
    EXPECT_EQ(m->Support(4)->SeismicValue(), -9);

    const Category* groups = m->FindCategory(CategoryTitle::SeismicGroups);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->ItemCount(), 3);
    // The anchor at 20 gives group 2 to element 1 (starts there) and element 0
    // (ends there); the damper at 40 gives group 3 to the branch end and to
    // element 2; the restraint at 30, built last, gives no item to elements 1
    // and 2.
    EXPECT_EQ(groups->elementValues, (std::vector<std::int16_t>{2, 0, 0, 3}));
}

TEST(SupportBuildResults, NoGroupCategoryWithoutASeismicMark)
{
    PlantBuilder b(axesPlant());
    b.addSection("ANCH", anchorBody({{nodeOf(b, "20"), -1, 0}}));
    auto m = loadPlant(b);
    EXPECT_EQ(m->FindCategory(CategoryTitle::SeismicGroups), nullptr);
    EXPECT_EQ(m->Support(0)->SeismicValue(), -1);
}
