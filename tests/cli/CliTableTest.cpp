// The batch tool's results tables as CSV: read back by Python's csv module,
// the records equal the rows the viewer's table builds for the same choice;
// fields that need quoting survive; node labels that a spreadsheet would take
// for formulas are written as text, negative numbers as they are; bad
// arguments exit with 2.

#include "app/cli/TableCsv.h"
#include "model/Plant.h"
#include "model/tables/ResultTableRows.h"
#include "tests/cli/CliRun.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Whether Python's csv reader is there to read the tables back (not on Windows,
// where the tables are compared byte for byte with the Linux program's instead).
bool hasCsvReader() { return std::string(TARVEXV_PYTHON3).size() > 0; }

// The CSV text through Python's csv reader, as a list of records.
Records readCsv(const std::string& text)
{
    // The text goes unchanged into a .csv file. Python reads it with newline="" so CR LF inside
    // quoted fields is kept, with strict UTF-8 and csv strict=True so bad quoting or bad bytes
    // make Python fail instead of guessing. The records come back as a JSON list of lists, and
    // 2>&1 puts any traceback into the failure message.
    tvtest::TempFile file(std::vector<std::uint8_t>(text.begin(), text.end()), ".csv");
    const std::string command = std::string("'") + TARVEXV_PYTHON3 +
                                "' -c 'import csv, json, sys; "
                                "print(json.dumps(list(csv.reader(open(sys.argv[1], newline=\"\", "
                                "encoding=\"utf-8\", errors=\"strict\"), strict=True))))' '" +
                                file.path() + "' 2>&1";
    std::FILE* p = ::popen(command.c_str(), "r");
    // If Python cannot be started, no records are returned, and they then fail to equal the
    // expected ones.
    if (!p)
        return {};
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    const int status = ::pclose(p);
    EXPECT_EQ(status, 0) << out;
    // Parsing without exceptions (nullptr callback, false) turns output that is not JSON into a
    // discarded value. The test then fails showing that output and returns empty records instead
    // of throwing.
    const auto json = nlohmann::json::parse(out, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << out;
    return json.is_discarded() ? Records{} : json.get<Records>();
}

// What the CSV must hold: the header, then every row that shows an entry,
// without the blanks that pad the numbers.
Records expectedRecords(const tv::TableContent& table)
{
    // Starts with one empty record, which the column headers fill.
    Records records(1);
    for (const auto& c : table.columns)
        records[0].push_back(tv::TrimBlanks(c.header));
    for (const auto& row : table.rows) {
        // Separator rows appear only in the viewer's table, so the CSV has no record for them.
        if (row.item == tv::kSeparatorItem)
            continue;
        records.emplace_back();
        // Padding is trimmed from every cell. For example, "  12.50   " becomes "12.50", as the
        // quoting test below expects.
        for (const auto& cell : row.cells)
            records.back().push_back(tv::TrimBlanks(cell));
    }
    return records;
}

class CliTable : public ::testing::Test {
protected:
    tvtest::TempFile sample{tvw::samplePlantBytes()};
};

TEST_F(CliTable, RecordsReadBackEqualTheViewerRows)
{
    if (!hasCsvReader())
        GTEST_SKIP() << "no independent CSV reader (Python) on this system";
    // The table the viewer would build for the same options: form is an index into the load case's
    // forms, and precision runs from 0 to 3. For example, "--form Expansion (T1)" gives form 1,
    // "--precision medium" gives 1, "large" gives 2 and "maximum" gives 3.
    struct Case {
        std::vector<std::string> options;
        std::int32_t loadCase;
        tv::TableTab tab;
        std::int32_t form;
        int precision;
        bool russian;
    };
    const Case cases[] = {
        {{"--kind", "stresses"}, 1, tv::TabStress, 0, 0, false},
        {{"--kind", "stresses", "--form", "Expansion (T1)", "--language", "ru"}, 1, tv::TabStress, 1, 0, true},
        {{"--kind", "displacements", "--precision", "maximum"}, 1, tv::TabDisplacements, 0, 3, false},
        {{"--kind", "displacements", "--load-case", "2", "--precision", "large"}, 2, tv::TabDisplacements, 0, 2,
         false},
        {{"--kind", "accelerations", "--precision", "medium", "--language", "ru"}, 1, tv::TabAccelerations, 0, 1,
         true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"table", sample.path()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(::testing::PrintToString(args));
        const tvtest::CliRun r = tvtest::runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;

        // The model is loaded here independently of the tool. Forms are read only for load cases
        // other than 1, so Load alone must leave load case 1 ready to be shown.
        Plant model;
        tv::BinFile file = tv::BinFile::open(sample.path());
        ASSERT_TRUE(model.Load(file));
        if (c.loadCase != 1) {
            ASSERT_TRUE(model.ReadForms(file, c.loadCase));
        }
        const tv::TableSource source{model, model.ElementAccess(),
                                     [&model](std::int32_t i) { return model.ElementAccess().SelectionIsMitred(i); },
                                     nullptr};
        tv::TableContent table;
        switch (c.tab) {
        case tv::TabStress: table = BuildStressTable(source, c.form, c.precision, {}, c.russian); break;
        case tv::TabDisplacements:
            table = BuildDisplacementTable(source, c.form, c.precision, false, c.russian);
            break;
        case tv::TabAccelerations:
            table = BuildAccelerationTable(source, c.form, c.precision, false, c.russian);
            break;
        }
        // A table with no rows would make the comparison almost empty, so the table is required to
        // have rows.
        ASSERT_FALSE(table.rows.empty());
        EXPECT_EQ(readCsv(r.out), expectedRecords(table));
    }
}

TEST(TableCsv, FieldsThatNeedQuotingReadBackAsWritten)
{
    if (!hasCsvReader())
        GTEST_SKIP() << "no independent CSV reader (Python) on this system";
    tv::TableContent table;
    // Headers with a comma, with quotes and in Cyrillic must survive quoting and UTF-8 encoding
    // unchanged.
    table.columns = {{"Node, first"}, {"Say \"hi\""}, {"Узел"}};
    // The first row has a comma, quotes and a CR LF inside cells. The second is a separator, which
    // the CSV drops. The third has a padded number, which is written trimmed.
    table.rows = {{1, {"a,b", "x\"y\"", "line\r\nbreak"}},
                  {tv::kSeparatorItem, {"", "", ""}},
                  {2, {"  12.50   ", "", "plain"}}};
    std::ostringstream out;
    tv::writeTableCsv(table, out);
    const Records expected = {{"Node, first", "Say \"hi\"", "Узел"},
                              {"a,b", "x\"y\"", "line\r\nbreak"},
                              {"12.50", "", "plain"}};
    EXPECT_EQ(readCsv(out.str()), expected);
    // Records end with CR LF.
    EXPECT_EQ(out.str().substr(out.str().size() - 2), "\r\n");
}

// A plant whose node labels a spreadsheet would evaluate:
//   "10" -pipe- "=1+2" -pipe- "@SUM(A1)" -pipe- "+1-1" -pipe- "-5" -pipe- "A-1"
// Every node moves by (-1.25, 2.5, 0) mm; the stresses are plain.
std::vector<std::uint8_t> formulaLabelPlant()
{
    // One system, material and pipe section. The branch runs from node "10" through five pipes
    // along X, each 1000.0 long, and each pipe's label names its end node.
    tvw::PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"STEEL"};
    p.sections = {{"P", 200.0f, 10.0f, "STEEL", false}};
    tvw::PlantBranch b;
    b.startNode = "10";
    for (const char* node : {"=1+2", "@SUM(A1)", "+1-1", "-5", "A-1"})
        b.elements.push_back(tvw::plantPipe(node, {1, 0, 0}, 1000.0, "P"));
    p.branches = {b};
    const tvw::PlantBuilder builder(p);
    namespace wr = tvw::results;
    // One load case, "Operating", with a displacement form "Weight" and a stress table
    // "Sustained".
    tvw::ResultsFileWriter w = builder.write();
    w.section("RESL", wr::reslBody({{"Operating"}}));
    wr::beginLoadCase(w, 1);
    wr::DisplacementForms d;
    // Six nodes with six values each: three displacements followed by three rotations, all the
    // same for every node.
    d.itemCount = static_cast<std::int32_t>(builder.labels().size());
    d.names = {"Weight"};
    d.namePieces = {0};
    for (std::int32_t n = 0; n < d.itemCount; ++n)
        d.values.insert(d.values.end(), {-1.25f, 2.5f, 0.0f, 0.0f, 0.0f, 0.0f});
    w.section("DSPL", wr::dsplBody(d));
    wr::StressTableData sustained;
    sustained.title = "Sustained";
    // All five pipes get the same four stress values. The first of them, 50, is read back below as
    // "50.0".
    sustained.pipes.assign(5, {50, 60, 55, 100});
    w.section("STRS", wr::strsBody(sustained));
    return w.bytes();
}

TEST(CliTableFormulas, LabelsThatLookLikeFormulasAreWrittenAsTextAndNumbersAsTheyAre)
{
    if (!hasCsvReader())
        GTEST_SKIP() << "no independent CSV reader (Python) on this system";
    tvtest::TempFile plant(formulaLabelPlant());
    const tvtest::CliRun displacements =
        tvtest::runCli({"table", plant.path(), "--kind", "displacements", "--precision", "medium"});
    ASSERT_EQ(displacements.status, 0) << displacements.err;
    // A node label starting with =, @, + or - gets a leading apostrophe, while "A-1" stays as it
    // is. Medium precision gives four decimals, and a negative number such as -1.2500 keeps its
    // sign without an apostrophe.
    const Records expected = {
        {"Nodes", "dX", "dY", "dZ", "Rx", "Ry", "Rz"},
        {"'=1+2", "-1.2500", "2.5000", "0.0000", "0.0000", "0.0000", "0.0000"},
        {"'@SUM(A1)", "-1.2500", "2.5000", "0.0000", "0.0000", "0.0000", "0.0000"},
        {"'+1-1", "-1.2500", "2.5000", "0.0000", "0.0000", "0.0000", "0.0000"},
        // A label is text even when it reads as a number.
        {"'-5", "-1.2500", "2.5000", "0.0000", "0.0000", "0.0000", "0.0000"},
        {"A-1", "-1.2500", "2.5000", "0.0000", "0.0000", "0.0000", "0.0000"},
    };
    EXPECT_EQ(readCsv(displacements.out), expected);

    const tvtest::CliRun stresses = tvtest::runCli({"table", plant.path(), "--kind", "stresses"});
    ASSERT_EQ(stresses.status, 0) << stresses.err;
    const Records records = readCsv(stresses.out);
    // A header and then one record per pipe. In each record, fields 1 and 2 hold the start and end
    // node labels, and field 3 holds the first stress value.
    ASSERT_EQ(records.size(), 6u);
    const std::pair<const char*, const char*> nodes[] = {
        {"10", "'=1+2"}, {"'=1+2", "'@SUM(A1)"}, {"'@SUM(A1)", "'+1-1"}, {"'+1-1", "'-5"}, {"'-5", "A-1"}};
    for (std::size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(records[r + 1].size(), 8u);
        EXPECT_EQ(records[r + 1][1], nodes[r].first);
        EXPECT_EQ(records[r + 1][2], nodes[r].second);
        EXPECT_EQ(records[r + 1][3], "50.0");
    }
}

TEST(TableCsv, OnlyTextCellsThatStartLikeAFormulaGetAnApostrophe)
{
    if (!hasCsvReader())
        GTEST_SKIP() << "no independent CSV reader (Python) on this system";
    tv::TableContent table;
    // The second column is marked as a number column through its fourth field, so only the first
    // column gets the formula check.
    table.columns = {{"Node"}, {"Value", tv::ColumnAlign::Right, 60, true}};
    const std::pair<std::string, std::string> texts[] = {
        {"=1+2", "'=1+2"}, {"+1-1", "'+1-1"}, {"-1", "'-1"}, {"@SUM(A1)", "'@SUM(A1)"},
        {"\r=1+2", "'\r=1+2"}, {"  =1+2  ", "'=1+2"}, {"A=1", "A=1"}, {"1-2", "1-2"}, {"", ""},
    };
    for (const auto& [cell, written] : texts)
        table.rows.push_back({1, {cell, "-1.25"}});
    // A number column keeps every cell as it is, whatever it starts with.
    table.rows.push_back({2, {"x", "=1+2"}});
    std::ostringstream out;
    tv::writeTableCsv(table, out);
    Records expected = {{"Node", "Value"}};
    for (const auto& [cell, written] : texts)
        expected.push_back({written, "-1.25"});
    expected.push_back({"x", "=1+2"});
    EXPECT_EQ(readCsv(out.str()), expected);
}

TEST_F(CliTable, BadArgumentsExitWithTwoAndMissingDataWithOne)
{
    const std::string f = sample.path();
    // Each line is a usage error: no file, no kind, a kind without a value, an unknown or repeated
    // kind, an unknown option, a load case of 0 or not a number, an unknown precision or language,
    // and a form the file lacks.
    const std::vector<std::vector<std::string>> usageErrors = {
        {"table"},
        {"table", f},
        {"table", f, "--kind"},
        {"table", f, "--kind", "strains"},
        {"table", f, "--kind", "stresses", "--kind", "stresses"},
        {"table", f, "--kind", "stresses", "--colour", "red"},
        {"table", f, "--kind", "stresses", "--load-case", "0"},
        {"table", f, "--kind", "stresses", "--load-case", "one"},
        {"table", f, "--kind", "stresses", "--precision", "huge"},
        {"table", f, "--kind", "stresses", "--language", "de"},
        {"table", f, "--kind", "stresses", "--form", "No such form"},
    };
    for (const auto& args : usageErrors) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const tvtest::CliRun r = tvtest::runCli(args);
        // A usage error exits with 2, prints nothing on standard output and names the program on
        // standard error.
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("tarvexv-cli"), std::string::npos);
    }
    // A results file that does not exist is a data failure, not a usage error, so the exit status
    // is 1.
    const tvtest::CliRun missing = tvtest::runCli({"table", f + ".gone", "--kind", "stresses"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.empty());
    EXPECT_NE(missing.err.find("cannot open"), std::string::npos);
}

}  // namespace
