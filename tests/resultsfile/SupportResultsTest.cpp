// SUP_RES: read by its own structure, blocks by kind, result texts by position.

#include "resultsfile/ModelSections.h"
#include "tools/writer/ResultsFileWriter.h"
#include "tools/writer/SupportWriter.h"

#include <gtest/gtest.h>

using tvw::ByteWriter;
using tvw::ResultsFileWriter;

namespace {

tv::ModelPassResult pass(const std::vector<std::uint8_t>& bytes, BinFileTables& t)
{
    tv::BinFile file(bytes);
    file.seek(16, tv::BinFile::Origin::Begin);
    return tv::ReadModelSections(t, file);
}

// A SUP_RES section with three kinds, an unknown block and a replaced block.
struct ResultsFixture : ::testing::Test {
    void SetUp() override
    {
        tvw::NameText texts;
        const std::int32_t bad = texts.add("Load exceeded\rby 12 %");
        const std::int32_t ok = texts.add("OK");
        const std::int32_t crlf = texts.add("line 1\r\nline 2");
        body = tvw::supportResultBody(
            {
                {"ANCH", {{0, 0}, {1, bad}, {3, ok}}},
                {"XXXXRES", {{7, 7}}},                  // no known kind: read and ignored
                {"RSTR", {{5, ok}}},
                {"RSTR    ", {{0, 0}, {2, crlf}}},      // replaces the first RSTR block
                {"VALVE", {{1, ok}}},
            },
            texts.text());
    }
    ByteWriter body;
};

} // namespace

TEST_F(ResultsFixture, BlocksAreStoredByKindAndTextsFoundByPosition)
{
    ResultsFileWriter w;
    w.section("SUP_RES", body).section("HEAD", tvw::headBody(42, {"S"}));
    BinFileTables t;
    ASSERT_TRUE(pass(w.bytes(), t).ok);
    EXPECT_EQ(t.head.systemCount, 42);
    const SupportResultTable& r = t.supports.results;
    ASSERT_TRUE(r.present);

    struct Case {
        SupportResultKind kind;
        std::int32_t record;
        bool found;
        std::int32_t status;
        std::string text;
    } cases[] = {
        {SupportResultKind::ANCH, 0, true, 0, ""},
        {SupportResultKind::ANCH, 1, true, 1, "\r\nLoad exceeded\r\nby 12 %"},
        {SupportResultKind::ANCH, 2, true, 3, "\r\nOK"},
        // Records beyond the block's entries get no result.
        {SupportResultKind::ANCH, 3, false, 0, ""},
        {SupportResultKind::ANCH, -1, false, 0, ""},
        {SupportResultKind::RSTR, 0, true, 0, ""},
        {SupportResultKind::RSTR, 1, true, 2, "\r\nline 1\r\n\nline 2"},
        {SupportResultKind::VALV, 0, true, 1, "\r\nOK"},
        {SupportResultKind::SPRH, 0, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.record);
        std::int32_t status = -99, pos = -99;
        ASSERT_EQ(r.entry(c.kind, c.record, status, pos), c.found);
        if (c.found) {
            EXPECT_EQ(status, c.status);
            EXPECT_EQ(r.textAt(pos), c.text);
        }
    }
    EXPECT_EQ(r.block(SupportResultKind::RSTR).status.size(), 2u);
    EXPECT_FALSE(r.block(SupportResultKind::DGAP).present);
    // Positions outside the texts give no text.
    EXPECT_EQ(r.textAt(static_cast<std::int32_t>(r.texts.size()) + 1), "");
    EXPECT_EQ(r.textAt(-3), "");
}

TEST_F(ResultsFixture, DeclaredLengthIsNotUsed)
{
    // Whatever length the section declares, the next tag is read right after the texts.
    for (std::int32_t declared : {0, 5, static_cast<std::int32_t>(body.size()), 1 << 30, -100}) {
        ResultsFileWriter w;
        w.section("SUP_RESX", body, declared).section("HEAD", tvw::headBody(42, {"S"}));
        BinFileTables t;
        ASSERT_TRUE(pass(w.bytes(), t).ok) << declared;
        EXPECT_TRUE(t.supports.results.present) << declared;
        EXPECT_EQ(t.head.systemCount, 42) << declared;
    }
}

TEST_F(ResultsFixture, LaterSectionReplacesTheEarlier)
{
    ResultsFileWriter w;
    w.section("SUP_RES", body).section("SUP_RES", tvw::supportResultBody({{"SNUB", {{4, 0}}}}, ""));
    BinFileTables t;
    ASSERT_TRUE(pass(w.bytes(), t).ok);
    const auto& r = t.supports.results;
    EXPECT_FALSE(r.block(SupportResultKind::ANCH).present);
    EXPECT_TRUE(r.block(SupportResultKind::SNUB).present);
    EXPECT_TRUE(r.texts.empty());
}

TEST_F(ResultsFixture, TruncatedSectionEndsCleanly)
{
    ResultsFileWriter w;
    w.section("SUP_RES", body);
    const auto full = w.bytes();
    // Cut the file at every length inside the section: the pass either fails
    // cleanly on a count the rest of the file cannot hold, or ends with what it
    // could read; it never reads past the end.
    for (std::size_t keep = 16 + 12; keep < full.size(); ++keep) {
        std::vector<std::uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(keep));
        BinFileTables t;
        auto r = pass(bytes, t);
        if (r.ok) {
            EXPECT_TRUE(t.supports.results.present) << keep;
        } else {
            EXPECT_EQ(r.section, "SUP_RES") << keep;
        }
    }
}

TEST(SupportResults, DamagedCountsFailThePass)
{
    struct Case {
        const char* name;
        ByteWriter body;
    };
    std::vector<Case> cases;
    {
        ByteWriter b;
        b.i32(-1);
        cases.push_back({"negative block count", b});
    }
    {
        ByteWriter b;
        b.i32(0x7fffffff).zeros(40);
        cases.push_back({"huge block count", b});
    }
    {
        ByteWriter b;
        b.i32(1).fixedText("ANCH", 8).i32(0).i32(-5).i32(0).countedText("");
        cases.push_back({"negative entry count", b});
    }
    {
        ByteWriter b;
        b.i32(1).fixedText("ANCH", 8).i32(0).i32(0x40000000).i32(0).zeros(64);
        cases.push_back({"huge entry count", b});
    }
    {
        ByteWriter b;
        b.i32(0).i32(1000).text("short");
        cases.push_back({"text longer than the file", b});
    }
    for (const auto& c : cases) {
        ResultsFileWriter w;
        w.section("SUP_RES", c.body);
        BinFileTables t;
        auto r = pass(w.bytes(), t);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.section, "SUP_RES") << c.name;
    }
}
