#include "app/cli/TableCsv.h"

#include <ostream>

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
        bool first = true;
        for (const auto& f : fields) {
            if (!first)
                out << ',';
            first = false;
            out << csvField(TrimBlanks(text(f)));
        }
        out << "\r\n";
    };
    record(table.columns, [](const TableColumn& c) { return c.header; });
    for (const TableRow& row : table.rows) {
        if (row.item == kSeparatorItem)
            continue;
        record(row.cells, [](const std::string& cell) { return cell; });
    }
}

} // namespace tv
