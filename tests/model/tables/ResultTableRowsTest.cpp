// The rows of the results table built from a small read model: the stress
// values by tee code, the filters, the node tables, the row selection, the
// clipboard text and the search.

#include "model/tables/TableFormats.h"
#include "tests/model/tables/TableFixture.h"

#include <gtest/gtest.h>

using namespace tv;
using Cells = std::vector<std::string>;
using Items = std::vector<std::int32_t>;

namespace {

Items itemsOf(const TableContent& t)
{
    Items items;
    for (const auto& r : t.rows)
        items.push_back(r.item);
    return items;
}

const TableRow* rowWithItem(const TableContent& t, std::int32_t item)
{
    for (const auto& r : t.rows)
        if (r.item == item)
            return &r;
    return nullptr;
}

class ResultTableRows : public ::testing::Test, protected tvtest::TableModel {};

} // namespace

TEST(TableFormats, LevelsAndStep)
{
    EXPECT_EQ(FormatNumber(TableFormatsFor(0).displacement, 1.23456), "1.23      ");
    EXPECT_EQ(FormatNumber(TableFormatsFor(3).displacement, -1.5), "-1.50000000");
    EXPECT_EQ(FormatNumber(TableFormatsFor(1).stress, 12.346), "12.35");
    EXPECT_EQ(FormatNumber(TableFormatsFor(2).ratio, 0.5), "0.500000");
    EXPECT_STREQ(TableFormatsFor(3).comboText, "    Maximum");
    // Out-of-range levels take the nearest one rather than reading past the table.
    EXPECT_STREQ(TableFormatsFor(9).stress, "%-.6f");
    EXPECT_STREQ(TableFormatsFor(-1).stress, "%-.1f");
    EXPECT_EQ(NextPrecisionLevel(0), 1);
    EXPECT_EQ(NextPrecisionLevel(3), 0);
    // A huge value is printed whole, not cut.
    EXPECT_EQ(FormatNumber("%-.2f", 1e80).size(), 84u);
}

TEST_F(ResultTableRows, StressValuesFollowTheTeeCode)
{
    ASSERT_TRUE(loaded);
    mitred.insert(2);
    const TableContent t = BuildStressTable(source(), 0, 1, {}, false);
    ASSERT_EQ(t.columns.size(), 8u);
    EXPECT_EQ(t.columns[7].width, 60);
    EXPECT_EQ(t.columns[3].width, 60);
    EXPECT_EQ(itemsOf(t), (Items{0, 1, 2, 4, kSeparatorItem, kTeeItem}));
    struct Case {
        std::int32_t item;
        Cells cells;
    };
    const Case cases[] = {
        // No tee: begin, middle, end, allowable as read; 200 / 200.
        {0, {"Pipe", "10", "20", "100.00", "150.00", "200.00", "200.00", "1.0000"}},
        // Tee at the end: the element's own end and allowable, not the tee's 150 / 200.
        {1, {"Pipe", "20", "30", "50.00", "60.00", "120.00", "300.00", "0.4000"}},
        // Tee at the start, a mitred bend: own begin and allowable.
        {2, {"Miter", "30", "40", "190.00", "20.00", "10.00", "200.00", "0.9500"}},
        {4, {"Pipe", "30", "50", "180.00", "90.00", "80.00", "200.00", "0.9000"}},
    };
    for (const auto& c : cases) {
        const TableRow* r = rowWithItem(t, c.item);
        ASSERT_NE(r, nullptr) << c.item;
        EXPECT_EQ(r->cells, c.cells) << c.item;
    }
    // Tee rows keep their own formats at every precision level.
    for (int level = 0; level < kPrecisionLevels; ++level) {
        const TableContent tl = BuildStressTable(source(), 0, level, {}, false);
        EXPECT_EQ(tl.rows.back().cells, (Cells{"Tee", "30", "", "", "150.00", "", "200.0", "0.750"})) << level;
    }
}

TEST_F(ResultTableRows, StressFilters)
{
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        TableFilters filters;
        std::set<std::int32_t> selected;
        Items items;
    };
    const Case cases[] = {
        {"no filter", {}, {}, {0, 1, 2, 4, kSeparatorItem, kTeeItem}},
        {"excess only: exactly 1.0 is in", {true, false, false}, {}, {0, kSeparatorItem}},
        {"near: 0.9 exactly is not near", {false, true, false}, {}, {0, 2, kSeparatorItem}},
        {"both filters", {true, true, false}, {}, {0, 2, kSeparatorItem}},
        {"selection only, the tee's node listed", {false, false, true}, {2}, {2, kSeparatorItem, kTeeItem}},
        {"selection only, the tee's node not listed", {false, false, true}, {0, 1}, {0, 1, kSeparatorItem}},
        {"selection and excess", {true, false, true}, {1, 2}, {kSeparatorItem}},
    };
    for (const auto& c : cases) {
        selected = c.selected;
        EXPECT_EQ(itemsOf(BuildStressTable(source(), 0, 0, c.filters, false)), c.items) << c.name;
    }
}

TEST_F(ResultTableRows, FormListsAndMissingForms)
{
    ASSERT_TRUE(loaded);
    const auto stress = FormList(model, TabStress);
    ASSERT_EQ(stress.size(), 2u);
    EXPECT_EQ(stress[0].text, "Sustained");
    EXPECT_EQ(stress[0].value, 1);  // a ratio of 1.0 raises the warning mark
    EXPECT_EQ(stress[1].text, "NO NAME");
    EXPECT_EQ(stress[1].value, 0);
    const auto displacements = FormList(model, TabDisplacements);
    ASSERT_EQ(displacements.size(), 2u);
    EXPECT_EQ(displacements[1].text, "NO NAME");
    EXPECT_EQ(FormList(model, TabAccelerations).size(), 1u);

    // A form outside the list gives the columns and no rows.
    for (std::int32_t form : {-1, 2, 100}) {
        EXPECT_TRUE(BuildStressTable(source(), form, 0, {}, false).rows.empty()) << form;
        EXPECT_TRUE(BuildDisplacementTable(source(), form, 0, false, false).rows.empty()) << form;
        EXPECT_EQ(BuildAccelerationTable(source(), form, 0, false, true).columns[0].header, "Узлы") << form;
    }
    EXPECT_EQ(EffectiveTab(model, TabStress), TabStress);

    Plant empty;
    EXPECT_EQ(EffectiveTab(empty, TabStress), TabAccelerations);
    EXPECT_FALSE(TabHasForms(empty, TabDisplacements));
}

TEST_F(ResultTableRows, DisplacementRows)
{
    ASSERT_TRUE(loaded);
    const TableContent t = BuildDisplacementTable(source(), 0, 0, false, false);
    EXPECT_EQ(t.columns[6].header, "Rz");
    // Entries 1..5 (labels 20 30 40 30 50), item value entry - 1.
    ASSERT_EQ(itemsOf(t), (Items{0, 1, 2, 3, 4}));
    struct Case {
        int row;
        Cells cells;
    };
    // Rotations in degrees: node n turns by 0.01 (n + 1) rad. The branch-end
    // point 40 takes the rotation at the end of the bend before it.
    const Case cases[] = {
        {0, {"        20", "2.00      ", "0.00      ", "0.00      ", "1.15      ", "0.00      ", "0.00      "}},
        {2, {"        40", "4.00      ", "0.00      ", "0.00      ", "2.29      ", "0.00      ", "0.00      "}},
        {3, {"        30", "3.00      ", "0.00      ", "0.00      ", "1.72      ", "0.00      ", "0.00      "}},
        {4, {"        50", "5.00      ", "0.00      ", "0.00      ", "2.86      ", "0.00      ", "0.00      "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.rows[c.row].cells, c.cells) << c.row;
    EXPECT_FLOAT_EQ(t.maxMagnitude, 5.0f);
    std::vector<bool> hot;
    for (const auto& r : t.rows)
        hot.push_back(RowIsHot(t, TabDisplacements, r));
    EXPECT_EQ(hot, (std::vector<bool>{false, false, false, false, true}));

    // Selection only: the largest magnitude is that of the listed rows.
    selected = {1, 2};
    const TableContent s = BuildDisplacementTable(source(), 0, 0, true, false);
    EXPECT_EQ(itemsOf(s), (Items{0, 1}));
    EXPECT_FLOAT_EQ(s.maxMagnitude, 3.0f);
}

TEST_F(ResultTableRows, RowsWithinAHairOfTheLargestArePaintedAlike)
{
    TableContent t;
    t.maxMagnitude = 5.0f;
    struct Case {
        TableTab tab;
        Cells cells;
        bool hot;
    };
    const Case cases[] = {
        {TabDisplacements, {"n", "3", "4", "0"}, true},
        {TabDisplacements, {"n", "0", "0", "4.96"}, true},
        {TabDisplacements, {"n", "0", "0", "4.94"}, false},
        {TabStress, {"Pipe", "1", "2", "", "", "", "", "1.000"}, true},
        {TabStress, {"Pipe", "1", "2", "", "", "", "", "0.999"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowIsHot(t, c.tab, {0, c.cells}), c.hot) << c.cells.back();
}

TEST_F(ResultTableRows, AccelerationRowsListTheLastNodeFirst)
{
    ASSERT_TRUE(loaded);
    const TableContent t = BuildAccelerationTable(source(), 0, 1, false, false);
    ASSERT_EQ(t.columns.size(), 4u);
    EXPECT_EQ(t.columns[1].width, 105);
    EXPECT_EQ(itemsOf(t), (Items{4, 3, 2, 1, 0}));
    EXPECT_EQ(t.rows[0].cells, (Cells{"        50", "0.0000    ", "5.0000    ", "0.0000    "}));
    EXPECT_FLOAT_EQ(t.maxMagnitude, 5.0f);
}

TEST_F(ResultTableRows, SelectionOfARow)
{
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        TableTab tab;
        TableRow row;
        Items entries;
        int kind;
        std::string selectionName;
    };
    const Case cases[] = {
        {"stress row", TabStress, {2, {}}, {2}, -1, ""},
        {"node row", TabDisplacements, {0, {}}, {1}, 1, ""},
        {"last node row", TabAccelerations, {4, {}}, {5}, 1, ""},
        {"separator", TabStress, {kSeparatorItem, {}}, {}, -1, ""},
        {"item past the end", TabDisplacements, {5, {}}, {}, -1, ""},
        // Entry 2 (tee at its start) brings the pipe before it; entry 4 the
        // branch-end point before it.
        {"tee", TabStress, {kTeeItem, {"Tee", "30"}}, {2, 1, 4, 3}, -1, "30"},
        {"tee row without a name column", TabStress, {kTeeItem, {"Tee"}}, {}, -1, ""},
    };
    for (const auto& c : cases) {
        const ModelSelection s = SelectionForRow(plant.elements, c.tab, c.row);
        EXPECT_EQ(s.entries, c.entries) << c.name;
        EXPECT_EQ(s.kind, c.kind) << c.name;
        EXPECT_EQ(s.name, c.selectionName) << c.name;
    }
}

TEST_F(ResultTableRows, ClipboardTextAndSearch)
{
    ASSERT_TRUE(loaded);
    const TableContent t = BuildStressTable(source(), 0, 0, {}, false);
    EXPECT_EQ(ClipboardText(t, {1, 4}),
              "Pipe\t20\t30\t50.0\t60.0\t120.0\t300.0\t0.400\r\n\t\t\t\t\t\t\t\r\n");
    EXPECT_EQ(ClipboardText(t, {99, -1}), "");

    struct Case {
        TableTab tab;
        std::string text;
        int from;
        int found;
    };
    const TableContent d = BuildDisplacementTable(source(), 0, 0, false, false);
    const TableContent a = BuildAccelerationTable(source(), 0, 0, false, false);
    const Case cases[] = {
        {TabStress, "30", 0, 1},    // node 2 of the second row
        {TabStress, "30", 2, 2},    // node 1 of the bend
        {TabStress, " 30 ", 3, 3},  // blanks around the text do not count
        {TabStress, "30", 4, 5},    // the tee row's name stands in column 1
        {TabStress, "10", 1, 0},    // wraps round to the start
        {TabStress, "3", 0, -1},    // whole labels only
        {TabDisplacements, "40", 0, 2},
        {TabDisplacements, "30", 2, 3},
        {TabDisplacements, "10", 0, -1},  // the first entry has no row
        {TabAccelerations, "50", 1, 0},
    };
    for (const auto& c : cases) {
        const TableContent& table = c.tab == TabStress ? t : c.tab == TabDisplacements ? d : a;
        EXPECT_EQ(FindRow(table, c.tab, c.text, c.from), c.found) << c.text << " from " << c.from;
    }
    EXPECT_EQ(FindRow(TableContent{}, TabStress, "30", 0), -1);
}

TEST_F(ResultTableRows, CopiedLabelsThatStartLikeAFormulaArePastedAsText)
{
    auto& e = plant.elements.elements;
    e[1].label = "=1+2";
    e[2].label = e[4].label = "-30";
    e[3].label = "a\t@b";
    mitred.insert(2);
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        TableContent table;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"stress", BuildStressTable(source(), 0, 0, {}, false), 0,
         "Pipe\t10\t'=1+2\t100.0\t150.0\t200.0\t200.0\t1.000\r\n"},
        // A label that reads as a negative number is still a label; a tab
        // inside one would split the cell when pasted.
        {"stress, second pair", BuildStressTable(source(), 0, 0, {}, false), 2,
         "Miter\t'-30\ta @b\t190.0\t20.0\t10.0\t200.0\t0.950\r\n"},
        {"displacements", BuildDisplacementTable(source(), 0, 0, false, false), 0,
         "'      =1+2\t2.00      \t0.00      \t0.00      \t1.15      \t0.00      \t0.00      \r\n"},
        {"accelerations", BuildAccelerationTable(source(), 0, 0, false, false), 4,
         "'      =1+2\t0.00      \t2.00      \t0.00      \r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardText(c.table, {c.row}), c.text) << c.name;

    // Number columns keep their cells as they are, the sign included.
    TableContent numbers;
    numbers.columns = {{"Node"}, {"dX", ColumnAlign::Right, 65, true}};
    numbers.rows = {{0, {"+1", "-1.25"}}, {1, {"\t=A1", "=A1"}}};
    EXPECT_EQ(ClipboardText(numbers, {0, 1}), "'+1\t-1.25\r\n' =A1\t=A1\r\n");
}
