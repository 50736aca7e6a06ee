// The bundled sample read through the real readers: it has every kind of
// support and load, and every kind of result in the load cases that hold them.

#include "app/cli/CliCommands.h"
#include "model/Plant.h"
#include "resultsfile/BinFile.h"
#include "resultsfile/ModelSections.h"
#include "tests/support/GeometryTestSupport.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace {

const std::string kSample = TARVEXV_SOURCE_DIR "/samples/sample-plant.bin";

class SamplePlant : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bytes = new std::vector<std::uint8_t>(tvtest::readFileBytes(kSample));
        tables = new BinFileTables;
        pass = tvtest::runModelPass(*bytes, *tables);
    }
    static void TearDownTestSuite()
    {
        delete bytes;
        delete tables;
    }

    std::string label(std::int32_t node) const { return std::string(tables->geometry.nodeLabel(node)); }

    // The element facts the result reading needs, from the element list as read:
    // element j starts at entry j's node and has the type of entry j + 1 (a
    // branch-end point where entry j + 1 starts a branch or there is none). Jacket
    // classes are left out: they take the stresses of their plain class.
    ResultElementTable elementFacts() const
    {
        const GeometryTables& g = tables->geometry;
        static const std::int32_t elementType[] = {0, 1, 2, 4, 5, 6, 7, 8, 3, 9};
        ResultElementTable table;
        for (std::int32_t j = 0; j < g.entryCount; ++j) {
            ResultElementFacts e;
            e.label = label(g.entryNodes[j]);
            const std::int32_t next = j + 1 < g.entryCount ? tv::entryType(g.entryCodes[j + 1]) : 0;
            e.type = next >= 1 && next <= 9 ? elementType[next] : 0;
            table.elements.push_back(e);
        }
        return table;
    }

    static std::vector<std::uint8_t>* bytes;
    static BinFileTables* tables;
    static tv::ModelPassResult pass;
};

std::vector<std::uint8_t>* SamplePlant::bytes = nullptr;
BinFileTables* SamplePlant::tables = nullptr;
tv::ModelPassResult SamplePlant::pass;

TEST_F(SamplePlant, EverySupportSectionHasRecordsAttachedToElementNodes)
{
    ASSERT_TRUE(pass.ok) << pass.section << ": " << pass.reason;
    const SupportTables& s = tables->supports;
    struct Case {
        const char* tag;
        const NodeRecordTable& table;
    } cases[] = {
        {"TOUT", s.tout},       {"WGHT", s.weights},   {"FORC", s.forces},   {"ANCH", s.anchors},
        {"WLDS", s.welds},      {"SPRH", s.springs},   {"RODH", s.rodHangers}, {"STRT", s.struts},
        {"DAMP", s.dampers},    {"SNUB", s.snubbers},  {"DGAP", s.gaps},     {"DFRC", s.massForces},
        {"RSTR", s.restraints},
    };
    const auto& entryNodes = tables->geometry.entryNodes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_GT(c.table.count, 0);
        ASSERT_EQ(c.table.node.size(), static_cast<std::size_t>(c.table.count));
        // A support whose node no element starts or ends at would be left out.
        for (std::int32_t node : c.table.node)
            EXPECT_NE(std::find(entryNodes.begin(), entryNodes.end(), node), entryNodes.end()) << node;
    }
    const auto directions = static_cast<std::int32_t>(tables->geometry.directions.size());
    for (const auto* d : {&s.struts.direction, &s.snubbers.direction, &s.gaps.direction, &s.massForces.direction})
        for (std::int32_t k : *d)
            EXPECT_TRUE(k >= 0 && k < directions) << k;
}

TEST_F(SamplePlant, SupportsCoverEveryClassTheBuilderMakes)
{
    const SupportTables& s = tables->supports;

    // Movement indicators: only the type-1 records count.
    EXPECT_EQ(s.tout.count, 3);
    EXPECT_EQ(s.tout.typeOneCount, 2);

    // An anchor and a support acting as anchor, found by name.
    const AnchorTable& a = s.anchors;
    std::set<std::string> anchors, supportAsAnchor;
    for (std::int32_t i = 0; i < a.count; ++i)
        (a.supportAsAnchor[i] ? supportAsAnchor : anchors).insert(a.names.nameAt(a.namePos[i]));
    EXPECT_EQ(anchors, (std::set<std::string>{"A-1 pump nozzle", "A-2 tank nozzle"}));
    EXPECT_EQ(supportAsAnchor, (std::set<std::string>{"BP-1 base plate"}));
    EXPECT_EQ(label(a.node[2]), "B1");

    // Spring classes by side (hanger > 0, support < 0), single or double, and
    // variable (rate not 0) or constant.
    std::set<std::string> springClasses;
    for (std::int32_t i = 0; i < s.springs.count; ++i) {
        const std::int32_t side = s.springs.countSide[i];
        springClasses.insert(std::string(side > 0 ? "hanger" : "support") +
                             (std::abs(side) >= 2 ? " double" : " single") +
                             (s.springs.springData[i][1] != 0 ? " variable" : " constant"));
    }
    EXPECT_TRUE(springClasses.count("hanger single variable") && springClasses.count("hanger double variable") &&
                springClasses.count("hanger single constant") && springClasses.count("hanger double constant") &&
                springClasses.count("support single variable") && springClasses.count("support double variable") &&
                springClasses.count("support single constant"))
        << springClasses.size();

    std::set<std::int32_t> rods(s.rodHangers.rodCount.begin(), s.rodHangers.rodCount.end());
    EXPECT_EQ(rods, (std::set<std::int32_t>{1, 2}));

    // Snubbers in the long layout carry their three values.
    EXPECT_EQ(s.snubbers.recordSize, 56);
    for (const auto& v : s.snubbers.values)
        EXPECT_EQ(v[0], 100.0f);

    std::set<std::int32_t> switches(s.dampers.seismicSwitch.begin(), s.dampers.seismicSwitch.end());
    EXPECT_EQ(switches, (std::set<std::int32_t>{0, 1}));

    // Restraints: a sliding, a guide, a one-sided restraint, a rotational one,
    // and all three direction forms.
    const RestraintTable& r = s.restraints;
    bool sliding = false, guide = false, oneSided = false, rotational = false;
    std::set<int> forms;
    for (std::int32_t i = 0; i < r.count; ++i) {
        sliding |= r.type[i] == 3 && r.direction[i] == 0 && (r.sense[i] == 1 || r.sense[i] == 3);
        guide |= r.type[i] == 7;
        oneSided |= r.sense[i] == 2;
        rotational |= r.type[i] >= 4 && r.type[i] <= 6;
        forms.insert(r.direction[i] == 0 ? 0 : r.direction[i] > 0 ? 1 : -1);
    }
    EXPECT_TRUE(sliding && guide && oneSided && rotational);
    EXPECT_EQ(forms, (std::set<int>{-1, 0, 1}));

    EXPECT_EQ(s.welds.names.nameAt(s.welds.namePos[0]), "W-01");
    EXPECT_EQ(s.weights.values[1][2], -2420.0f);
    EXPECT_EQ(s.massForces.names.nameAt(s.massForces.namePos[0]), "RV thrust");
}

TEST_F(SamplePlant, SeismicGroupsAndCategories)
{
    const SupportTables& s = tables->supports;
    EXPECT_TRUE(s.seismicGroups());
    ASSERT_TRUE(s.seismicGroupNames.present);
    EXPECT_EQ(s.seismicGroupNames.groupCount, 3);
    EXPECT_EQ(s.seismicGroupNames.nameAt(1), "Pipe rack");
    // Every group a support names exists.
    for (const SeismicRecordTable* t : {static_cast<const SeismicRecordTable*>(&s.anchors),
                                        static_cast<const SeismicRecordTable*>(&s.springs),
                                        static_cast<const SeismicRecordTable*>(&s.restraints)})
        for (std::int32_t v : t->seismic)
            EXPECT_TRUE(v >= -3 && v <= 0) << v;

    const CategoryTables& c = tables->categories;
    const GeometryTables& g = tables->geometry;
    ASSERT_TRUE(c.hasSeismicCategories);
    EXPECT_EQ(c.seismicCategories.size(), static_cast<std::size_t>(g.entryCount));
    EXPECT_EQ(std::set<std::int32_t>(c.seismicCategories.begin(), c.seismicCategories.end()),
              (std::set<std::int32_t>{0, 1, 2}));

    // The small-bore marks name the drain's and the vent's pipes and valves.
    ASSERT_TRUE(c.hasSmallBore);
    ASSERT_EQ(c.smallBoreMarks.size(), 4u);
    std::set<std::string> marked;
    for (std::int32_t mark : c.smallBoreMarks) {
        const std::int32_t type = mark >> 16, ordinal = mark & 0xffff;
        ASSERT_TRUE(type == 1 || type == 4) << mark;
        // The element is the ordinal-th entry of its type; it ends at that entry's node.
        std::int32_t seen = 0;
        for (std::int32_t j = 0; j < g.entryCount; ++j)
            if (tv::entryType(g.entryCodes[j]) == type && ++seen == ordinal)
                marked.insert(label(g.entryNodes[j]));
    }
    EXPECT_EQ(marked, (std::set<std::string>{"200", "210", "300", "310"}));
}

TEST_F(SamplePlant, SupportResultsHaveAFaultAndTextsWithLineBreaks)
{
    const SupportTables& s = tables->supports;
    const SupportResultTable& res = s.results;
    ASSERT_TRUE(res.present);
    struct Case {
        SupportResultKind kind;
        std::int32_t records;
    } cases[] = {
        {SupportResultKind::ANCH, s.anchors.count},    {SupportResultKind::RSTR, s.restraints.count},
        {SupportResultKind::SPRH, s.springs.count},    {SupportResultKind::RODH, s.rodHangers.count},
        {SupportResultKind::STRT, s.struts.count},     {SupportResultKind::DAMP, s.dampers.count},
        {SupportResultKind::SNUB, s.snubbers.count},   {SupportResultKind::DGAP, s.gaps.count},
        {SupportResultKind::VALV, static_cast<std::int32_t>(tables->geometry.valves.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ASSERT_TRUE(res.block(c.kind).present);
        EXPECT_EQ(res.block(c.kind).status.size(), static_cast<std::size_t>(c.records));
    }

    std::int32_t status = 0, textPos = 0;
    ASSERT_TRUE(res.entry(SupportResultKind::SPRH, 1, status, textPos));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(s.springs.names.nameAt(s.springs.namePos[1]), "VH-102");
    EXPECT_EQ(res.textAt(textPos),
              "\r\nTravel exceeds spring range\r\nTravel 18 mm, range 50 mm\r\nLoad variation 31 %");

    // Only that spring is faulty; one valve is marked.
    std::int32_t faults = 0;
    for (const Case& c : cases)
        if (c.kind != SupportResultKind::VALV)
            faults += static_cast<std::int32_t>(std::count_if(res.block(c.kind).status.begin(),
                                                              res.block(c.kind).status.end(),
                                                              [](std::int32_t v) { return v != 0; }));
    EXPECT_EQ(faults, 1);
    ASSERT_TRUE(res.entry(SupportResultKind::VALV, 1, status, textPos));
    EXPECT_GT(status, 0);
    EXPECT_NE(res.textAt(textPos).find("Actuator"), std::string::npos);
}

// What a load case holds: form counts of each set, stress tables and breaks.
struct LoadCaseContents {
    std::int32_t loadCase;
    std::int32_t displacements, accelerations, stressTables, eigen, complex, timeHistory, breaks;
};

std::int32_t forms(const VectorForms& set) { return set.HasForms() ? set.count : 0; }
std::int32_t forms(const ComplexForms& set) { return set.HasForms() ? set.count : 0; }

TEST_F(SamplePlant, EveryLoadCaseHasItsResults)
{
    tv::BinFile file = tv::BinFile::open(kSample);
    Plant model;
    ASSERT_TRUE(model.Load(file)) << model.LastFailureDetail();
    EXPECT_TRUE(model.LastWarning().empty()) << model.LastWarning();
    EXPECT_EQ(model.LoadCases(), (std::vector<std::string>{"1.  Operating (W+P1+T1)", "2.  Seismic SSE",
                                                           "3.  Water hammer", "4.  Pipe break"}));

    const LoadCaseContents cases[] = {
        {1, 3, 1, 2, 4, 2, 10, 1},
        {2, 3, 3, 2, 4, 0, 0, 0},
        {3, 1, 0, 1, 0, 0, 24, 0},
        {4, 1, 0, 0, 0, 0, 0, 2},
    };
    for (const LoadCaseContents& c : cases) {
        SCOPED_TRACE(c.loadCase);
        ASSERT_TRUE(model.ReadForms(file, c.loadCase)) << model.LastResultsFailure();
        EXPECT_TRUE(model.ResultsBlockFound());
        EXPECT_EQ(forms(model.Displacements()), c.displacements);
        EXPECT_EQ(forms(model.Accelerations()), c.accelerations);
        EXPECT_EQ(model.StressTableCount(), c.stressTables);
        EXPECT_EQ(forms(model.Eigen()), c.eigen);
        EXPECT_EQ(forms(model.Complex()), c.complex);
        EXPECT_EQ(forms(model.TimeHistory()), c.timeHistory);
        EXPECT_EQ(static_cast<std::int32_t>(model.Breaks().size()), c.breaks);
    }
}

TEST_F(SamplePlant, ThermalGrowthVanishesAtTheAnchoredNozzles)
{
    tv::BinFile file = tv::BinFile::open(kSample);
    Plant model;
    ASSERT_TRUE(model.Load(file));
    const VectorForms& d = model.Displacements();
    ASSERT_TRUE(d.HasForms());
    EXPECT_EQ(d.forms[0].name, "Thermal expansion (T1 = 180 C)");
    EXPECT_EQ(d.forms[2].name, "Operating (W+P1+T1)");

    const ResultElementTable facts = elementFacts();
    auto moved = [&](const char* label) {
        const float* v = d.forms[0].At(facts.FindByLabel(label));
        return v ? std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) : -1.0f;
    };
    EXPECT_EQ(moved("10"), 0.0f);
    EXPECT_LT(moved("190"), 1e-3f);
    // The middle of the rack grows by millimetres, not metres.
    EXPECT_GT(moved("110"), 2.0f);
    EXPECT_LT(model.DisplacementLargest()[0], 20.0f);

    // The breaks of load case 1 sit at the nozzles and the drain tee.
    ASSERT_EQ(model.Breaks().size(), 1u);
    const auto& items = model.Breaks()[0]->items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->element, facts.FindByLabel("10"));
    EXPECT_EQ(items[1]->kind, 1);
    EXPECT_EQ(items[1]->element, facts.FindByLabel("80"));
    EXPECT_EQ(items[2]->name, "Terminal end, tank nozzle");
}

TEST_F(SamplePlant, OverstressedVentPipeAndGoverningTee)
{
    tv::BinFile file = tv::BinFile::open(kSample);
    const ResultElementTable facts = elementFacts();
    Plant model;
    model.SetResultElements(&facts);
    for (const char* tee : {"80", "150"})
        model.TeeNodes().push_back({tee, tee, {}});
    ASSERT_TRUE(model.Load(file));

    // Load case 1: in the expansion table the tee at 80 (236 of 220) governs the
    // start of the pipe leaving it and sets the warning; the sustained table is clean.
    ASSERT_EQ(model.StressTableCount(), 2);
    EXPECT_FALSE(model.StressTables()[0].warning);
    EXPECT_EQ(model.StressTables()[1].title, "Expansion (T1)");
    EXPECT_TRUE(model.StressTables()[1].warning);
    const std::int32_t atTee = facts.FindByLabel("80");
    const StressRecord* r = model.ElementStresses().At(atTee, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ((*r)[0], 236.0f);
    EXPECT_EQ((*r)[3], 220.0f);
    EXPECT_GT((*r)[4], 0.0f);
    // No element reaches its allowable on its own values: the warning is the tee's.
    for (std::int32_t i = 0; i < facts.Count(); ++i) {
        const StressRecord* own = model.ElementStresses().At(i, 1);
        if (!own)
            continue;
        auto pick = [](float merged, float kept) { return kept != 0 ? kept : merged; };
        const float e = std::max({pick((*own)[0], (*own)[4]), pick((*own)[1], (*own)[5]), (*own)[2]});
        EXPECT_LT(e / pick((*own)[3], (*own)[6]), 1.0f) << facts.Label(i);
    }

    // Load case 2: the vent pipe at 150 is above its allowable on its own.
    ASSERT_TRUE(model.ReadForms(file, 2));
    EXPECT_EQ(model.StressTables()[0].title, "Occasional (W+P+SSE)");
    EXPECT_TRUE(model.StressTables()[0].warning);
    std::int32_t vent = -1;
    for (std::int32_t i = 0; i < facts.Count(); ++i)
        if (facts.Label(i) == "150" && facts.Type(i) == 1)
            vent = i;
    ASSERT_GE(vent, 0);
    r = model.ElementStresses().At(vent, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ((*r)[0], 212.0f);
    EXPECT_EQ((*r)[3], 176.4f);
    EXPECT_FALSE(model.StressTables()[1].warning);
}

TEST_F(SamplePlant, CliDumpOfLoadCaseTwoGivesItsResults)
{
    std::ostringstream out, err;
    ASSERT_EQ(tv::runCli({"dump", kSample, "--load-case", "2"}, out, err), 0) << err.str();
    const auto doc = nlohmann::json::parse(out.str());
    EXPECT_EQ(doc["ok"], true);
    EXPECT_EQ(doc["selectedLoadCase"], 2);
    const auto& r = doc["results"];
    std::vector<std::string> names;
    for (const auto& f : r["displacements"]["forms"])
        names.push_back(f["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"SSE X", "SSE Y", "SSE Z"}));
    EXPECT_EQ(r["accelerations"]["forms"].size(), 3u);
    EXPECT_EQ(r["eigen"]["forms"].size(), 4u);
    EXPECT_EQ(r["eigen"]["forms"][0]["name"], "Mode 1  3.87 Hz");
    EXPECT_TRUE(r["complex"]["forms"].empty());
    EXPECT_TRUE(r["timeHistory"]["forms"].empty());
    EXPECT_TRUE(r["breaks"].empty());
    ASSERT_EQ(r["stressTables"].size(), 2u);
    EXPECT_EQ(r["stressTables"][0]["title"], "Occasional (W+P+SSE)");
    EXPECT_EQ(r["stressTables"][1]["title"], "Seismic anchor movement");
    // The anchored pump nozzle does not move in the earthquake; the Y form
    // peaks at 6.2 mm on the discharge line and a little more up the vent.
    const auto& y = r["displacements"]["forms"][1];
    EXPECT_EQ(y["values"][0], nlohmann::json::array({0, 0, 0}));
    EXPECT_GT(y["largest"].get<double>(), 6.2);
    EXPECT_LT(y["largest"].get<double>(), 10.0);
}

} // namespace
