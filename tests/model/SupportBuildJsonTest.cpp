// The supports in the batch tool: the "supports" array of `dump` and the
// support counts of `info`.

#include "tests/model/SupportBuildFixture.h"

#include "app/cli/CliCommands.h"
#include "tests/support/TestFiles.h"

#include <sstream>
#include "resultsfile/SectionTags.h"

using namespace tvw;
using tvtest::axesPlant;
using tvtest::nodeOf;

namespace {

// Exit status and standard output of one CLI run; the error output is dropped.
struct CliRun {
    int status;
    std::string out;
};

CliRun cli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    // runCli is called directly with string streams, so both commands run in this process.
    const int status = tv::runCli(args, out, err);
    return {status, out.str()};
}

// An anchor at node 40, a restraint at 10, a guide at 20, two seismic groups, and a support result
// for the anchor only.
PlantBuilder plantWithSupports()
{
    PlantBuilder b(axesPlant());
    NameText texts;
    // add returns the position of the text within the block given to supportResultBody.
    const std::int32_t pos = texts.add("Too\rhot");
    // "\xc0" is a Cyrillic capital A in the 8-bit code page.
    b.addSection("ANCH", anchorBody({{nodeOf(b, "40"), -2, 0, "A\xc0"}}));
    // Type 2 with direction 1 gives the restraint; type 7 gives the guide.
    b.addSection("RSTR", restraintBody({{nodeOf(b, "10"), 0, 2, 1, 0, "R1"}, {nodeOf(b, "20"), 0, 7, 0, 0}}));
    b.addSection(tv::kSeismicGroupsTag, seismicGroupBody({"G1", "G2"}));
    // One ANCH entry, status 1 with the text at pos; the RSTR records get no entry.
    b.addSection("SUP_RES", supportResultBody({{"ANCH", {{1, pos}}}}, texts.text()));
    return b;
}

} // namespace

TEST(SupportBuildJson, DumpListsEverySupportWithItsData)
{
    tvtest::TempFile file(plantWithSupports().bytes());
    const CliRun r = cli({"dump", file.path()});
    ASSERT_EQ(r.status, 0);
    const auto doc = nlohmann::json::parse(r.out);
    const auto& supports = doc.at("supports");
    // Supports appear in section order: anchor, then restraint, then guide.
    ASSERT_EQ(supports.size(), 3u);

    const auto& anchor = supports[0];
    EXPECT_EQ(anchor.at("index"), 0);
    EXPECT_EQ(anchor.at("class"), "AncerSpt");
    EXPECT_EQ(anchor.at("kind"), 0x1111);
    EXPECT_EQ(anchor.at("label"), "40");
    // Node 40 ends the pipe along z, so the anchor takes its position and its direction.
    EXPECT_EQ(anchor.at("position"), nlohmann::json::parse("[2, 2, 2]"));
    EXPECT_EQ(anchor.at("direction"), nlohmann::json::parse("[0, 0, 1]"));
    // The size is the pipe radius 0.1, held as a float32; comparing as float avoids the mismatch
    // with the double 0.1.
    EXPECT_EQ(static_cast<float>(anchor.at("size").get<double>()), 0.1f);  // reads back to the float32
    // The 8-bit name comes out converted to UTF-8 in the JSON.
    EXPECT_EQ(anchor.at("name"), "A\xd0\x90");
    EXPECT_EQ(anchor.at("seismic"), -2);
    EXPECT_EQ(anchor.at("status"), 1);
    // The result text gets a leading line break, and each lone \r becomes \r\n.
    EXPECT_EQ(anchor.at("resultText"), "\r\nToo\r\nhot");

    const auto& restraint = supports[1];
    EXPECT_EQ(restraint.at("index"), 1);
    EXPECT_EQ(restraint.at("class"), "RstrSpt");
    EXPECT_EQ(restraint.at("kind"), 0x1122);
    EXPECT_EQ(restraint.at("label"), "10");
    EXPECT_EQ(restraint.at("direction"), nlohmann::json::parse("[1, 0, 0]"));
    EXPECT_EQ(restraint.at("name"), "R1");
    // With no result entry, the restraint has status 0 and an empty text.
    EXPECT_EQ(restraint.at("status"), 0);
    EXPECT_EQ(restraint.at("resultText"), "");
    EXPECT_EQ(supports[2].at("class"), "GuidSpt");
    EXPECT_EQ(supports[2].at("kind"), 0x1121);
}

TEST(SupportBuildJson, InfoCountsSupportsByKind)
{
    tvtest::TempFile file(plantWithSupports().bytes());
    const CliRun r = cli({"info", file.path()});
    ASSERT_EQ(r.status, 0);
    // Each kind that has supports gets a line with its code, name and count.
    EXPECT_NE(r.out.find("supports: 3\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0x1111 anchor: 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0x1121 guide: 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0x1122 restraint: 1\n"), std::string::npos) << r.out;
    // No support of kind 0x1123 exists here, and that kind gets no line.
    EXPECT_EQ(r.out.find("0x1123"), std::string::npos) << r.out;
}
