/*
 * Reads the forms pass's copies of the node labels and element list, and its result sections, from
 * a SectionBody into plain records. Each reader takes its counts from the body and bounds them
 * with requireRecords before allocating, then bulk-reads int32 or float32 arrays and counted texts
 * in file order. NamePieces indexes a NUL-separated text by each piece's start offset, and the
 * item() methods find one item's values in a form-major float array. readHelbSection gets labels
 * only when readFormsNLAB has already filled the FormsLabels it is given.
 */
#include "resultsfile/ResultSections.h"

#include "resultsfile/TextCodec.h"

#include <cstdio>

namespace tv {
namespace {

// 1-based index from the file to 0-based; 0 and anything below become -1.
std::int32_t fileIndex(std::int32_t v) { return v > 0 ? v - 1 : -1; }

// Reads `count` float32 values in one piece. The caller has checked the count.
LargeVector<float> readFloats(SectionBody& body, std::int64_t count)
{
    LargeVector<float> v(static_cast<std::size_t>(count));
    if (count > 0)
        body.read(v.data(), v.size() * sizeof(float));
    return v;
}

// Checks that forms x items records of `bytes` each fit in the rest of the file.
void requireFormItems(SectionBody& body, std::int32_t forms, std::int32_t items, std::int64_t bytes)
{
    // A form without items still costs a value array per element position, so the
    // form count is bounded by the file even when the item count is 0.
    body.requireRecords(forms, items > 0 ? bytes : 1);
    // With 0 bytes per record this check only rejects a negative count; when forms is 0 no item
    // values are read, so the item count needs no other bound.
    body.requireRecords(items, forms > 0 ? bytes : 0);
    // The product is taken in 64 bits: 100000 forms by 100000 items is 10^10 records, more than an
    // int32 holds.
    body.requireRecords(static_cast<std::int64_t>(forms) * items, bytes);
}

// Values are form-major with perItem floats per item: with 3 items of 3 values, form 1 node 2
// starts at (1 x 3 + 2) x 3 = 15.
const float* itemOf(const LargeVector<float>& values, std::int32_t forms, std::int32_t items, int perItem,
                    std::int32_t form, std::int32_t node)
{
    if (form < 0 || form >= forms || node < 0 || node >= items)
        return nullptr;
    std::size_t at = (static_cast<std::size_t>(form) * items + node) * perItem;
    if (at + perItem > values.size())
        return nullptr;
    return values.data() + at;
}

} // namespace

NamePieces::NamePieces(std::string bytes) : bytes_(std::move(bytes))
{
    // Piece 0 starts at offset 0, and a NUL that is the last byte opens no piece, so the bytes A B
    // NUL C NUL give starts 0 and 3 and a count of 2; an empty text has no pieces.
    starts_.push_back(0);
    for (std::size_t i = 0; i < bytes_.size(); ++i)
        if (bytes_[i] == '\0' && i + 1 < bytes_.size())
            starts_.push_back(i + 1);
    if (bytes_.empty())
        starts_.clear();
}

std::optional<std::string_view> NamePieces::piece(std::int64_t index) const
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= starts_.size())
        return std::nullopt;
    std::size_t start = starts_[static_cast<std::size_t>(index)];
    return fixedText(bytes_.data() + start, bytes_.size() - start);
}

std::optional<std::string_view> FormsLabels::label(std::int64_t node) const
{
    // The bound admits a last partial slot: a 20-byte table allows nodes 0 to 2, node 2 getting
    // width 20 - 16 = 4, while the check below refuses node 2 of a 16-byte table.
    if (!read || node < 0 || node >= static_cast<std::int64_t>(table.size() / 8 + 1))
        return std::nullopt;
    std::size_t at = static_cast<std::size_t>(node) * 8;
    if (at >= table.size())
        return std::nullopt;
    std::size_t width = table.size() - at < 8 ? table.size() - at : 8;
    return fixedText(table.data() + at, width);
}

const float* VectorFormsSection::item(std::int32_t form, std::int32_t node) const
{
    return itemOf(values, formCount, itemCount, valuesPerItem, form, node);
}

const float* DisplacementSection::item(std::int32_t form, std::int32_t node) const
{
    return itemOf(values, formCount, itemCount, valuesPerItem, form, node);
}

void readFormsNLAB(SectionBody& body, FormsLabels& labels)
{
    std::int32_t count = body.readInt32();
    std::int32_t width = body.readInt32();
    // Rejected here because requireRecords skips its size check when the per-record size is 0 or
    // less.
    if (width < 0)
        throw FileError("negative label width");
    body.requireRecords(count, width);
    // The table keeps the section's width; label() still reads it as 8-byte slots.
    std::string table(static_cast<std::size_t>(count) * static_cast<std::size_t>(width), '\0');
    if (!table.empty())
        body.read(table.data(), table.size());
    labels.table = std::move(table);
    labels.read = true;
}

void readFormsBRCH(SectionBody& body, FormsBranchList& branches)
{
    std::int32_t b = body.readInt32();
    std::int32_t e = body.readInt32();
    // Counted in 64 bits so b at the int32 maximum cannot wrap; b of -1 means no values, and
    // anything smaller is a negative count.
    body.requireRecords(static_cast<std::int64_t>(b) + 1, 4);
    for (std::int64_t i = 0; i <= b; ++i)
        body.readInt32();
    body.readInt32();  // record size: the records are read as 16 bytes whatever it says
    body.requireRecords(e, 16);
    std::vector<std::int32_t> raw(static_cast<std::size_t>(e) * 4);
    if (!raw.empty())
        body.read(raw.data(), raw.size() * 4);
    std::vector<std::int32_t> nodes(static_cast<std::size_t>(e));
    // Only the first int32 of each 16-byte entry, its 1-based node, is kept; 0 or a negative value
    // becomes -1.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = fileIndex(raw[i * 4]);
    std::int32_t x = body.readInt32();
    body.requireRecords(x, 4);
    for (std::int32_t i = 0; i < x; ++i)
        body.readInt32();
    branches.nodes = std::move(nodes);
    branches.read = true;
}

std::vector<std::string> readRESL(SectionBody& body)
{
    // Layout: a dropped leading text, the entry count m, an unused int32, m pairs of int32, then
    // the NUL-separated names.
    body.readCountedText();
    std::int32_t m = body.readInt32();
    body.readInt32();
    body.requireRecords(m, 8);
    std::vector<std::int32_t> entries(static_cast<std::size_t>(m) * 2);
    if (!entries.empty())
        body.read(entries.data(), entries.size() * 4);
    NamePieces names(body.readCountedText());

    std::vector<std::string> list;
    for (std::int32_t i = 0; i < m; ++i) {
        // Entries with a nonzero second value are left out, but numbers keep each entry's position
        // among all m: flags 0, 5, 0 give only entries 1 and 3.
        if (entries[static_cast<std::size_t>(i) * 2 + 1] != 0)
            continue;
        std::string name = ansiToUtf8(names.piece(i).value_or(std::string_view()));
        char number[16];
        std::snprintf(number, sizeof number, "%d.  ", i + 1);
        list.push_back(number + name);
    }
    return list;
}

VectorFormsSection readVectorForms(SectionBody& body, int valuesPerItem)
{
    VectorFormsSection s;
    s.valuesPerItem = valuesPerItem;
    s.formCount = body.readInt32();
    s.itemCount = body.readInt32();
    // Each value costs 4 bytes, so the whole float array is known to fit before readFloats
    // allocates it.
    requireFormItems(body, s.formCount, s.itemCount, 4 * valuesPerItem);
    s.values = readFloats(body, static_cast<std::int64_t>(s.formCount) * s.itemCount * valuesPerItem);
    s.names = NamePieces(body.readCountedText());
    return s;
}

DisplacementSection readDisplacementForms(SectionBody& body, int valuesPerItem)
{
    DisplacementSection s;
    s.valuesPerItem = valuesPerItem;
    s.formCount = body.readInt32();
    s.itemCount = body.readInt32();
    body.readInt32();
    body.requireRecords(s.formCount, 8);
    std::vector<std::int32_t> entries(static_cast<std::size_t>(s.formCount) * 2);
    if (!entries.empty())
        body.read(entries.data(), entries.size() * 4);
    s.namePieces.resize(static_cast<std::size_t>(s.formCount));
    for (std::size_t i = 0; i < s.namePieces.size(); ++i)
        s.namePieces[i] = entries[i * 2 + 1];
    body.readInt32();
    requireFormItems(body, s.formCount, s.itemCount, 4 * valuesPerItem);
    s.values = readFloats(body, static_cast<std::int64_t>(s.formCount) * s.itemCount * valuesPerItem);
    s.names = NamePieces(body.readCountedText());
    return s;
}

StressSection readStressSection(SectionBody& body)
{
    StressSection s;
    std::int32_t counts[4];
    for (auto& c : counts)
        c = body.readInt32();
    // All four counts come first; each kind's 16-byte records follow after one unused int32.
    for (int kind = 0; kind < 4; ++kind) {
        body.readInt32();
        body.requireRecords(counts[kind], 16);
        auto& records = s.records[kind];
        records.resize(static_cast<std::size_t>(counts[kind]));
        if (!records.empty())
            body.read(records.data(), records.size() * 16);
    }
    s.title = body.readCountedText();
    return s;
}

HelbSection readHelbSection(SectionBody& body, const FormsLabels& labels)
{
    HelbSection s;
    std::int32_t n = body.readInt32();
    body.requireRecords(n, 12);
    std::vector<std::int32_t> raw(static_cast<std::size_t>(n) * 3);
    if (!raw.empty())
        body.read(raw.data(), raw.size() * 4);
    s.items.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < s.items.size(); ++i) {
        HelbSectionItem& item = s.items[i];
        // Each 12-byte triple is node, kind and name piece; node and piece become 0-based, 0
        // giving -1.
        item.node = fileIndex(raw[i * 3]);
        item.kind = raw[i * 3 + 1];
        item.namePiece = fileIndex(raw[i * 3 + 2]);
        // No label when NLAB was not read yet, the node is -1, or it lies past the table.
        if (auto l = labels.label(item.node))
            item.label = std::string(*l);
    }
    s.names = NamePieces(body.readCountedText());
    s.title = body.readCountedText();
    return s;
}

} // namespace tv
