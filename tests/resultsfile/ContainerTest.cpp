// The container: magic, header, section framing, tag cutting, skipping rules.

#include "model/Plant.h"
#include "text/TextLanguage.h"
#include "resultsfile/ModelSections.h"
#include "tools/writer/ResultsFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using tvw::ByteWriter;
using tvw::ResultsFileWriter;

namespace {

// Checks how a results file is recognised and framed. It has an eight-byte magic and eight more
// bytes that are ignored. Sections then start at byte 16, each a twelve-byte header (an eight-byte
// tag and a 32-bit length) followed by its body. load() runs a whole Plant Load with a sink that
// records every message, so tests see the failure kind and whether anything was shown; pass() runs
// only the model-section pass from byte 16 and can report where the file position ended. Unknown
// sections are skipped by their length and known ones are read by their fields. A file that ends
// inside an unknown section or a section header is reported as a cut while the pass still
// succeeds.
struct RecordingSink : tv::MessageSink {
    void showMessage(const std::string& text, const std::string& caption) override
    {
        // Caption and text are joined with ": " so a test can compare the whole message, caption
        // included, as one string.
        messages.push_back(caption + ": " + text);
    }
    std::vector<std::string> messages;
};

struct LoadOutcome {
    bool ok;
    LoadFailure failure;
    std::vector<std::string> messages;
};

LoadOutcome load(const std::vector<std::uint8_t>& bytes)
{
    Plant model;
    RecordingSink sink;
    model.SetMessageSink(&sink);
    tv::BinFile file(bytes);
    bool ok = model.Load(file);
    return {ok, model.LastFailure(), sink.messages};
}

// A writer with no sections produces only the header, the smallest file that gets past the magic
// check.
std::vector<std::uint8_t> headerOnly() { return ResultsFileWriter().bytes(); }

// Runs the model pass over the sections after the header.
tv::ModelPassResult pass(const std::vector<std::uint8_t>& bytes, BinFileTables& tables, std::int64_t* endPos = nullptr)
{
    tv::BinFile file(bytes);
    // Byte 16 is where the first section header starts, right after the magic and the eight
    // ignored bytes.
    file.seek(16, tv::BinFile::Origin::Begin);
    auto r = tv::ReadModelSections(tables, file);
    if (endPos)
        *endPos = file.position();
    return r;
}

} // namespace

TEST(Magic, FilesThatAreNotResultsFilesFailSilently)
{
    // An empty file and two files that end partway through the magic.
    std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'k', 'T', 'r', 'a', 'x'},
        {'k', 'T', 'r', 'a', 'x', 'B', 'i'},
    };
    auto good = headerOnly();
    for (std::size_t i = 0; i < 8; ++i) {
        auto bad = good;
        // Each of the eight magic bytes is spoiled in turn by flipping bit 0x20, so a change to
        // any single byte, a letter-case change included, must be refused.
        bad[i] ^= 0x20;
        cases.push_back(bad);
    }
    auto nulInside = good;
    // A NUL inside the magic must not end the comparison early and let the file through.
    nulInside[4] = 0;
    cases.push_back(nulInside);

    for (const auto& bytes : cases) {
        auto out = load(bytes);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.failure, LoadFailure::NotResultsFile);
        // Not being a results file is reported only through LastFailure; nothing reaches the sink.
        EXPECT_TRUE(out.messages.empty());
    }
}

TEST(Load, HeaderOnlyCannotBuildAModelInEitherLanguage)
{
    struct Case {
        bool russian;
        const char* message;
    } cases[] = {
        {false, "TarvexV: Create Model - failed"},
        {true, "TarvexV: По прочитанным из файла данным модель не может быть построена."},
    };
    for (const auto& c : cases) {
        // The text language is a global switch, so it is set back to English before any check that
        // could stop the test, keeping later tests on English texts.
        tv::setRussianTexts(c.russian);
        auto out = load(headerOnly());
        tv::setRussianTexts(false);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.failure, LoadFailure::NoModelData);
        // NoModelData, unlike the silent failures, produces exactly one message with caption and
        // text.
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0], c.message);
    }
}

TEST(Load, ShortHeaderStillReachesTheModelCheck)
{
    // The eight bytes after the magic are ignored; a file that ends inside them
    // has no sections, so no model.
    auto bytes = headerOnly();
    // Twelve bytes: the eight-byte magic plus four of the eight ignored bytes.
    bytes.resize(12);
    auto out = load(bytes);
    EXPECT_EQ(out.failure, LoadFailure::NoModelData);
}

TEST(TagCutting, ComparesFourCharactersOrSevenForSupportResults)
{
    struct Case {
        // Nine chars so the eight tag bytes plus the literal's terminator fit. A NUL ends the tag.
        // SUP_RES is kept at seven characters. Any other tag, SUP_ followed by anything else
        // included, is cut to four.
        const char tag[9];
        const char* cut;
    } cases[] = {
        {"PIPE    ", "PIPE"}, {"PIPEXYZW", "PIPE"},  {"SUP_RES ", "SUP_RES"}, {"SUP_RESX", "SUP_RES"},
        {"SUP_RE  ", "SUP_"}, {"SUP_ABCD", "SUP_"},  {"TEE$    ", "TEE$"},    {"HE\0D    ", "HE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::cutModelTag(c.tag), c.cut) << c.tag;
}

TEST(Framing, HeadIsReadWhateverItsLastFourTagBytesHold)
{
    ResultsFileWriter w;
    // Only the first four tag bytes select HEAD, so the NUL and other bytes after them do not
    // matter.
    const char tag[8] = {'H', 'E', 'A', 'D', 'x', '\0', '7', '~'};
    w.sectionRawTag(tag, tvw::headBody(3, {"A", "B", "C"}));
    BinFileTables t;
    EXPECT_TRUE(pass(w.bytes(), t).ok);
    EXPECT_EQ(t.head.systemCount, 3);
    // Names are kept as one string with a NUL after each name: three one-letter names give six
    // bytes.
    EXPECT_EQ(t.head.systemNames, std::string("A\0B\0C\0", 6));
}

TEST(Framing, ExtraBytesAfterKnownFieldsAreSkipped)
{
    ByteWriter head = tvw::headBody(1, {"SYS"});
    // Thirteen bytes beyond what HEAD's reader uses but inside its declared length; the second
    // HEAD is found only if the reader moves to the end of that length.
    head.zeros(13);
    ResultsFileWriter w;
    w.section("HEAD", head).section("HEAD", tvw::headBody(2, {"X", "Y"}));
    BinFileTables t;
    EXPECT_TRUE(pass(w.bytes(), t).ok);
    // The second section was found after the padding and replaced the first.
    EXPECT_EQ(t.head.systemCount, 2);
    EXPECT_EQ(t.head.systemNames, std::string("X\0Y\0", 4));
}

TEST(Framing, AReaderThatRunsPastItsLengthIsNotMovedBack)
{
    // HEAD declares 4 bytes but its fields take 8 + 4: the next tag is read right
    // after the names, not 4 bytes after the length.
    ResultsFileWriter w;
    // The third argument replaces the section's true length with 4.
    w.section("HEAD", tvw::headBody(1, {"ABC"}), 4).section("HEAD", tvw::headBody(5, {"Z"}));
    BinFileTables t;
    EXPECT_TRUE(pass(w.bytes(), t).ok);
    EXPECT_EQ(t.head.systemCount, 5);
}

TEST(Framing, UnknownSectionsAreSkippedByLength)
{
    struct Case {
        const char* name;
        std::function<void(ResultsFileWriter&)> unknown;
        bool headFound;  // else the sections stop there, and the pass says so
    };
    ByteWriter four;
    four.i32(4);
    ByteWriter payload;
    payload.zeros(20);
    std::vector<Case> cases = {
        {"plain unknown", [&](ResultsFileWriter& w) { w.section("ABCD", payload); }, true},
        {"NUL in tag", [&](ResultsFileWriter& w) {
             // A NUL at the third byte cuts the tag to "PI", which no reader knows, so the section
             // is skipped like any unknown one.
             const char t[8] = {'P', 'I', '\0', 'E', ' ', ' ', ' ', ' '};
             w.sectionRawTag(t, payload);
         }, true},
        {"SUP_ with extra block", [&](ResultsFileWriter& w) {
             w.section("SUP_ABC", payload);
             ByteWriter extra;
             // A SUP_ section other than SUP_RES is followed by one more block: a 32-bit length
             // and that many bytes, here 6, which the pass also skips.
             extra.i32(6).zeros(6);
             w.raw(extra);
         }, true},
        {"SUP_ extra block past the end stops the pass", [&](ResultsFileWriter& w) {
             w.section("SUP_XYZ", payload);
             ByteWriter extra;
             extra.i32(100000);
             w.raw(extra);
         }, false},
        {"length past the end", [&](ResultsFileWriter& w) { w.section("ZZZZ", payload, 1 << 30); }, false},
        {"negative length", [&](ResultsFileWriter& w) { w.section("ZZZZ", payload, -12); }, false},
        {"negative SUP_ extra block", [&](ResultsFileWriter& w) {
             w.section("SUP_XYZ", payload);
             ByteWriter extra;
             extra.i32(-40);
             w.raw(extra);
         }, false},
    };
    for (const auto& c : cases) {
        ResultsFileWriter w;
        c.unknown(w);
        w.section("HEAD", tvw::headBody(7, {"S"}));
        BinFileTables t;
        std::int64_t end = 0;
        auto r = pass(w.bytes(), t, &end);
        EXPECT_TRUE(r.ok) << c.name;
        // When the pass stops at the unknown section it still succeeds, but the HEAD after it is
        // never read, so systemCount stays 0.
        EXPECT_EQ(t.head.systemCount, c.headFound ? 7 : 0) << c.name;
        EXPECT_EQ(r.cut.has_value(), !c.headFound) << c.name;
        if (r.cut) {
            // The unknown section is the first after the header, so the pass stops at offset 16.
            EXPECT_EQ(r.cut->offset, 16) << c.name;
            // The expected tag comes from the case name: SUP_ cases stop at a SUP_ section, the
            // others at ZZZZ.
            EXPECT_EQ(r.cut->section.substr(0, 4), std::string(c.name).find("SUP_") != std::string::npos ? "SUP_" : "ZZZZ")
                << c.name;
        }
    }
}

TEST(Framing, DamagedKnownSectionEndsThePassWithFailure)
{
    struct Case {
        const char* name;
        std::int32_t namesLength;
    } cases[] = {{"negative count", -5}, {"count larger than the file", 0x7fffffff}};
    for (const auto& c : cases) {
        ByteWriter head;
        head.i32(1).i32(c.namesLength).text("AB");
        ResultsFileWriter w;
        w.section("HEAD", head);
        BinFileTables t;
        auto r = pass(w.bytes(), t);
        EXPECT_FALSE(r.ok) << c.name;
        // A count that cannot be met is a failure naming the section, not a cut.
        EXPECT_EQ(r.section, "HEAD") << c.name;

        auto out = load(w.bytes());
        // Through Load the same damage becomes DamagedSection, again with no message shown.
        EXPECT_EQ(out.failure, LoadFailure::DamagedSection) << c.name;
        EXPECT_TRUE(out.messages.empty()) << c.name;
    }
}

TEST(Framing, EndOfFileInsideASection)
{
    ResultsFileWriter w;
    w.section("HEAD", tvw::headBody(2, {"LONGNAME", "OTHER"}));
    ByteWriter payload;
    payload.zeros(40);
    w.section("ABCD", payload);
    // Layout: 16 header bytes. HEAD is 12 header bytes plus a count (4), a names length (4) and
    // the 15 bytes "LONGNAME\0OTHER\0". ABCD is 12 plus 40. Cutting 25 leaves 15 of ABCD's 40
    // bytes. Cutting 52 + 7 removes all of ABCD and the last 7 name bytes, so the names length
    // asks for more than is left.
    const auto full = w.bytes();
    struct Case {
        const char* name;
        std::size_t cut;  // bytes removed from the end
        bool ok;
    } cases[] = {
        // Inside the unknown section: what came before is kept, the pass succeeds.
        {"inside an unknown section", 25, true},
        // Inside the names: a count the rest of the file cannot hold is damage.
        {"inside a counted text", 52 + 7, false},
    };
    for (const auto& c : cases) {
        auto bytes = full;
        bytes.resize(bytes.size() - c.cut);
        BinFileTables t;
        auto r = pass(bytes, t);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(t.head.systemCount, 2) << c.name;
            // The pass says where the file ends: 15 of the unknown section's 40 bytes are there.
            ASSERT_TRUE(r.cut.has_value()) << c.name;
            EXPECT_EQ(r.cut->section, "ABCD");
            EXPECT_EQ(r.cut->declared, 40);
            EXPECT_EQ(r.cut->present, 15);
        }
    }
}

TEST(Framing, AFileCutInsideASectionHeaderIsNoted)
{
    ResultsFileWriter w;
    w.section("HEAD", tvw::headBody(2, {"A", "B"}));
    const std::size_t headEnd = w.bytes().size();
    ByteWriter payload;
    payload.zeros(8);
    w.section("ABCD", payload);
    // Keeping 3 bytes ends inside the tag, 8 just after the tag, 11 inside the length field; each
    // time the cut is placed at the section start, with declared -1 because no length was read.
    for (std::size_t keep : {headEnd + 3, headEnd + 8, headEnd + 11}) {
        auto bytes = w.bytes();
        bytes.resize(keep);
        BinFileTables t;
        auto r = pass(bytes, t);
        EXPECT_TRUE(r.ok) << keep;
        ASSERT_TRUE(r.cut.has_value()) << keep;
        EXPECT_EQ(r.cut->offset, static_cast<std::int64_t>(headEnd)) << keep;
        EXPECT_EQ(r.cut->declared, -1) << keep;
    }
    BinFileTables t;
    // The same file uncut reads to its end with no cut recorded.
    EXPECT_FALSE(pass(w.bytes(), t).cut.has_value());
}
