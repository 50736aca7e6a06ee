#pragma once
// A results table as CSV text: a header row of the column titles, then one
// record per row, fields quoted where they must be, CR LF after each record.

#include "model/tables/ResultTableRows.h"

#include <iosfwd>
#include <string>

namespace tv {

// One field: quoted, with its quotes doubled, when it holds a comma, a quote,
// a CR or an LF; as it is otherwise.
std::string csvField(const std::string& text);
// The table's header and rows. The cells lose the blanks the table pads its
// numbers with, and text cells that a spreadsheet would take for a formula get
// a leading apostrophe (SpreadsheetCell); separator rows, which show no entry,
// are left out.
void writeTableCsv(const TableContent& table, std::ostream& out);

} // namespace tv
