#pragma once
// Helpers for the geometry section tests: run the model pass over written
// sections, and describe the geometry tables as text so two reads can be compared.

#include "resultsfile/ModelSections.h"
#include "tools/writer/ResultsFileWriter.h"

#include <string>
#include <vector>

namespace tvtest {

// Runs the model pass over the sections after the 16-byte header.
tv::ModelPassResult runModelPass(const std::vector<std::uint8_t>& bytes, BinFileTables& tables);

// Every field of the geometry tables, one line per table, for comparisons.
std::string describeGeometry(const GeometryTables& g);

// Splits a file into its header and its framed sections (tag, length and body each).
struct SplitFile {
    std::vector<std::uint8_t> header;
    std::vector<std::vector<std::uint8_t>> sections;
};
SplitFile splitSections(const std::vector<std::uint8_t>& bytes);

} // namespace tvtest
