/*
 * Builds the rows of the results table's stress, displacement and acceleration tabs as text cells,
 * then serves the finished table: marking hot rows, turning a row into a model selection, copying
 * rows for a spreadsheet and finding a label. Numbers are written by FormatNumber with the formats
 * of a precision level, and RowIsHot reads them back from the cells. A row's `item` links it to
 * the model: the element index on the stress tab, the node index minus one on the node tabs,
 * kTeeItem for tees and kSeparatorItem for the gap before them.
 */
#include "model/tables/ResultTableRows.h"

#include "model/PlantResults.h"
#include "model/ResultElements.h"
#include "resultsfile/TextCodec.h"
#include "model/tables/TableFormats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

namespace tv {

namespace {

// Rotations are stored in radians and shown in degrees: 0.01 rad becomes about 0.573.
constexpr double kDegreesPerRadian = 57.29577951308232;
// Form names are cut at 1024 bytes in the form list.
constexpr std::size_t kFormNameLimit = 1024;

// Tee codes of the element list.
constexpr std::int32_t kTeeCodeStart = 0x3001;
// Any other nonzero tee code counts as a tee at both ends in BuildStressTable.
constexpr std::int32_t kTeeCodeEnd = 0x3002;

const char* pick(bool russian, const char* en, const char* ru) { return russian ? ru : en; }

std::string trimRight(std::string text)
{
    // Trailing NUL characters are removed along with blanks.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

// Without a `selected` callback, nothing counts as selected.
bool isSelected(const TableSource& source, std::int32_t i) { return source.selected && source.selected(i); }

const char* stressKindWord(const TableSource& source, std::int32_t i)
{
    // Type codes 2 and 12 give Bend, or Miter when the callback says so; 4 and 11 give Reducer;
    // every other code gives Pipe.
    switch (source.elements.Type(i)) {
    case 2:
    case 12: return source.mitred && source.mitred(i) ? "Miter" : "Bend";
    case 4:
    case 11: return "Reducer";
    default: return "Pipe";
    }
}

template <class Form> const Form* formAt(const std::vector<Form>& forms, std::int32_t form)
{
    // A negative or past-the-end form index gives null.
    return form >= 0 && static_cast<std::size_t>(form) < forms.size() ? &forms[form] : nullptr;
}

std::array<double, 3> translationAt(const VectorForm* form, std::int32_t i)
{
    const float* v = form ? form->At(i) : nullptr;
    // A missing form, or no value at the node, gives zeros, so the row still appears.
    return v ? std::array<double, 3>{v[0], v[1], v[2]} : std::array<double, 3>{0, 0, 0};
}

std::vector<TableColumn> nodeColumns(bool russian, std::initializer_list<const char*> headers, int width)
{
    // The first column is the left-aligned node label; each header becomes a right-aligned number
    // column of the given width.
    std::vector<TableColumn> columns{{pick(russian, "Nodes", "Узлы"), ColumnAlign::Left, 70}};
    for (const char* h : headers)
        columns.push_back({h, ColumnAlign::Right, width, true});
    return columns;
}

// The label as the table shows it (UTF-8), trailing blanks removed when asked.
std::string labelText(const ResultElementAccess& elements, std::int32_t i, bool trim)
{
    std::string raw(elements.Label(i));
    return ansiToUtf8(trim ? trimRight(raw) : raw);
}

std::string nodeCell(const ResultElementAccess& elements, std::int32_t i)
{
    char buffer[64];
    const std::string label = labelText(elements, i, true);
    // The label is right-aligned in nine characters after a blank; a longer label is not shortened
    // unless it passes the 64-byte buffer.
    std::snprintf(buffer, sizeof buffer, " %9s", label.c_str());
    return buffer;
}

double magnitude(const std::array<double, 3>& t) { return std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]); }

} // namespace

std::string TrimBlanks(const std::string& text)
{
    // Only spaces and tabs are trimmed; an all-blank text gives an empty one.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool TabHasForms(const PlantResults& results, TableTab tab)
{
    switch (tab) {
    case TabStress: return results.StressTableCount() > 0;
    case TabDisplacements: return results.Displacements().HasForms();
    case TabAccelerations: return results.Accelerations().HasForms();
    }
    return false;
}

TableTab EffectiveTab(const PlantResults& results, TableTab tab)
{
    // A stress tab without stress tables falls back to displacements, or else to accelerations,
    // even when those have no forms either.
    if (tab == TabStress && !TabHasForms(results, TabStress))
        return TabHasForms(results, TabDisplacements) ? TabDisplacements : TabAccelerations;
    return tab;
}

std::vector<FormListItem> FormList(const PlantResults& results, TableTab tab)
{
    std::vector<FormListItem> items;
    auto add = [&items](const std::string& name, std::int32_t value) {
        // An empty name is shown as "NO NAME"; a stress item's value is 1 when its table has a
        // warning.
        items.push_back({name.empty() ? std::string("NO NAME") : name.substr(0, kFormNameLimit), value});
    };
    switch (tab) {
    case TabStress:
        for (const StressTable& t : results.StressTables())
            add(t.title, t.warning ? 1 : 0);
        break;
    case TabDisplacements:
        if (results.Displacements().HasForms())
            for (const VectorForm& f : results.Displacements().forms)
                add(f.name, 0);
        break;
    case TabAccelerations:
        if (results.Accelerations().HasForms())
            for (const VectorForm& f : results.Accelerations().forms)
                add(f.name, 0);
        break;
    }
    return items;
}

bool PassesRatioFilter(double ratio, const TableFilters& filters)
{
    // With no filter every row passes. With both filters, either test is enough: a ratio of 0.95
    // passes nearThreshold but fails excessOnly alone.
    if (!filters.excessOnly && !filters.nearThreshold)
        return true;
    return (filters.nearThreshold && ratio > 0.9) || (filters.excessOnly && ratio >= 1.0);
}

TableContent BuildStressTable(const TableSource& source, std::int32_t form, int precisionLevel,
                              const TableFilters& filters, bool russian)
{
    const TableFormats& formats = TableFormatsFor(precisionLevel);
    const int p = std::clamp(precisionLevel, 0, kPrecisionLevels - 1);
    // Value column widths depend on language and precision: English gets 80 at levels 2 and 3 and
    // 60 below.
    const int valueWidth = russian ? (p > 1 ? 75 : 55) : (p > 1 ? 80 : 60);
    static const int ratioWidths[kPrecisionLevels] = {50, 60, 75, 95};

    TableContent table;
    table.columns = {
        {pick(russian, "Elements", "Элементы"), ColumnAlign::Left, russian ? 55 : 60},
        {pick(russian, "Node 1", "Узел 1"), ColumnAlign::Right, 65},
        {pick(russian, "Node 2", "Узел 2"), ColumnAlign::Right, 65},
        {pick(russian, "S begin", "В начале"), ColumnAlign::Right, valueWidth, true},
        {pick(russian, "S middle", "Посередине"), ColumnAlign::Right, valueWidth, true},
        {pick(russian, "S end", "На конце"), ColumnAlign::Right, valueWidth, true},
        {pick(russian, "S allow", "Допустимое"), ColumnAlign::Right, valueWidth, true},
        {"FS", ColumnAlign::Centre, ratioWidths[p], true},
    };
    const PlantResults& results = source.results;
    // An out-of-range form gives the headers with no rows.
    if (form < 0 || form >= results.StressTableCount())
        return table;

    const ResultElementAccess& elements = source.elements;
    const std::int32_t n = elements.Count();
    std::set<std::string> listedLabels;
    // Each element row also shows the next entry's label as its end node, so the last entry has no
    // row.
    for (std::int32_t i = 0; i + 1 < n; ++i) {
        if (filters.selectionOnly && !isSelected(source, i))
            continue;
        if (!isStressType(elements.Type(i)))
            continue;
        const StressRecord* r = results.ElementStresses().At(i, form);
        if (!r)
            continue;
        const StressRecord& s = *r;
        // Record slots are 0 begin, 2 middle, 1 end and 3 allowable; slots 4 to 6 replace them at
        // tees.
        double begin = s[0], middle = s[2], end = s[1], allow = s[3];
        // A tee at the start replaces begin and allowable, a tee at the end replaces end and
        // allowable, and any other nonzero code replaces both ends.
        switch (elements.TeeCode(i)) {
        case 0: break;
        case kTeeCodeStart:
            begin = s[4];
            allow = s[6];
            break;
        case kTeeCodeEnd:
            end = s[5];
            allow = s[6];
            break;
        default:
            begin = s[4];
            end = s[5];
            allow = s[6];
            break;
        }
        // The ratio is the largest of the three stresses over the allowable: 120, 80 and 90
        // against 150 give 0.8.
        const double ratio = std::max({begin, middle, end}) / allow;
        if (!PassesRatioFilter(ratio, filters))
            continue;
        TableRow row;
        row.item = i;
        row.cells = {stressKindWord(source, i),
                     labelText(elements, i, false),
                     labelText(elements, i + 1, false),
                     FormatNumber(formats.stress, begin),
                     FormatNumber(formats.stress, middle),
                     FormatNumber(formats.stress, end),
                     FormatNumber(formats.stress, allow),
                     FormatNumber(formats.ratio, ratio)};
        table.rows.push_back(std::move(row));
        // The collected labels later admit, under the selection filter, only tee rows whose label
        // belongs to a listed element.
        if (filters.selectionOnly)
            listedLabels.insert(std::string(elements.Label(i)));
    }

    const auto& tees = results.TeeNodes();
    if (tees.empty())
        return table;
    // A separator row with one empty cell per column goes before the tee rows whenever tees exist,
    // even if no tee passes the filters.
    table.rows.push_back({kSeparatorItem, std::vector<std::string>(table.columns.size())});
    for (const TeeNodeRecord& tee : tees) {
        // Tees with no stress for this form get no row.
        if (static_cast<std::size_t>(form) >= tee.stresses.size() || !tee.stresses[form])
            continue;
        const TeeStress& t = *tee.stresses[form];
        const double ratio = static_cast<double>(t.stress) / t.allowable;
        if (!PassesRatioFilter(ratio, filters))
            continue;
        if (filters.selectionOnly && !listedLabels.count(tee.label))
            continue;
        TableRow row;
        row.item = kTeeItem;
        row.cells = {"Tee",
                     tee.labelText,
                     "",
                     "",
                     FormatNumber(kTeeStressFormat, t.stress),
                     "",
                     FormatNumber(kTeeAllowableFormat, t.allowable),
                     FormatNumber(kTeeRatioFormat, ratio)};
        table.rows.push_back(std::move(row));
    }
    return table;
}

TableContent BuildDisplacementTable(const TableSource& source, std::int32_t form, int precisionLevel,
                                    bool selectionOnly, bool russian)
{
    TableContent table;
    table.columns = nodeColumns(russian, {"dX", "dY", "dZ", "Rx", "Ry", "Rz"}, 65);
    const PlantResults& results = source.results;
    const VectorForm* displ = results.Displacements().HasForms() ? formAt(results.Displacements().forms, form) : nullptr;
    if (!displ)
        return table;
    const char* format = TableFormatsFor(precisionLevel).displacement;
    const ResultElementAccess& elements = source.elements;
    const RotationBlocks& rotations = results.DisplacementRotations();
    // Node rows start at entry 1 and carry item i - 1; entry 0 gets no row.
    for (std::int32_t i = 1, n = elements.Count(); i < n; ++i) {
        if (selectionOnly && !isSelected(source, i))
            continue;
        const auto t = translationAt(displ, i);
        // The element that starts at the node, else the one that ends there.
        std::array<double, 3> r{0, 0, 0};
        // An entry of type 0 takes no rotation of its own: it uses the end rotation of the
        // previous entry's record, or zeros when there is none.
        const RotationRecord* starting = elements.Type(i) != 0 ? rotations.At(i, form) : nullptr;
        if (starting)
            r = {starting->start[0], starting->start[1], starting->start[2]};
        else if (const RotationRecord* ending = rotations.At(i - 1, form))
            r = {ending->end[0], ending->end[1], ending->end[2]};
        TableRow row;
        row.item = i - 1;
        row.cells.push_back(nodeCell(elements, i));
        for (double v : t)
            row.cells.push_back(FormatNumber(format, v));
        for (double v : r)
            row.cells.push_back(FormatNumber(format, v * kDegreesPerRadian));
        table.rows.push_back(std::move(row));
        // The largest translation length among listed rows is kept for RowIsHot.
        table.maxMagnitude = std::max(table.maxMagnitude, static_cast<float>(magnitude(t)));
    }
    return table;
}

TableContent BuildAccelerationTable(const TableSource& source, std::int32_t form, int precisionLevel,
                                    bool selectionOnly, bool russian)
{
    TableContent table;
    table.columns = nodeColumns(russian, {"Ax", "Ay", "Az"}, 105);
    const PlantResults& results = source.results;
    const VectorForm* accel = results.Accelerations().HasForms() ? formAt(results.Accelerations().forms, form) : nullptr;
    if (!accel)
        return table;
    // Accelerations use the displacement number format.
    const char* format = TableFormatsFor(precisionLevel).displacement;
    const ResultElementAccess& elements = source.elements;
    for (std::int32_t i = 1, n = elements.Count(); i < n; ++i) {
        if (selectionOnly && !isSelected(source, i))
            continue;
        const auto a = translationAt(accel, i);
        TableRow row;
        row.item = i - 1;
        row.cells.push_back(nodeCell(elements, i));
        for (double v : a)
            row.cells.push_back(FormatNumber(format, v));
        table.rows.push_back(std::move(row));
        table.maxMagnitude = std::max(table.maxMagnitude, static_cast<float>(magnitude(a)));
    }
    // Every row goes in at the top: the last node comes first.
    std::reverse(table.rows.begin(), table.rows.end());
    return table;
}

bool RowIsHot(const TableContent& table, TableTab tab, const TableRow& row)
{
    auto number = [&row](std::size_t column) {
        // Read back in the C locale, as FormatNumber wrote it.
        double v = 0.0;
        if (column < row.cells.size()) {
            const std::string& cell = row.cells[column];
            // Leading blanks are skipped because from_chars does not accept them; a cell that does
            // not parse reads as 0.
            const char* first = cell.data() + std::min(cell.find_first_not_of(' '), cell.size());
            std::from_chars(first, cell.data() + cell.size(), v);
        }
        return v;
    };
    if (tab == TabStress)
        return number(7) >= 1.0;
    const double m = magnitude({number(1), number(2), number(3)});
    // A node row is hot within 0.05 of the largest length, computed from the rounded cell text:
    // with a maximum of 2.00, a row of 1.96 is hot.
    return m >= table.maxMagnitude - 0.05;
}

ModelSelection SelectionForRow(const ResultElementAccess& elements, TableTab tab, const TableRow& row)
{
    ModelSelection selection;
    const std::int32_t n = elements.Count();
    const std::int32_t v = row.item;
    if (v == kTeeItem) {
        // A tee row selects, by trimmed label, every entry carrying the tee's name.
        const std::string name = row.cells.size() > 1 ? TrimBlanks(row.cells[1]) : std::string();
        for (std::int32_t i = 0; i < n; ++i) {
            if (labelText(elements, i, true) != name)
                continue;
            // An entry of type 0 selects the entry before it instead of itself.
            if (elements.Type(i) == 0) {
                if (i > 0)
                    selection.Add(i - 1);
                continue;
            }
            selection.Add(i);
            const std::int32_t code = elements.TeeCode(i);
            // A tee at the start also adds the previous entry; a tee at the end also adds the next
            // one when that entry's type is not 0.
            if (code == kTeeCodeStart && i > 0)
                selection.Add(i - 1);
            else if (code == kTeeCodeEnd && i + 1 < n && elements.Type(i + 1) != 0)
                selection.Add(i + 1);
        }
        selection.name = name;
        return selection;
    }
    // Only items from -1 to n - 2 map to an entry; others give an empty selection.
    if (v + 1 < 0 || v + 1 > n - 1)
        return selection;
    // A stress row selects its element; a node row selects entry item + 1, the node it shows, with
    // kind 1.
    if (tab == TabStress) {
        selection.Add(v);
    } else {
        selection.kind = 1;
        selection.Add(v + 1);
    }
    return selection;
}

std::string SpreadsheetCell(const TableContent& table, std::size_t column, const std::string& cell)
{
    // Number columns are copied as they stand.
    if (column < table.columns.size() && table.columns[column].numbers)
        return cell;
    // Past the blanks: a spreadsheet may trim them on import.
    const std::size_t first = cell.find_first_not_of(' ');
    // A text cell whose first non-blank character is =, +, -, @, a tab or a carriage return gets a
    // leading apostrophe so a spreadsheet keeps it as text: "-A1" becomes "'-A1".
    if (first == std::string::npos || std::string_view("=+-@\t\r").find(cell[first]) == std::string_view::npos)
        return cell;
    return "'" + cell;
}

std::string ClipboardText(const TableContent& table, const std::vector<int>& rows)
{
    std::string text;
    for (int r : rows) {
        // Out-of-range row indices are skipped; rows come in the order given, and a repeated index
        // is copied twice.
        if (r < 0 || static_cast<std::size_t>(r) >= table.rows.size())
            continue;
        const auto& cells = table.rows[r].cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0)
                text += '\t';
            std::string cell = SpreadsheetCell(table, c, cells[c]);
            // Tabs and line breaks inside a cell become blanks so they cannot break the tab and
            // CRLF layout.
            std::replace_if(cell.begin(), cell.end(), [](char ch) { return ch == '\t' || ch == '\r' || ch == '\n'; },
                            ' ');
            text += cell;
        }
        text += "\r\n";
    }
    return text;
}

int FindRow(const TableContent& table, TableTab tab, const std::string& text, int from)
{
    const int count = static_cast<int>(table.rows.size());
    if (count == 0)
        return -1;
    // Matching compares the trimmed search text with trimmed cells exactly.
    const std::string wanted = TrimBlanks(text);
    auto matches = [&](int r) {
        const auto& cells = table.rows[r].cells;
        auto cellIs = [&](std::size_t c) { return c < cells.size() && TrimBlanks(cells[c]) == wanted; };
        // On the stress tab either node column may match; on the node tabs, the node column.
        if (tab == TabStress)
            return cellIs(1) || cellIs(2);
        return cellIs(0);
    };
    // The search runs from `from` to the end, then wraps to the top: with 5 rows and from 3, it
    // tries rows 3 and 4, then 0 to 2. A negative `from` searches from the top.
    const int start = std::clamp(from, 0, count);
    for (int r = start; r < count; ++r)
        if (matches(r))
            return r;
    for (int r = 0; r < start; ++r)
        if (matches(r))
            return r;
    return -1;
}

} // namespace tv
