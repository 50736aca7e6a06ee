// The DXF writer: group formatting, the fixed sections, and files an
// independent reader (dxflib) accepts.

#include "export/dxf/DxfEntities.h"
#include "tests/support/TestFiles.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <sys/stat.h>

using tv::DxfPoint;
using tv::DxfWriter;

namespace {

// Counts what dxflib reads back.
struct Counter : DL_CreationAdapter {
    // Each override either keeps the name dxflib read or bumps a counter; all other callbacks keep
    // DL_CreationAdapter's empty defaults, so only these kinds are counted.
    void addLayer(const DL_LayerData& d) override { layers.push_back(d.name); }
    void addBlock(const DL_BlockData& d) override { blocks.push_back(d.name); }
    void addLine(const DL_LineData&) override { ++lines; }
    void addCircle(const DL_CircleData&) override { ++circles; }
    void addText(const DL_TextData& d) override { texts.push_back(d.text); }
    void addPoint(const DL_PointData&) override { ++points; }
    void addInsert(const DL_InsertData& d) override { inserts.push_back(d.name); }
    void addVertex(const DL_VertexData&) override { ++vertices; }
    std::vector<std::string> layers, blocks, texts, inserts;
    int lines = 0, circles = 0, points = 0, vertices = 0;
};

std::string tempPath(const char* name)
{
    // Falls back to /tmp when TMPDIR is unset; for example tempPath("small.dxf") gives
    // "/tmp/tarvexv-small.dxf".
    return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/tarvexv-" + name;
}

// A small drawing with every entity kind the program writes.
void writeSmallDrawing(DxfWriter& w)
{
    // The calls follow the file's section order: header, tables, BLOCKS, ENTITIES, and then
    // writeEnd, which closes the open section and writes EOF.
    tv::dxf::writeHeader(w);
    tv::dxf::writeTables(w, 123.5);
    tv::dxf::beginSection(w, "BLOCKS");
    // The four corners of a square lying in the plane x = 0, which is across the {1, 0, 0}
    // direction that names the block.
    DxfPoint q[4] = {{0, 10.6066, 10.6066}, {0, -10.6066, 10.6066}, {0, -10.6066, -10.6066}, {0, 10.6066, -10.6066}};
    tv::dxf::writeAnchorBlock(w, tv::dxf::anchorBlockName({1, 0, 0}), q, {1, 0, 0});
    tv::dxf::writeFixedBlocks(w);
    tv::dxf::endSection(w);
    tv::dxf::beginSection(w, "ENTITIES");
    tv::dxf::line(w, "Branchs", {0, 0, 0}, {2000, 0, 0}, 2);
    tv::dxf::text(w, "Nodes", 1, {0, 3, 3}, 50, "10");
    // CR LF inside the text must not split a group value; dxflib still has to parse the file after
    // it.
    tv::dxf::text(w, "Comments", 3, {0, -75, 5}, 50, "bad\r\nname");
    tv::dxf::pointEntity(w, {0, 0, 0});
    tv::dxf::polylineBegin(w, "Branchs", 1);
    tv::dxf::vertex(w, "Branchs", {0, 0, 0});
    tv::dxf::vertex(w, "Branchs", {1, 1, 0});
    tv::dxf::seqend(w, "Branchs");
    tv::dxf::insert(w, "SUPPORTS", "Supports", {5, 0, 0}, 1.5, 1.5, 1);
    tv::dxf::insert(w, tv::dxf::anchorBlockName({1, 0, 0}), "Anchers", {0, 0, 0}, 2, 2, 2);
    tv::dxf::writeEnd(w);
}

} // namespace

// Infinity and NaN come out as zero with the requested number of decimals; for example, 1/0 at 2
// decimals gives "0.00".
TEST(DxfWriter, NumbersIgnoreTheLocaleAndStayFinite)
{
    struct Case {
        double v;
        int decimals;
        const char* text;
    } cases[] = {{1.0, 1, "1.0"}, {-0.05, 1, "-0.1"}, {2.0 / 3.0, 4, "0.6667"}, {123.5, 14, "123.50000000000000"},
                 {1.0 / 0.0, 2, "0.00"}, {0.0 / 0.0, 1, "0.0"}};
    // The name is copied into a string before the next setlocale call, because that call may
    // overwrite the buffer the returned pointer refers to.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    // ru_RU uses a decimal comma, so it would show any locale-dependent formatting. If the locale
    // is not installed, setlocale returns null, the locale is left unchanged, and the cases still
    // run.
    bool russian = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
    for (const auto& c : cases)
        EXPECT_EQ(DxfWriter::fixed(c.v, c.decimals), c.text);
    // Restoring the locale keeps the Russian one from reaching later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!russian)
        GTEST_LOG_(INFO) << "ru_RU locale not installed; checked in the C locale only";
}

// Each component appears as six digits of value × 100000, with an "M" before it when negative. For
// example, 0.6 gives "060000" and -0.8 gives "M080000".
TEST(DxfWriter, AnchorBlockNames)
{
    struct Case {
        DxfPoint d;
        const char* name;
    } cases[] = {{{1, 0, 0}, "ANCH100000000000000000"}, {{0, 0, -1}, "ANCH000000000000M100000"},
                 {{0.6, -0.8, 0}, "ANCH060000M080000000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(tv::dxf::anchorBlockName(c.d), c.name);
}

TEST(DxfWriter, GroupLinesAndEnding)
{
    DxfWriter w;
    tv::dxf::writeHeader(w);
    tv::dxf::writeEnd(w);
    const std::string& s = w.buffer();
    // rfind(prefix, 0) == 0 is a starts-with check. Each group is a group code right-aligned in
    // three characters, then CR LF, then the value, then CR LF.
    EXPECT_EQ(s.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"
                      "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1251\r\n",
                      0),
              0u);
    // Integer values are right-aligned in six characters.
    EXPECT_NE(s.find("  9\r\n$PDMODE\r\n 70\r\n    32\r\n"), std::string::npos);
    // The last 21 bytes are the section end followed by "EOF" with no line ending after it.
    EXPECT_EQ(s.substr(s.size() - 21), "  0\r\nENDSEC\r\n  0\r\nEOF");
}

TEST(DxfWriter, CodePageNameOfTheTexts)
{
    // The name is matched case-insensitively: "CPnnnn" becomes "ANSI_nnnn". Any other name,
    // including "CP" alone or "CP12x", falls back to ANSI_1251.
    const std::pair<const char*, const char*> cases[] = {
        {"CP1251", "ANSI_1251"}, {"CP1252", "ANSI_1252"}, {"cp1250", "ANSI_1250"},
        {"KOI8-R", "ANSI_1251"}, {"CP", "ANSI_1251"},     {"CP12x", "ANSI_1251"},
    };
    for (const auto& [iconv, dxf] : cases)
        EXPECT_EQ(tv::dxf::dwgCodePage(iconv), dxf) << iconv;
}

TEST(DxfWriter, TextCannotBreakTheLineStructure)
{
    DxfWriter w;
    tv::dxf::text(w, "Comments", 3, {0, 0, 0}, 10, "A\r\nB\tC");
    // CR, LF and tab each become one space, so "A\r\nB\tC" becomes "A  B C".
    EXPECT_NE(w.buffer().find("  1\r\nA  B C\r\n"), std::string::npos);
    // The colour index passed to text() is written in group 62.
    EXPECT_NE(w.buffer().find("62\r\n  3\r\n"), std::string::npos);
}

TEST(DxfWriter, DxflibReadsEverythingBack)
{
    std::string path = tempPath("small.dxf");
    DxfWriter w;
    ASSERT_TRUE(w.open(path));
    writeSmallDrawing(w);
    ASSERT_TRUE(w.commit());

    Counter c;
    DL_Dxf dxf;
    // dxflib is an independent reader, so this checks the file as another program sees it rather
    // than as the writer formatted it.
    ASSERT_TRUE(dxf.in(path, &c));
    EXPECT_EQ(c.layers.size(), 19u);
    std::vector<std::string> blocks = {"ANCH100000000000000000", "WELDS", "DMP_BL", "VALV_BL",
                                       "SPRINGS", "RODHANGERS", "SLIDER", "SUPPORTS"};
    // Blocks come back in the order they were written: the anchor block, then the fixed blocks.
    EXPECT_EQ(c.blocks, blocks);
    // 10 anchor edges, 11 weld lines, 4 damper lines, 19 support lines, one entity line.
    EXPECT_EQ(c.lines, 10 + 11 + 4 + 19 + 1);
    // The circle total is summed over the blocks.
    EXPECT_EQ(c.circles, 2 + 9 + 8 + 2 + 2 + 3);
    EXPECT_EQ(c.points, 1);
    EXPECT_EQ(c.vertices, 2);
    EXPECT_EQ(c.inserts, (std::vector<std::string>{"SUPPORTS", "ANCH100000000000000000"}));
    // Both texts are read, including the one whose CR LF was replaced, but only the first is
    // compared.
    ASSERT_EQ(c.texts.size(), 2u);
    EXPECT_EQ(c.texts[0], "10");
    std::remove(path.c_str());
}

TEST(DxfWriter, UnwritableTargetIsRefusedWithItsReasonAndLeavesNothingBehind)
{
    std::string dir = tempPath("dxf-target-dir");
    // A directory named x.dxf makes the second target a directory.
    std::filesystem::create_directories(dir + "/x.dxf");
    const struct Case {
        std::string target;
        const char* reason;
    } cases[] = {{dir + "/missing/x.dxf", "No such file or directory"}, {dir + "/x.dxf", "Is a directory"}};
    for (const Case& c : cases) {
        DxfWriter w;
        EXPECT_FALSE(w.open(c.target)) << c.target;
        EXPECT_NE(w.error().find(c.reason), std::string::npos) << w.error();
        // After a failed open the writer still takes groups, and commit() must then fail rather
        // than create the file.
        writeSmallDrawing(w);
        EXPECT_FALSE(w.commit()) << c.target;
    }
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++entries;
    }
    // Only the x.dxf directory remains: nothing was created under "missing" and no temporary file
    // is left beside the target.
    EXPECT_EQ(entries, 1);
    std::filesystem::remove_all(dir);
}

TEST(DxfWriter, NewDrawingGetsTheModeOfAnOrdinaryNewFile)
{
    const std::string path = tempPath("mode.dxf");
    std::remove(path.c_str());
    // With umask 022, a new file requested as 0666 ends up as 0644.
    const mode_t mask = ::umask(022);
    DxfWriter w;
    ASSERT_TRUE(w.open(path));
    tv::dxf::writeHeader(w);
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0644));
    // Writing over it keeps the mode it has.
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    // The same writer is opened a second time, onto an existing file whose mode was changed to
    // 0640.
    ASSERT_TRUE(w.open(path));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    ::umask(mask);
    std::remove(path.c_str());
}
