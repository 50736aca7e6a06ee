#pragma once
// The forms pass: one scan of the results file for the results of one load case.
// It reads the load-case list and its own copies of NLAB and BRCH wherever they
// are, and inside the block of the requested load case (from its "LC" tag to the
// next one) the result sections. DSPL, ACCE and STRS sections are only located
// here; their bodies are read afterwards, in file order, from where they were found.

#include "resultsfile/BinFile.h"
#include "resultsfile/ResultSections.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv {

// Where a section body starts and how long it says it is.
struct SectionPlace {
    std::int64_t offset = 0;
    std::int32_t length = 0;
};

struct FormsPassResult {
    bool blockFound = false;  // an "LC" tag with the requested number was met
    std::vector<std::string> loadCases;
    FormsLabels labels;
    FormsBranchList branches;
    std::vector<SectionPlace> displacements;  // "DSPL" in the block, in file order
    std::vector<SectionPlace> accelerations;  // "ACCE"
    std::vector<SectionPlace> stresses;       // "STRS"
    std::optional<VectorFormsSection> eigen;        // "FREQ": the last one of the block
    std::optional<VectorFormsSection> complex;      // "CFRE"
    std::optional<VectorFormsSection> timeHistory;  // "THA"
    std::vector<HelbSection> breaks;                // "HELB", in file order
};

// The section tags the forms pass knows, by their significant prefixes.
enum class FormsTag { Other, LoadCase, Branches, Displacements, Accelerations, Stresses,
                      Eigen, Complex, TimeHistory, Break, Labels, LoadCaseList };
FormsTag classifyFormsTag(const char tag[8]);
// The number after "LC" in a load-case tag, read as a decimal like atoi does.
std::int64_t loadCaseNumber(const char tag[8]);

// Scans the whole file (after its 16-byte header). Throws FileError for a damaged
// count; std::bad_alloc may escape for a count the memory cannot hold.
FormsPassResult scanForms(BinFile& file, std::int32_t loadCase);

// Reads the located sections (in the order given) by their structure.
std::vector<DisplacementSection> readDisplacementSections(BinFile& file, const std::vector<SectionPlace>& places,
                                                          int valuesPerItem);
std::vector<StressSection> readStressSections(BinFile& file, const std::vector<SectionPlace>& places);

} // namespace tv
