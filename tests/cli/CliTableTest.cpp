// The batch tool's results tables as CSV: read back by Python's csv module,
// the records equal the rows the viewer's table builds for the same choice;
// fields that need quoting survive; bad arguments exit with 2.

#include "app/cli/TableCsv.h"
#include "model/CModel.h"
#include "model/tables/ResultTableRows.h"
#include "tests/cli/CliRun.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

namespace {

using Records = std::vector<std::vector<std::string>>;

// The CSV text through Python's csv reader, as a list of records.
Records readCsv(const std::string& text)
{
    tvtest::TempFile file(std::vector<std::uint8_t>(text.begin(), text.end()), ".csv");
    const std::string command = std::string("'") + TARVEXV_PYTHON3 +
                                "' -c 'import csv, json, sys; "
                                "print(json.dumps(list(csv.reader(open(sys.argv[1], newline=\"\", "
                                "encoding=\"utf-8\", errors=\"strict\"), strict=True))))' '" +
                                file.path() + "' 2>&1";
    std::FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return {};
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    const int status = ::pclose(p);
    EXPECT_EQ(status, 0) << out;
    const auto json = nlohmann::json::parse(out, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << out;
    return json.is_discarded() ? Records{} : json.get<Records>();
}

// What the CSV must hold: the header, then every row that shows an entry,
// without the blanks that pad the numbers.
Records expectedRecords(const tv::TableContent& table)
{
    Records records(1);
    for (const auto& c : table.columns)
        records[0].push_back(tv::TrimBlanks(c.header));
    for (const auto& row : table.rows) {
        if (row.item == tv::kSeparatorItem)
            continue;
        records.emplace_back();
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

        CModel model;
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
        ASSERT_FALSE(table.rows.empty());
        EXPECT_EQ(readCsv(r.out), expectedRecords(table));
    }
}

TEST(TableCsv, FieldsThatNeedQuotingReadBackAsWritten)
{
    tv::TableContent table;
    table.columns = {{"Node, first"}, {"Say \"hi\""}, {"Узел"}};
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

TEST_F(CliTable, BadArgumentsExitWithTwoAndMissingDataWithOne)
{
    const std::string f = sample.path();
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
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("tarvexv-cli"), std::string::npos);
    }
    const tvtest::CliRun missing = tvtest::runCli({"table", f + ".gone", "--kind", "stresses"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.empty());
    EXPECT_NE(missing.err.find("cannot open"), std::string::npos);
}

}  // namespace
