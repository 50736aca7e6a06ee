#pragma once
// Readers of the result sections and of the forms pass's own copies of the node
// labels and the element list. Each reads one section body by its structure into
// a raw record; texts stay in the file's 8-bit code page here.

#include "process/LargeBlocks.h"
#include "resultsfile/SectionBody.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// Texts separated by NULs; piece 0 is the text before the first NUL.
class NamePieces {
public:
    NamePieces() = default;
    explicit NamePieces(std::string bytes);
    // Null when the piece does not exist.
    std::optional<std::string_view> piece(std::int64_t index) const;
    std::size_t count() const { return starts_.size(); }

private:
    std::string bytes_;
    std::vector<std::size_t> starts_;
};

// The forms pass's copy of NLAB. A label is the 8 bytes at node x 8, cut at the
// first NUL, whatever width the section gives.
struct FormsLabels {
    bool read = false;
    std::string table;
    std::optional<std::string_view> label(std::int64_t node) const;
};

// The forms pass's copy of BRCH: the node (0-based, -1 for none) of every entry.
// Entry j's node is the result item of element position j.
struct FormsBranchList {
    bool read = false;
    std::vector<std::int32_t> nodes;
    std::int32_t node(std::int64_t position) const
    {
        return position >= 0 && static_cast<std::size_t>(position) < nodes.size() ? nodes[position] : -1;
    }
};

// FREQ, THA (three values per item) and CFRE (six values per item).
struct VectorFormsSection {
    std::int32_t formCount = 0;
    std::int32_t itemCount = 0;
    int valuesPerItem = 3;
    LargeVector<float> values;
    NamePieces names;
    // Null for an item outside the section.
    const float* item(std::int32_t form, std::int32_t node) const;
};

// DSPL (six values per item: translation and rotation) and ACCE (three).
struct DisplacementSection {
    std::int32_t formCount = 0;
    std::int32_t itemCount = 0;
    int valuesPerItem = 6;
    std::vector<std::int32_t> namePieces;  // per form, 0-based
    LargeVector<float> values;
    NamePieces names;
    const float* item(std::int32_t form, std::int32_t node) const;
};

// STRS: pipe, bend, reducer and tee records of four float32 each, and the title.
struct StressSection {
    enum Kind { Pipe = 0, Bend = 1, Reducer = 2, Tee = 3 };
    std::array<LargeVector<std::array<float, 4>>, 4> records;
    std::string title;
};

// HELB: the items with the labels of their nodes as the labels read so far give
// them (none when the node has no label or no labels were read yet).
struct HelbSectionItem {
    std::int32_t node = -1;       // 0-based
    std::int32_t kind = 0;
    std::int32_t namePiece = -1;  // 0-based
    std::optional<std::string> label;
};

struct HelbSection {
    std::vector<HelbSectionItem> items;
    NamePieces names;
    std::string title;
};

void readFormsNLAB(SectionBody& body, FormsLabels& labels);
void readFormsBRCH(SectionBody& body, FormsBranchList& branches);
// The listed load cases as UTF-8 texts "%d.  %s".
std::vector<std::string> readRESL(SectionBody& body);
VectorFormsSection readVectorForms(SectionBody& body, int valuesPerItem);
DisplacementSection readDisplacementForms(SectionBody& body, int valuesPerItem);
StressSection readStressSection(SectionBody& body);
HelbSection readHelbSection(SectionBody& body, const FormsLabels& labels);

} // namespace tv
