// The model written as a DXF drawing: which entities each pass writes, in
// which order, with which groups; every file is read back by dxflib.

#include "export/dxf/DxfEntities.h"
#include "export/dxf/DxfExport.h"
#include "export/dxf/SupportDxfWriter.h"
#include "geometry/elements/BendElement.h"
#include "geometry/supports/AnchorSupports.h"
#include "geometry/supports/DeviceSupports.h"
#include "model/Plant.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SamplePlant.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

using namespace tvw;

namespace {

// Unit axis directions for the plant builders. kDN100 names the section that plantOf declares with
// diameter 114.3.
const Triple kEast{1, 0, 0}, kNorth{0, 1, 0}, kUp{0, 0, 1};
const char kDN100[] = "DN100";

// Counts what dxflib reads back.
struct Counter : DL_CreationAdapter {
    // Each callback records what dxflib reports, in read order, so the vectors can be compared
    // whole against the expected layers, blocks and inserts.
    void addLayer(const DL_LayerData& d) override { layers.push_back(d.name); }
    // addBlock raises inBlock and endBlock lowers it, so a LINE read between them is counted as
    // part of a block definition rather than as a drawing entity.
    void addBlock(const DL_BlockData& d) override
    {
        blocks.push_back(d.name);
        inBlock = true;
    }
    void endBlock() override { inBlock = false; }
    // The ternary picks which counter to increment: blockLines sees only lines inside block
    // definitions, and lines sees only the rest.
    void addLine(const DL_LineData&) override { ++(inBlock ? blockLines : lines); }
    // attributes holds the layer of the entity being read, so each text is stored as "layer:text".
    void addText(const DL_TextData& d) override { texts.push_back(attributes.getLayer() + ":" + d.text); }
    void addPoint(const DL_PointData&) override { ++points; }
    void addInsert(const DL_InsertData& d) override { inserts.push_back(d.name); }
    void addPolyline(const DL_PolylineData&) override { polylines.push_back(attributes.getLayer()); }
    // Vertices are counted over every polyline read, tangent polylines included.
    void addVertex(const DL_VertexData&) override { ++vertices; }
    std::vector<std::string> layers, blocks, texts, inserts, polylines;
    int lines = 0, blockLines = 0, points = 0, vertices = 0;
    bool inBlock = false;
};

// EXPECT rather than ASSERT: a failed read is reported with its path, and the test goes on with
// whatever was counted up to then.
Counter readBack(const std::string& path)
{
    Counter c;
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(path, &c)) << path;
    return c;
}

// The file is read in binary mode so its CR LF line ends survive for entitiesOf and for the exact
// string searches.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One entity of the ENTITIES section: its type and its groups in order.
struct Entity {
    std::string type;
    // The code keeps its padding as written, so lookups must pass " 10", "  8" and the like. "62"
    // and "  62" are different keys.
    std::vector<std::pair<std::string, std::string>> groups;  // code line as written, value
    std::string value(const std::string& code) const
    {
        for (const auto& g : groups)
            if (g.first == code)
                return g.second;
        return "<none>";
    }
};

// Splits the file into CR LF lines and returns the entities between
// "ENTITIES" and the closing ENDSEC.
std::vector<Entity> entitiesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Using <= keeps the text after the last CR LF as a final line, such as the trailing "EOF". A
    // text ending in CR LF yields one empty last line.
    while (at <= text.size()) {
        std::size_t e = text.find("\r\n", at);
        if (e == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    std::vector<Entity> out;
    bool inside = false;
    // Lines are taken as code/value pairs from the very first line, so the file must keep that
    // alternation throughout. An unpaired last line is dropped.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string code = lines[i], value = lines[i + 1];
        // A code counts as group 0 only if it is not blank, parses to zero and holds a '0'. "  0"
        // qualifies, " 10" parses to 10, and a non-numeric line parses to zero but has no '0'.
        const bool zero = code.find_first_not_of(' ') != std::string::npos && std::atoi(code.c_str()) == 0 &&
                          code.find('0') != std::string::npos;
        if (!inside) {
            // Everything before the group 2 "ENTITIES" is skipped, and the padded "  2" must match
            // exactly.
            inside = code == "  2" && value == "ENTITIES";
            continue;
        }
        if (zero) {
            if (value == "ENDSEC")
                break;
            // Each group 0 opens a new entity until ENDSEC. Groups seen before the first entity
            // are dropped, since out is still empty then.
            out.push_back({value, {}});
        } else if (!out.empty()) {
            out.back().groups.push_back({code, value});
        }
    }
    return out;
}

// Builds blank-separated "TYPE/layer" words, the layer coming from group 8, so a whole section can
// be compared as one string.
std::string entityKinds(const std::vector<Entity>& list)
{
    std::string s;
    for (const auto& e : list)
        s += (s.empty() ? "" : " ") + e.type + "/" + e.value("  8");
    return s;
}

// The layout is turned into binary plant bytes and loaded. A failed load is reported, but the
// model is still returned.
std::unique_ptr<Plant> load(const PlantLayout& plant)
{
    auto model = std::make_unique<Plant>();
    tv::BinFile file(PlantBuilder(plant).bytes());
    EXPECT_TRUE(model->Load(file));
    return model;
}

// Every plant here has one system, material and load group, two pipe sections, one beam section
// and a single branch starting at node "10" at the origin. Only the element list differs between
// tests.
PlantLayout plantOf(std::vector<PlantElement> elements)
{
    PlantLayout p;
    p.systems = {"S1"};
    p.materials = {"STEEL"};
    p.sections = {{kDN100, 114.3f, 6.0f, "STEEL", false}, {"DN50", 60.3f, 4.0f, "STEEL", false}};
    p.beamSections = {{"HEB100", 2600.f, 4.5e6f, 1.67e6f, 100.f, 100.f, "STEEL", 1}};
    p.loadGroups = {"G"};
    PlantBranch b;
    b.startNode = "10";
    b.start = {0, 0, 0};
    b.elements = std::move(elements);
    p.branches = {b};
    return p;
}

class DxfExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pid and the test name keep each test's files apart, also between test processes
        // running at once. TearDown removes the whole folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvexv-dxf-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    // Writes the scene with text size 50 and extradata size 30.
    std::string write(const tv::DxfExportScene& scene, const char* name = "out.dxf")
    {
        const std::string p = path(name);
        // The last argument is the one the first test passes as 2000.0 and then finds written as a
        // header group 40.
        EXPECT_TRUE(tv::WriteDxfFile(scene, p, 50.0, 30.0, 1234.5));
        return p;
    }

    std::filesystem::path dir_;
};

} // namespace

TEST_F(DxfExport, OnePipeWritesItsLineLabelsAndPointsAfterTheFixedSections)
{
    auto model = load(plantOf({plantPipe("20", kEast, 2000, kDN100)}));
    // Two elements, and each of them gets one node label and one point below.
    ASSERT_EQ(model->ElementCount(), 2);
    // The default text size is the pipe's diameter. Comparing with 114.3f means the float diameter
    // widened to double, not the decimal 114.3.
    EXPECT_DOUBLE_EQ(tv::DefaultDxfTextSize(*model), 114.3f);
    const double text = tv::DefaultDxfTextSize(*model);
    const std::string p = path("pipe.dxf");
    ASSERT_TRUE(tv::WriteDxfFile(*model, p, text, tv::DefaultDxfExtradataSize(text), 2000.0));

    const std::string s = slurp(p);
    // rfind with start 0 can only match at position 0, so this checks that the file begins with
    // the HEADER section.
    EXPECT_EQ(s.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n", 0), 0u);
    EXPECT_NE(s.find(" 40\r\n2000.00000000000000\r\n"), std::string::npos);
    // The 21 characters cover "  0", ENDSEC, "  0" and "EOF". Each of these ends in CR LF except
    // the final EOF, which has none.
    EXPECT_EQ(s.substr(s.size() - 21), "  0\r\nENDSEC\r\n  0\r\nEOF");
    const auto entities = entitiesOf(s);
    // Entities come in passes: branch lines first, then node labels, then node points.
    EXPECT_EQ(entityKinds(entities), "LINE/Branchs TEXT/Nodes TEXT/Nodes POINT/Points POINT/Points");
    ASSERT_EQ(entities.size(), 5u);
    const Entity& line = entities[0];
    EXPECT_EQ(line.value("  5"), "147");  // the first handle after the fixed part
    EXPECT_EQ(line.value(" 10"), "0.00");
    EXPECT_EQ(line.value(" 11"), "2000.00");
    // entities[2] is the second label, and its text must equal the narrow label of coarse element
    // 1.
    const Entity& label = entities[2];
    EXPECT_EQ(label.value(" 20"), "3.0");
    EXPECT_EQ(label.value(" 30"), "3.0");
    EXPECT_EQ(label.value(" 40"), "114.3");
    EXPECT_EQ(label.value("  1"), model->GetCoarseElement(1)->NarrowLabel());
    EXPECT_EQ(entities[1].value("  1"), "10");
    EXPECT_EQ(label.value("62"), "  1");

    const Counter c = readBack(p);
    // The 19 layers and the seven fixed blocks are written even for this one-pipe plant. With no
    // supports there is no INSERT.
    EXPECT_EQ(c.layers.size(), 19u);
    EXPECT_EQ(c.blocks, (std::vector<std::string>{"WELDS", "DMP_BL", "VALV_BL", "SPRINGS", "RODHANGERS", "SLIDER",
                                                  "SUPPORTS"}));
    EXPECT_EQ(c.lines, 1);
    EXPECT_EQ(c.points, 2);
    EXPECT_EQ(c.texts.size(), 2u);
    EXPECT_TRUE(c.inserts.empty());
}

TEST_F(DxfExport, HiddenElementsAreLeftOut)
{
    auto model = load(plantOf({plantPipe("20", kEast, 2000, kDN100), plantPipe("30", kEast, 1000, kDN100)}));
    ASSERT_EQ(model->ElementCount(), 3);
    // The remaining line starts at x 2000, which shows that element 0 was the first pipe.
    model->GetCoarseElement(0)->shown = 0;
    const auto entities = entitiesOf(slurp(write(tv::DxfSceneOf(*model))));
    // The hidden pipe's line goes; every node keeps its label and point.
    EXPECT_EQ(entityKinds(entities),
              "LINE/Branchs TEXT/Nodes TEXT/Nodes TEXT/Nodes POINT/Points POINT/Points POINT/Points");
    EXPECT_EQ(entities[0].value(" 10"), "2000.00");
}

TEST_F(DxfExport, ElementPassesInOrderWithCommentsAndTangents)
{
    PlantElement valve = plantValve("30", kNorth, 300, kDN100, "V");
    auto model = load(plantOf({
        plantPipe("20", kEast, 1000, kDN100),
        plantBend("25", kEast, kNorth, 150, kDN100),
        valve,
        plantValve("35", kNorth, 300, kDN100, "GATE-1"),
        plantExpansionJoint("40", kNorth, 200, kDN100, "J"),
        plantFlexible("50", kNorth, 200, "F", kDN100),
        plantRigid("55", kNorth, 100, kDN100),
        plantBeam("60", kUp, 500, "HEB100"),
    }));
    // The eight built elements plus the branch start.
    ASSERT_EQ(model->ElementCount(), 9);
    const std::string s = slurp(write(tv::DxfSceneOf(*model)));
    const auto entities = entitiesOf(s);
    // The expected sequence is the pipe's line, the bend's polyline of 15 ring centres, then each
    // valve, joint and flexible as a line followed by its comment, the rigid's line, the beam's
    // three lines, the bend's tangent polyline, and last a label and a point for each of the nine
    // elements.
    std::string expected = "LINE/Branchs POLYLINE/Branchs";
    for (int i = 0; i < 15; ++i)
        expected += " VERTEX/Branchs";
    expected += " SEQEND/Branchs"
                " LINE/Branchs TEXT/Comments LINE/Branchs TEXT/Comments LINE/Branchs TEXT/Comments"
                " LINE/Branchs TEXT/Comments LINE/Branchs LINE/Branchs LINE/Branchs LINE/Branchs"
                " POLYLINE/Cross_Points VERTEX/Cross_Points VERTEX/Cross_Points VERTEX/Cross_Points"
                " SEQEND/Cross_Points";
    for (int i = 0; i < 9; ++i)
        expected += " TEXT/Nodes";
    for (int i = 0; i < 9; ++i)
        expected += " POINT/Points";
    EXPECT_EQ(entityKinds(entities), expected);

    // Comment texts: a one-character name gives the kind's word.
    std::vector<std::string> comments;
    for (const auto& e : entities)
        if (e.value("  8") == "Comments")
            comments.push_back(e.value("  1"));
    EXPECT_EQ(comments, (std::vector<std::string>{"  Valve ", "GATE-1", " Expansion joint ", " Flex "}));
    const Entity& firstComment = entities[19];
    EXPECT_EQ(firstComment.value(" 20"), "75.0");  // start.y - 1.5 x 50
    EXPECT_EQ(firstComment.value(" 30"), "5.0");
    EXPECT_EQ(firstComment.value("62"), "  3");

    // The bend's polyline: flags and the first and last ring centre.
    const Entity& poly = entities[1];
    // Under the DXF format, 66 = 1 announces that vertices follow and 70 = 8 marks a 3D polyline,
    // whose vertices carry 70 = 32.
    EXPECT_EQ(poly.value(" 66"), "     1");
    EXPECT_EQ(poly.value(" 70"), "     8");
    // The ring centres run from the pipe's end at (1000, 0) to (1150, 150), as the bend turns from
    // east to north with 150 on each leg.
    EXPECT_EQ(entities[2].value(" 10"), "1000.0");
    EXPECT_EQ(entities[2].value(" 20"), "0.0");
    EXPECT_EQ(entities[16].value(" 10"), "1150.0");
    EXPECT_EQ(entities[16].value(" 20"), "150.0");
    EXPECT_EQ(entities[16].value(" 70"), "    32");

    // The tangent polyline: start, intersection point, end of the outgoing tangent.
    const std::size_t cross = 30;
    ASSERT_EQ(entities[cross].type, "POLYLINE");
    EXPECT_EQ(entities[cross].value(" 66"), "     4");
    // The incoming tangent along east from x 1000 and the outgoing one along north meet at (1150,
    // 0). The outgoing one ends at (1150, 150).
    EXPECT_EQ(entities[cross + 2].value(" 10"), "1150.0");
    EXPECT_EQ(entities[cross + 2].value(" 20"), "0.0");
    EXPECT_EQ(entities[cross + 3].value(" 20"), "150.0");
    EXPECT_EQ(entities[cross + 4].type, "SEQEND");

    // The beam: its three lines carry colour 124.
    int beamLines = 0;
    // The beam's lines are found by the padded "  62" code with value 124. No other entity of this
    // file matches it.
    for (const auto& e : entities)
        beamLines += e.value("  62") == "    124";
    EXPECT_EQ(beamLines, 3);

    EXPECT_NE(s.find("  1\r\n  Valve \r\n"), std::string::npos);
    const Counter c = readBack(path("out.dxf"));
    // The bend's 15 ring centres plus the tangent polyline's 3 points.
    EXPECT_EQ(c.vertices, 15 + 3);
    EXPECT_EQ(c.polylines, (std::vector<std::string>{"Branchs", "Cross_Points"}));
}

TEST_F(DxfExport, NoBendShowsItsTangentLinesAfterAnExport)
{
    // The second bend's two extra arguments make it mitred, and the check below reads its last one
    // as m = 3.
    auto model = load(plantOf({plantBend("20", kEast, kNorth, 150, kDN100),
                               plantBend("30", kNorth, kUp, 150, kDN100, 1, 3)}));
    ASSERT_EQ(model->ElementCount(), 3);
    // One bend shows its tangents (the document's flag), one is hidden.
    model->GetCoarseElement(0)->SetIntersectionShown(true);
    model->GetCoarseElement(1)->shown = 0;
    const auto entities = entitiesOf(slurp(write(tv::DxfSceneOf(*model))));
    // The export must leave the tangent flag cleared on every element, including the one that had
    // it set.
    for (std::int32_t i = 0; i < model->ElementCount(); ++i)
        EXPECT_FALSE(model->GetCoarseElement(i)->IsIntersectionShown()) << i;
    int crossPolylines = 0;
    for (const auto& e : entities)
        crossPolylines += e.type == "POLYLINE" && e.value("  8") == "Cross_Points";
    // Only the shown bend writes a tangent polyline; the hidden one writes none.
    EXPECT_EQ(crossPolylines, 1);

    // The mitred bend, shown, writes 2m + 2 ring centres.
    model->GetCoarseElement(1)->shown = 1;
    model->GetCoarseElement(0)->shown = 0;
    const Counter c = readBack(write(tv::DxfSceneOf(*model), "mitred.dxf"));
    // 2·3 + 2 = 8 ring centres plus the 3 points of the bend's tangent polyline.
    EXPECT_EQ(c.vertices, 2 * 3 + 2 + 3);
}

TEST_F(DxfExport, ReducerIsWrittenFromItsFineCopyWithEightSides)
{
    auto model = load(plantOf({plantReducer("20", kEast, 300, kDN100, "DN50")}));
    ASSERT_EQ(model->ElementCount(), 2);
    // GetElement(0) gives the fine copy, checked to be the reducer. Its mesh vertex count is taken
    // before the export and compared again after it, so the export must leave that mesh as it was.
    Element* fine = model->GetElement(0);
    ASSERT_EQ(fine->Type(), tv::kReducer);
    const int vertices = fine->MakeMesh().VertexCount();
    const auto entities = entitiesOf(slurp(write(tv::DxfSceneOf(*model))));
    int lines = 0;
    for (const auto& e : entities)
        if (e.type == "LINE") {
            ++lines;
            // The x value must have exactly one digit after the point.
            EXPECT_EQ(e.value(" 10").find('.'), e.value(" 10").size() - 2);  // one decimal
        }
    // Three rings of eight sides give 24 lines, the same count that expectedOf uses for reducers
    // in the strict reader test.
    EXPECT_EQ(lines, 24);
    // The generator from first-ring vertex 0 runs the reducer's length.
    const Entity& generator = entities[8];
    EXPECT_EQ(std::atof(generator.value(" 11").c_str()) - std::atof(generator.value(" 10").c_str()), 300.0);
    EXPECT_EQ(fine->MakeMesh().VertexCount(), vertices);
    // Three rings of SideCount vertices plus 4 more.
    EXPECT_EQ(vertices, 3 * model->SideCount() + 4);
}

TEST_F(DxfExport, ColdSpringWritesItsCoarseMeshEdges)
{
    auto model = load(plantOf({plantColdSpring("20", kEast, 100, kDN100)}));
    ASSERT_EQ(model->ElementCount(), 2);
    const Counter c = readBack(write(tv::DxfSceneOf(*model)));
    // Two collars of a 4-sided mesh: 2 rings of 4 edges and 5 generators each.
    EXPECT_EQ(c.lines, 2 * (2 * 4 + 5));
}

// Every group 5 of the file in order, with the section it stands in.
struct Handle {
    // The section holding the handle, and the type of the group 0 record it belongs to.
    std::string section, type, value;
};
// Reads lines split at "\n" and strips the CR, pairing code and value. The section follows a group
// 2 right after "0 SECTION", and the type follows each group 0.
std::vector<Handle> handlesOf(const std::string& text)
{
    std::vector<Handle> out;
    std::string section, type, previousCode, previousValue;
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!code.empty() && code.back() == '\r')
            code.pop_back();
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        const int c = std::atoi(code.c_str());
        if (c == 2 && previousCode == "0" && previousValue == "SECTION")
            section = value;
        // The same '0' test as in entitiesOf keeps blank or non-numeric codes from resetting the
        // type.
        if (c == 0 && code.find('0') != std::string::npos)
            type = value;
        if (c == 5)
            out.push_back({section, type, value});
        // Storing the parsed code as text turns "  0" into "0", so the SECTION check above does
        // not depend on padding.
        previousCode = std::to_string(c);
        previousValue = value;
    }
    return out;
}

// Shown anchors of the given directions, added to a scene; the scene keeps raw pointers.
void addAnchors(tv::DxfExportScene& scene, std::vector<std::unique_ptr<SupportBase>>& owned,
                std::initializer_list<tv::SVec3> directions)
{
    for (const tv::SVec3& d : directions) {
        auto a = std::make_unique<AnchorSpt>();
        a->SetDirection(d);
        a->SetSize(57.15f);
        a->SetLabel(u"10");
        a->SetShownByKind(true);
        a->BuildSymbol(0.0f);
        scene.supports.push_back(a.get());
        owned.push_back(std::move(a));
    }
}

TEST_F(DxfExport, EveryHandleIsUniqueAndTheCountedOnesFollowTheFixedPart)
{
    auto pipe = load(plantOf({plantPipe("20", kEast, 2000, kDN100), plantBend("25", kEast, kNorth, 150, kDN100),
                              plantValve("30", kNorth, 300, kDN100, "GATE-1")}));
    Plant sample;
    tv::BinFile sampleFile(samplePlantBytes());
    ASSERT_TRUE(sample.Load(sampleFile));
    std::vector<std::unique_ptr<SupportBase>> owned;
    tv::DxfExportScene anchored = tv::DxfSceneOf(*pipe);
    // Four anchors but only three directions, east twice, so three anchor blocks are expected.
    addAnchors(anchored, owned, {{1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}});

    const struct Case {
        const char* name;
        tv::DxfExportScene scene;
        int anchorBlocks;
    } cases[] = {
        {"pipes.dxf", tv::DxfSceneOf(*pipe), 0},
        {"anchors.dxf", anchored, 3},
        {"sample.dxf", tv::DxfSceneOf(sample), -1},
    };
    // For each case, handles must be unique, and those from kFirstCountedHandle on must run
    // without a gap in file order.
    for (const Case& c : cases) {
        const std::string text = slurp(write(c.scene, c.name));
        const auto handles = handlesOf(text);
        std::set<std::string> distinct;
        for (const Handle& h : handles)
            EXPECT_TRUE(distinct.insert(h.value).second) << c.name << ": " << h.type << " repeats " << h.value;
        // The tables and the fixed blocks below the first counted handle, the
        // anchor blocks and the entities counting up from it in file order.
        unsigned next = tv::dxf::kFirstCountedHandle;
        int anchorHandles = 0;
        for (const Handle& h : handles) {
            // Handles are hexadecimal: "147" is 327.
            const unsigned v = static_cast<unsigned>(std::stoul(h.value, nullptr, 16));
            // Anything in ENTITIES counts even below the first counted value, so an entity with a
            // low handle fails the sequence check instead of being skipped.
            const bool counted = h.section == "ENTITIES" || v >= tv::dxf::kFirstCountedHandle;
            if (!counted) {
                EXPECT_NE(h.section, "ENTITIES");
                continue;
            }
            EXPECT_EQ(v, next) << c.name << ": " << h.section << " " << h.type;
            // With the fixed blocks below the first counted value, every counted handle in BLOCKS
            // belongs to an anchor block.
            anchorHandles += h.section == "BLOCKS";
            ++next;
        }
        // The sample case passes -1 and skips this check. For anchors.dxf the count is 3 × 12 =
        // 36.
        if (c.anchorBlocks >= 0) {
            EXPECT_EQ(anchorHandles, 12 * c.anchorBlocks) << c.name;  // BLOCK, 10 lines, ENDBLK
        }
        // Every entity carries one.
        const auto entities = entitiesOf(text);
        std::size_t inEntities = 0;
        for (const Handle& h : handles)
            inEntities += h.section == "ENTITIES";
        // One handle per entity: the handles found in ENTITIES must match the entities parsed
        // there.
        EXPECT_EQ(inEntities, entities.size()) << c.name;
        EXPECT_EQ(readBack(path(c.name)).layers.size(), 19u);
    }
}

TEST_F(DxfExport, AnchorsShareOneBlockPerDirection)
{
    auto model = load(plantOf({plantPipe("20", kEast, 2000, kDN100)}));
    tv::DxfExportScene scene = tv::DxfSceneOf(*model);
    std::vector<std::unique_ptr<SupportBase>> owned;
    // The lambda builds one anchor per call, and passing false for shown hides it.
    auto anchor = [&](tv::SVec3 at, tv::SVec3 dir, const char16_t* label, bool shown) {
        auto a = std::make_unique<AnchorSpt>();
        a->SetPosition(at);
        a->SetDirection(dir);
        a->SetSize(57.15f);
        a->SetLabel(label);
        a->SetShownByKind(true);
        a->SetShown(shown);
        a->BuildSymbol(0.0f);
        scene.supports.push_back(a.get());
        owned.push_back(std::move(a));
    };
    anchor({0, 0, 0}, {1, 0, 0}, u"10", true);
    anchor({2000, 0, 0}, {1, 0, 0}, u"20", true);
    anchor({0, 0, 0}, {0, 0, -1}, u"10", false);  // hidden: no block, no insert
    // The damper uses the fixed DMP_BL block and stays owned by its local pointer until the test
    // ends.
    auto damper = std::make_unique<DamperSpt>();
    damper->SetPosition({1000, 0, 0});
    damper->SetDirection({0, 0, 1});
    damper->SetSize(57.15f);
    damper->SetLabel(u"15");
    damper->SetName("D-1");
    damper->SetShownByKind(true);
    damper->BuildSymbol(0.0f);
    scene.supports.push_back(damper.get());

    const std::string p = write(scene);
    const Counter c = readBack(p);
    // Both east anchors share one block. With the seven fixed blocks that makes eight, and the
    // hidden downward anchor adds none.
    EXPECT_EQ(c.blocks.front(), "ANCH100000000000000000");
    EXPECT_EQ(c.blocks.size(), 8u);
    // Inserts follow support order: the two anchors, then the damper.
    EXPECT_EQ(c.inserts, (std::vector<std::string>{"ANCH100000000000000000", "ANCH100000000000000000", "DMP_BL"}));
    // Ten of these 44 block lines belong to the one anchor block.
    EXPECT_EQ(c.blockLines, 10 + 11 + 4 + 19);

    const auto entities = entitiesOf(slurp(p));
    std::vector<std::string> supportTexts;
    for (const auto& e : entities) {
        // write passes an extradata size of 30, so the damper's scale is 30 / 15 = 2 and an
        // anchor's is 30 / 30 = 1.
        if (e.type == "INSERT" && e.value("  2") == "DMP_BL") {
            EXPECT_EQ(e.value(" 41"), "2.0000");  // x / 15
        }
        if (e.type == "INSERT" && e.value("  2") != "DMP_BL") {
            EXPECT_EQ(e.value("  8"), "Anchers");
            EXPECT_EQ(e.value(" 43"), "1.0000");  // x / 30
        }
        // Support texts are every text off the Nodes layer. Each shown support writes a label on
        // ExtraDataNodes and a comment, which stays empty for an unnamed anchor.
        if (e.type == "TEXT" && e.value("  8") != "Nodes")
            supportTexts.push_back(e.value("  8") + ":" + e.value("  1"));
    }
    // The damper's label text has no trailing blank.
    EXPECT_EQ(supportTexts, (std::vector<std::string>{"ExtraDataNodes:10", "Comments:", "ExtraDataNodes:20",
                                                      "Comments:", "ExtraDataNodes:15", "Comments: D-1"}));
}

TEST(DxfFileName, AppendsTheExtensionOnlyWhenTheFileNameLacksIt)
{
    // The extension match ignores case, a ".dxf" in a folder name does not count, and an empty
    // name becomes just ".dxf".
    const std::pair<const char*, const char*> cases[] = {
        {"plant", "plant.dxf"},      {"plant.DXF", "plant.DXF"},         {"a.dxf.bak", "a.dxf.bak"},
        {"plant.Dxf", "plant.Dxf"}, {"dir.dxf/plant", "dir.dxf/plant.dxf"}, {"", ".dxf"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(tv::DxfFileName(in), out) << in;
}

TEST(DxfDefaults, TextSizeSkipsBranchEndPointsAndBeams)
{
    auto model = load(plantOf({plantBeam("20", kEast, 500, "HEB100"), plantPipe("30", kEast, 500, "DN50"),
                               plantPipe("40", kEast, 500, kDN100)}));
    // 60.3 is the smaller of the two pipe diameters; the beam's section is not considered.
    EXPECT_DOUBLE_EQ(tv::DefaultDxfTextSize(*model), 60.3f);
    EXPECT_DOUBLE_EQ(tv::DefaultDxfExtradataSize(60.3), 1.5 * 60.3);
    auto beamsOnly = load(plantOf({plantBeam("20", kEast, 500, "HEB100")}));
    // With beams only there is no diameter to take, and the fixed 10000 comes back.
    EXPECT_EQ(tv::DefaultDxfTextSize(*beamsOnly), 10000.0);
    // 1500 matches the three 500-long elements laid end to end along east.
    EXPECT_DOUBLE_EQ(tv::FittedDxfViewHeight(*model), 1500.0);
}

TEST_F(DxfExport, UnwritableTargetReportsFailureAndLeavesNothing)
{
    auto model = load(plantOf({plantPipe("20", kEast, 2000, kDN100)}));
    // The first target's folder does not exist, and the second target is a folder itself.
    EXPECT_FALSE(tv::WriteDxfFile(*model, path("missing/out.dxf"), 50, 75, 100));
    std::filesystem::create_directories(path("taken.dxf"));
    EXPECT_FALSE(tv::WriteDxfFile(*model, path("taken.dxf"), 50, 75, 100));
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);  // the folder in the way, no temporary file
}

TEST_F(DxfExport, SamplePlantParses)
{
    Plant model;
    tv::BinFile file(samplePlantBytes());
    ASSERT_TRUE(model.Load(file));
    const double text = tv::DefaultDxfTextSize(model);
    const std::string p = path("sample.dxf");
    ASSERT_TRUE(tv::WriteDxfFile(model, p, text, tv::DefaultDxfExtradataSize(text), tv::FittedDxfViewHeight(model)));
    const Counter c = readBack(p);
    int enabled = 0, comments = 0;
    // Every element counts, hidden or not, because each node keeps its point and label. Comments
    // count only for shown valves, joints and flexibles.
    for (std::int32_t i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetCoarseElement(i);
        ++enabled;
        const int t = e->Type();
        comments += e->shown && (t == tv::kValve || t == tv::kExpansionJoint || t == tv::kJacketExpansionJoint ||
                                 t == tv::kFlexible);
    }
    int shownSupports = 0;
    for (const auto& s : model.Supports())
        shownSupports += s->IsShown();
    EXPECT_EQ(c.points, enabled);
    // Each shown support adds two texts: its label and its comment.
    EXPECT_EQ(c.texts.size(), static_cast<std::size_t>(enabled + comments + 2 * shownSupports));
    EXPECT_GT(c.lines, 0);
    EXPECT_FALSE(c.polylines.empty());
}

TEST(SupportDxfWriter, SpringExtrusionAndLineThicknessGroups)
{
    // The writer starts handles at 0x2A, so the three entities get 2A, 2B and 2C.
    tv::DxfWriter w(0x2A);
    tv::SupportDxfWriter sink(w);
    sink.Insert("SPRINGS", "Springs", {2, 3, 1}, {2, 2, 2}, true);
    sink.Line("RigitStrut", {0, 0, 0}, {1, 2, 3}, 1, -4.0f);
    sink.Line("Gaps", {0, 0, 0}, {1, 2, 3}, 2, 0.0f);
    // The insert ends with the 210/220/230 extrusion (1, 0, 0). The line with thickness −4 gets
    // group 39 and one-decimal coordinates, while the line with thickness 0 has no group 39 and
    // two decimals.
    EXPECT_EQ(w.buffer(),
              "  0\r\nINSERT\r\n  5\r\n2A\r\n  2\r\nSPRINGS\r\n  8\r\nSprings\r\n 10\r\n2.0000\r\n 20\r\n3.0000\r\n"
              " 30\r\n1.0000\r\n 41\r\n2.0000\r\n 42\r\n2.0000\r\n 43\r\n2.0000\r\n"
              "210\r\n1.0\r\n220\r\n0.0\r\n230\r\n0.0\r\n"
              "  0\r\nLINE\r\n  5\r\n2B\r\n  8\r\nRigitStrut\r\n 39\r\n-4.0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n"
              " 30\r\n0.0\r\n 11\r\n1.0\r\n 21\r\n2.0\r\n 31\r\n3.0\r\n"
              "  0\r\nLINE\r\n  5\r\n2C\r\n  8\r\nGaps\r\n 10\r\n0.00\r\n 20\r\n0.00\r\n"
              " 30\r\n0.00\r\n 11\r\n1.00\r\n 21\r\n2.00\r\n 31\r\n3.00\r\n");
}
