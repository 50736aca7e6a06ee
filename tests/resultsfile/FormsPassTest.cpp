// The forms pass as a scan of the file: load-case blocks, tag prefixes, the
// load-case list, where reading resumes, and damaged sections.

#include "resultsfile/FormsPass.h"
#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

using tvtest::ResultPlant;
using tvtest::readForms;
using tvw::ByteWriter;
using tvw::ResultsFileWriter;
namespace wr = tvw::results;

namespace {

// One displacement form whose name tells which section it came from.
ByteWriter namedForm(const std::string& name, std::int32_t items = 5)
{
    // Builds results files on the fixture plant's writer and runs the forms pass over them through
    // readForms with a requested load case. Tag prefixes sort sections into kinds. The requested
    // block runs from its LC tag to the next tag starting with LC. Only the result sections inside
    // it are read, while the load-case list, labels and branches are parsed outside it too. Each
    // test checks what the Plant holds afterwards: forms, load cases, the selected case and its
    // block and read flags. A damaged count anywhere the pass parses makes it fail with empty
    // results.
    wr::DisplacementForms f;
    f.itemCount = items;
    f.namePieces = {0};
    // Six values per item: the default 5 items give 30 floats.
    f.values.assign(static_cast<std::size_t>(items) * 6, 0.0f);
    f.names = {name};
    return wr::dsplBody(f);
}

std::vector<std::string> formNames(const Plant& m)
{
    std::vector<std::string> names;
    for (const auto& f : m.Displacements().forms)
        names.push_back(f.name);
    return names;
}

class FormsPass : public ::testing::Test {
protected:
    // The model reads results against the fixture plant's elements, so they are attached before
    // any pass.
    FormsPass() { model.SetResultElements(&plant.elements); }
    ResultPlant plant;
    Plant model;
};

} // namespace

TEST(FormsTags, PrefixesDecideTheSection)
{
    struct Case {
        const char* tag;
        tv::FormsTag expected;
    };
    // Classification is by prefix. Extra characters after DSPL, STRS or NLAB do not matter, but a
    // NUL or a space inside the prefix makes the tag Other.
    const Case cases[] = {
        {"LC1     ", tv::FormsTag::LoadCase},      {"LCASE   ", tv::FormsTag::LoadCase},
        {"THA     ", tv::FormsTag::TimeHistory},   {"THAFRAME", tv::FormsTag::TimeHistory},
        {"DSPLxyzw", tv::FormsTag::Displacements}, {"ACCE    ", tv::FormsTag::Accelerations},
        {"STRS2   ", tv::FormsTag::Stresses},      {"FREQ    ", tv::FormsTag::Eigen},
        {"CFRE    ", tv::FormsTag::Complex},       {"HELB    ", tv::FormsTag::Break},
        {"NLABEL  ", tv::FormsTag::Labels},        {"BRCH    ", tv::FormsTag::Branches},
        {"RESL    ", tv::FormsTag::LoadCaseList},  {"DSP\0    ", tv::FormsTag::Other},
        {"TH A    ", tv::FormsTag::Other},         {"PIPE    ", tv::FormsTag::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::classifyFormsTag(c.tag), c.expected) << c.tag;
}

TEST(FormsTags, LoadCaseNumberIsTheDecimalAfterLC)
{
    struct Case {
        const char* tag;
        std::int64_t number;
    };
    // Spaces before the digits are passed over, reading stops at the first non-digit, a minus sign
    // is accepted, and no digits gives 0.
    const Case cases[] = {
        {"LC1     ", 1}, {"LC12    ", 12}, {"LC 7    ", 7}, {"LC3abcde", 3},
        {"LC      ", 0}, {"LC-2    ", -2}, {"LC999999", 999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::loadCaseNumber(c.tag), c.number) << c.tag;
}

TEST_F(FormsPass, LoadCaseListKeepsTheNumbersOfLeftOutCases)
{
    struct Case {
        std::vector<wr::LoadCaseEntry> entries;
        std::vector<std::string> expected;
    };
    // Entries are written as name and flag. An entry with a non-zero flag is left out of the list
    // but still takes its number, so Thermal after a left-out case is 3.
    const Case cases[] = {
        {{{"Sustained", 0}, {"Thermal", 0}}, {"1.  Sustained", "2.  Thermal"}},
        {{{"Sustained", 0}, {"Hidden", 1}, {"Thermal", 0}}, {"1.  Sustained", "3.  Thermal"}},
        {{{"A", -1}, {"B", 0}}, {"2.  B"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        ResultsFileWriter w;
        w.section("RESL", wr::reslBody(c.entries));
        ASSERT_TRUE(readForms(model, w.bytes(), 1));
        EXPECT_EQ(model.LoadCases(), c.expected);
    }
}

TEST_F(FormsPass, ASecondLoadCaseListAddsToTheFirst)
{
    ResultsFileWriter w;
    w.section("RESL", wr::reslBody({{"A", 0}}));
    w.section("RESL", wr::reslBody({{"B", 0}, {"C", 0}}));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    // Each RESL section numbers from 1 and appends to the list already built in this pass.
    EXPECT_EQ(model.LoadCases(), (std::vector<std::string>{"1.  A", "1.  B", "2.  C"}));
    // The list is cleared at the start of each pass, so reading again gives 3 entries, not 6.
    ASSERT_TRUE(readForms(model, w.bytes(), 1));  // but every pass starts it afresh
    EXPECT_EQ(model.LoadCases().size(), 3u);
}

TEST_F(FormsPass, LoadCaseNamesMissingFromTheNamesAreEmptyAndTextsAreConverted)
{
    ByteWriter b;
    // A RESL body built by hand: an empty counted text, a count of three load cases and zeroed
    // fields, then a names text holding only two NUL-separated names.
    b.countedText("").i32(3).i32(0);
    b.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
    b.countedText(std::string("\xd2\xe5\xf1\xf2\0Two", 8));  // "Тест" in the 8-bit code page
    ResultsFileWriter w;
    w.section("RESL", b);
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    // The third case has no name in the text and gets an empty one; the first name is converted
    // from the 8-bit code page.
    EXPECT_EQ(model.LoadCases(), (std::vector<std::string>{"1.  Тест", "2.  Two", "3.  "}));
}

TEST_F(FormsPass, AFileWithoutLoadCaseTagsHasOnlyTheLoadCaseList)
{
    auto w = plant.file();
    w.section("DSPL", namedForm("outside"));
    w.section("STRS", wr::strsBody({{{1, 2, 3, 4}}, {}, {}, {}, "outside"}));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    // The fixture plant's own file supplies two load cases; the DSPL and STRS here lie in no block
    // and are not read.
    EXPECT_EQ(model.LoadCases().size(), 2u);
    // With no block found nothing is selected, yet the pass still counts as a successful read.
    EXPECT_EQ(model.SelectedLoadCase(), -1);
    EXPECT_FALSE(model.ResultsBlockFound());
    EXPECT_FALSE(model.Displacements().HasForms());
    EXPECT_EQ(model.StressTableCount(), 0);
    EXPECT_TRUE(model.ResultsRead());
}

TEST_F(FormsPass, OnlyTheSectionsOfTheRequestedBlockAreRead)
{
    auto w = plant.file();
    w.section("DSPL", namedForm("before any block"));
    wr::beginLoadCase(w, 1);
    w.section("DSPL", namedForm("case 1"));
    wr::beginLoadCase(w, 2);
    w.section("DSPL", namedForm("case 2a"));
    w.section("PIPE", ByteWriter().i32(0).i32(0));
    w.section("DSPL", namedForm("case 2b"));
    // LCX ends block 2 because only the LC prefix is needed; the PIPE section inside the block
    // does not end it.
    w.section("LCX", ByteWriter());  // another tag beginning "LC" ends the block
    w.section("DSPL", namedForm("after"));
    wr::beginLoadCase(w, 12);
    w.section("DSPL", namedForm("case 12"));

    struct Case {
        std::int32_t loadCase;
        std::vector<std::string> forms;
        std::int32_t selected;  // after reading 1 first, then this one
    };
    const Case cases[] = {
        {1, {"case 1"}, 1},
        {2, {"case 2a", "case 2b"}, 2},
        {12, {"case 12"}, 12},
        {7, {}, 1},  // no block: empty results, the previous selection stays
    };
    for (const auto& c : cases) {
        // Case 1 is read first to set the selection, so the last case shows that a missing block
        // empties the forms but keeps the selection at 1.
        ASSERT_TRUE(readForms(model, w.bytes(), 1));
        ASSERT_TRUE(readForms(model, w.bytes(), c.loadCase));
        EXPECT_EQ(formNames(model), c.forms) << "load case " << c.loadCase;
        EXPECT_EQ(model.SelectedLoadCase(), c.selected);
        EXPECT_EQ(model.ResultsBlockFound(), !c.forms.empty());
    }
}

TEST_F(FormsPass, WhereReadingResumesAfterEachKindOfSection)
{
    // An "LC" section's length is not skipped; a section read by its structure is
    // not skipped to its length; NLAB skips the rest of its body.
    auto w = plant.file();
    // The LC section's declared length of 1000 is not skipped: the next tag is read straight after
    // its twelve-byte header.
    w.section("LC1", ByteWriter(), 1000);
    ByteWriter freq = wr::vectorFormsBody(1, 5, std::vector<float>(15, 1.0f), {"eigen"});
    // FREQ claims 500 bytes beyond its body; the pass goes on right after the fields it read, not
    // at that length.
    w.section("FREQ", freq, static_cast<std::int32_t>(freq.size()) + 500);
    ByteWriter labels = wr::nlabBody(plant.labels);
    // Bytes after the labels that NLAB's reader does not use; the pass must skip to NLAB's
    // declared length to reach DSPL.
    labels.text("trailing bytes the pass does not know");
    w.section("NLAB", labels);
    // Finding this form shows each earlier section left the pass at the right position.
    w.section("DSPL", namedForm("found"));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    EXPECT_EQ(model.Eigen().count, 1);
    EXPECT_EQ(formNames(model), std::vector<std::string>{"found"});
}

TEST_F(FormsPass, SectionsOutsideTheBlockAreSkippedEvenWhenDamaged)
{
    auto w = plant.file();
    ByteWriter damaged;
    // Both counts are unusable, but these three sections stand before any LC tag and are skipped
    // by length without being parsed.
    damaged.i32(-5).i32(0x7fffffff);
    w.section("FREQ", damaged);
    w.section("HELB", damaged);
    w.section("DSPL", damaged);
    wr::beginLoadCase(w, 1);
    w.section("DSPL", namedForm("read"));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    EXPECT_EQ(formNames(model), std::vector<std::string>{"read"});
}

TEST_F(FormsPass, ANegativeSectionLengthEndsTheScan)
{
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("DSPL", namedForm("kept"));
    // A negative length ends the scan quietly: the pass still succeeds with what it already read.
    w.section("JUNK", ByteWriter(), -12);
    w.section("DSPL", namedForm("never reached"));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    EXPECT_EQ(formNames(model), std::vector<std::string>{"kept"});
}

TEST_F(FormsPass, DamagedCountsEndThePassWithEmptyResults)
{
    const std::int32_t huge = 0x7fffffff;
    struct Case {
        const char* name;
        bool inBlock;
        const char* tag;
        ByteWriter body;
    };
    std::vector<Case> cases;
    cases.push_back({"negative form count", true, "DSPL", ByteWriter().i32(-1).i32(5).i32(0)});
    cases.push_back({"form count past the file", true, "DSPL", ByteWriter().i32(huge).i32(5).i32(0)});
    cases.push_back({"item count past the file", true, "ACCE", ByteWriter().i32(1).i32(huge).i32(0).i32(0).i32(0).i32(0)});
    // 70000 forms of 70000 items: the product, 4.9e9, does not fit in 32 bits and is far past the
    // file.
    cases.push_back({"forms times items past the file", true, "FREQ", ByteWriter().i32(70000).i32(70000)});
    // A huge form count is refused even though zero items make the product zero.
    cases.push_back({"forms without items", true, "THA", ByteWriter().i32(huge).i32(0)});
    cases.push_back({"complex forms", true, "CFRE", ByteWriter().i32(2).i32(-3)});
    cases.push_back({"pipe stress records", true, "STRS", ByteWriter().i32(huge).i32(0).i32(0).i32(0)});
    cases.push_back({"tee stress records", true, "STRS", ByteWriter().i32(0).i32(0).i32(0).i32(-2)});
    cases.push_back({"break items", true, "HELB", ByteWriter().i32(huge)});
    cases.push_back({"break names", true, "HELB", ByteWriter().i32(0).i32(huge)});
    cases.push_back({"load cases", false, "RESL", ByteWriter().i32(0).i32(huge).i32(0)});
    cases.push_back({"load case names", false, "RESL", ByteWriter().i32(-4)});
    cases.push_back({"label width", false, "NLAB", ByteWriter().i32(3).i32(-8)});
    cases.push_back({"label count", false, "NLAB", ByteWriter().i32(huge).i32(8)});
    cases.push_back({"entries", false, "BRCH", ByteWriter().i32(1).i32(huge).i32(1).i32(1).i32(16)});
    cases.push_back({"branch starts", false, "BRCH", ByteWriter().i32(huge).i32(1)});
    cases.push_back({"trailer", false, "BRCH", ByteWriter().i32(0).i32(0).i32(1).i32(16).i32(-1)});

    for (const auto& c : cases) {
        auto w = plant.file();
        wr::beginLoadCase(w, 1);
        w.section("DSPL", namedForm("good"));
        w.section("FREQ", wr::vectorFormsBody(1, 5, std::vector<float>(15, 1.0f), {"eigen"}));
        // Sections that are not inBlock are moved after the start of block 9, so block 1 has
        // ended; RESL, NLAB and BRCH are parsed there all the same.
        if (!c.inBlock)
            wr::beginLoadCase(w, 9);
        w.section(c.tag, c.body);
        // Failure throws away what the good block gave: DSPL and FREQ forms and the load-case list
        // are emptied, and the results do not count as read.
        EXPECT_FALSE(readForms(model, w.bytes(), 1)) << c.name;
        EXPECT_FALSE(model.LastResultsFailure().empty()) << c.name;
        EXPECT_FALSE(model.Displacements().HasForms()) << c.name;
        EXPECT_FALSE(model.Eigen().HasForms()) << c.name;
        EXPECT_TRUE(model.LoadCases().empty()) << c.name;
        EXPECT_FALSE(model.ResultsRead()) << c.name;
    }
}

TEST_F(FormsPass, AFileCutAtAnyByteIsReadOrRefusedCleanly)
{
    // Every result section once, then the file cut after every byte: under the
    // sanitizers this shows that no cut makes the pass read outside the file.
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("DSPL", namedForm("d"));
    wr::DisplacementForms acce;
    acce.itemCount = 5;
    acce.namePieces = {0};
    acce.values.assign(15, 1.0f);
    acce.names = {"a"};
    w.section("ACCE", wr::acceBody(acce));
    w.section("STRS", wr::strsBody({{{1, 2, 3, 4}}, {{1, 2, 3, 4}}, {}, {{1, 2, 3, 4}}, "t"}));
    w.section("FREQ", wr::vectorFormsBody(1, 5, std::vector<float>(15, 1.0f), {"e"}));
    w.section("CFRE", wr::vectorFormsBody(1, 5, std::vector<float>(30, 1.0f), {"c"}));
    w.section("THA", wr::vectorFormsBody(2, 5, std::vector<float>(30, 1.0f), {"t0", "t1"}));
    w.section("HELB", wr::helbBody({{3, 2, 1}}, {"break"}, "title"));
    const auto full = w.bytes();
    // The uncut file must read in full, down to its one HELB break.
    ASSERT_TRUE(readForms(model, full, 1));
    ASSERT_EQ(model.Breaks().size(), 1u);
    std::size_t refused = 0;
    // Every length from 0 to one byte short of the whole file is tried, all read by the same
    // model.
    for (std::size_t n = 0; n < full.size(); ++n) {
        std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        if (!readForms(model, cut, 1))
            ++refused;
    }
    // At least one cut must be refused; the others may read as a shorter file.
    EXPECT_GT(refused, 0u);
}
