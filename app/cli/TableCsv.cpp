#include "app/cli/TableCsv.h"

#include <ostream>
#include <vector>

namespace tv {

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void writeTableCsv(const TableContent& table, std::ostream& out)
{
    auto record = [&out](const auto& fields, auto text) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out << ',';
            out << csvField(text(i, TrimBlanks(fields[i])));
        }
        out << "\r\n";
    };
    // The headers are the program's own texts; the cells may hold node labels
    // from the file, which SpreadsheetCell keeps from being taken as formulas.
    std::vector<std::string> headers;
    for (const TableColumn& c : table.columns)
        headers.push_back(c.header);
    record(headers, [](std::size_t, std::string header) { return header; });
    for (const TableRow& row : table.rows) {
        if (row.item == kSeparatorItem)
            continue;
        record(row.cells, [&table](std::size_t column, const std::string& cell) {
            return SpreadsheetCell(table, column, cell);
        });
    }
}

} // namespace tv
