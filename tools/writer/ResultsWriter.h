#pragma once
// Section bodies of the result sections, and of the node labels and the element
// list in the form the forms pass reads them. Counts are taken from the data
// given; damaged sections are made with ByteWriter directly.

#include "tools/writer/ResultsFileWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvw::results {

// The tag of a load-case block, "LC" and the number; its section has no body.
std::string loadCaseTag(int number);
ResultsFileWriter& beginLoadCase(ResultsFileWriter& w, int number);

// Texts separated by NULs (each one ended by a NUL) as a counted text.
ByteWriter namesBlock(const std::vector<std::string>& names);

struct LoadCaseEntry {
    std::string name;
    std::int32_t flag = 0;  // listed only when 0
};
ByteWriter reslBody(const std::vector<LoadCaseEntry>& cases);

// Labels of `width` bytes each.
ByteWriter nlabBody(const std::vector<std::string>& labels, std::int32_t width = 8);

// One BRCH entry: node (1-based), element code (1-based, 0 starts a branch),
// third value, piping system (1-based).
struct BranchEntry {
    std::int32_t node = 0;
    std::int32_t code = 0;
    std::int32_t third = 0;
    std::int32_t system = 1;
};
ByteWriter brchBody(std::int32_t branchCount, const std::vector<BranchEntry>& entries, std::int32_t recordSize = 16);

// Forms with `valuesPerItem` float32 per item (DSPL: 6, ACCE: 3): values holds
// forms x items x valuesPerItem numbers, form by form.
struct DisplacementForms {
    std::int32_t itemCount = 0;
    std::vector<std::int32_t> namePieces;  // per form, 0-based
    std::vector<float> values;
    std::vector<std::string> names;
};
ByteWriter dsplBody(const DisplacementForms& forms);
ByteWriter acceBody(const DisplacementForms& forms);

// FREQ, THA (3 values per item) and CFRE (6): forms x items x values numbers.
ByteWriter vectorFormsBody(std::int32_t formCount, std::int32_t itemCount, const std::vector<float>& values,
                           const std::vector<std::string>& names);

using StressValues = std::array<float, 4>;
struct StressTableData {
    std::vector<StressValues> pipes, bends, reducers, tees;
    std::string title;
};
ByteWriter strsBody(const StressTableData& table);

struct BreakItem {
    std::int32_t node = 1;  // 1-based
    std::int32_t kind = 2;
    std::int32_t namePiece = 1;  // 1-based
};
ByteWriter helbBody(const std::vector<BreakItem>& items, const std::vector<std::string>& names,
                    const std::string& title);

} // namespace tvw::results
