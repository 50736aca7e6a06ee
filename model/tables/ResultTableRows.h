#pragma once
// The rows of the results table, free of any window: the form list of a tab,
// the stress, displacement and acceleration tables with their filters, the
// selection a row stands for, the clipboard text and the search by node label.

#include "model/tables/ModelSelection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PlantResults;
class ResultElementAccess;

namespace tv {

enum TableTab : int { TabStress = 0, TabDisplacements = 1, TabAccelerations = 2 };

// Item values of the rows that show no entry.
constexpr std::int32_t kSeparatorItem = -2;
constexpr std::int32_t kTeeItem = -257;

// What the rows are built from. `mitred` and `selected` may be empty (no bend
// is mitred, no entry is selected).
struct TableSource {
    const PlantResults& results;
    const ResultElementAccess& elements;
    std::function<bool(std::int32_t)> mitred;
    std::function<bool(std::int32_t)> selected;
};

struct TableFilters {
    bool excessOnly = false;
    bool nearThreshold = false;
    bool selectionOnly = false;
};

enum class ColumnAlign { Left, Right, Centre };

struct TableColumn {
    std::string header;  // UTF-8
    ColumnAlign align = ColumnAlign::Right;
    int width = 0;       // pixels
    bool numbers = false;  // the cells are numbers (or empty), never text
};

struct TableRow {
    std::int32_t item = 0;
    std::vector<std::string> cells;
};

struct TableContent {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
    // The largest translation magnitude of the rows (displacements and
    // accelerations); -1 on the stress tab and for an empty table.
    float maxMagnitude = -1.0f;
};

struct FormListItem {
    std::string text;
    std::int32_t value = 0;  // the stress form's warning flag (1) or 0
};

// The forms of a tab; empty names become "NO NAME", names are cut to 1024 bytes.
std::vector<FormListItem> FormList(const PlantResults& results, TableTab tab);
bool TabHasForms(const PlantResults& results, TableTab tab);
// The tab a fill ends on: the stress tab falls back to displacements, then to
// accelerations, when the model has no stress forms.
TableTab EffectiveTab(const PlantResults& results, TableTab tab);

// Whether a row with ratio R stays with the filters on the stress tab.
bool PassesRatioFilter(double ratio, const TableFilters& filters);

// The fills; `form` outside the tab's forms gives the columns and no rows.
TableContent BuildStressTable(const TableSource& source, std::int32_t form, int precisionLevel,
                              const TableFilters& filters, bool russian);
TableContent BuildDisplacementTable(const TableSource& source, std::int32_t form, int precisionLevel,
                                    bool selectionOnly, bool russian);
TableContent BuildAccelerationTable(const TableSource& source, std::int32_t form, int precisionLevel,
                                    bool selectionOnly, bool russian);

// Whether the row painter marks a row: on the stress tab its ratio is at least
// 1; on the others its translation magnitude is within 0.05 of the largest.
bool RowIsHot(const TableContent& table, TableTab tab, const TableRow& row);

// The selection a row stands for; `row` carries the item value and, for a tee
// row, the tee's name in column 1.
ModelSelection SelectionForRow(const ResultElementAccess& elements, TableTab tab, const TableRow& row);

// A cell as it goes to a spreadsheet. A text cell whose first character after
// any blanks is =, +, -, @, a tab or a CR gets a leading apostrophe, so that
// the spreadsheet takes it as text rather than evaluating it as a formula (a
// node may be labelled "=1+2"). Cells of a number column are never changed: a
// negative number stays a number.
std::string SpreadsheetCell(const TableContent& table, std::size_t column, const std::string& cell);

// The rows at `rows` (indices into table.rows, in the order given), cells joined
// by tabs, each row ended by CR LF. Cells are made safe by SpreadsheetCell, and
// a tab, CR or LF inside a cell becomes a blank, so that a cell never spills
// into the next cell or row when pasted.
std::string ClipboardText(const TableContent& table, const std::vector<int>& rows);

// The next row from `from` to the end, then from 0 up to `from`, whose node
// column(s) equal `text` with blanks trimmed: columns 1 and 2 on the stress tab,
// column 0 on the displacements tab; the accelerations tab searches column 0 as
// well. -1 when no row matches.
int FindRow(const TableContent& table, TableTab tab, const std::string& text, int from);

// Leading and trailing blanks removed.
std::string TrimBlanks(const std::string& text);

} // namespace tv
