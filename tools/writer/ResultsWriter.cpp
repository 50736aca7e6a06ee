/*
 * Builds section bodies for the results part of the file, such as load cases, labels, the element
 * list, displacement forms, stresses and breaks. Each function returns a ByteWriter for
 * ResultsFileWriter::section to frame. Several of the bodies end with the same names block, a byte
 * length followed by zero-terminated names.
 */
#include "tools/writer/ResultsWriter.h"

namespace tvw::results {

// Example: load case 12 gives the tag "LC12".
std::string loadCaseTag(int number) { return "LC" + std::to_string(number); }

ResultsFileWriter& beginLoadCase(ResultsFileWriter& w, int number)
{
    // The load case section has an empty body, so its framed length is 0.
    return w.section(loadCaseTag(number), ByteWriter());
}

ByteWriter namesBlock(const std::vector<std::string>& names)
{
    ByteWriter text;
    for (const auto& n : names)
        text.text(n).zeros(1);
    ByteWriter b;
    // The length counts bytes, including each terminating zero, not the number of names.
    b.i32(static_cast<std::int32_t>(text.size())).bytes(text);
    return b;
}

ByteWriter reslBody(const std::vector<LoadCaseEntry>& cases)
{
    ByteWriter b;
    // The body opens with an empty counted text, then the case count and a zero.
    b.countedText("");
    b.i32(static_cast<std::int32_t>(cases.size())).i32(0);
    std::vector<std::string> names;
    for (const auto& c : cases) {
        // Each case adds a zero followed by its flag. The names follow in the same order.
        b.i32(0).i32(c.flag);
        names.push_back(c.name);
    }
    b.bytes(namesBlock(names));
    return b;
}

ByteWriter nlabBody(const std::vector<std::string>& labels, std::int32_t width)
{
    ByteWriter b;
    b.i32(static_cast<std::int32_t>(labels.size())).i32(width);
    for (const auto& l : labels)
        b.fixedText(l, static_cast<std::size_t>(width));
    return b;
}

ByteWriter brchBody(std::int32_t branchCount, const std::vector<BranchEntry>& entries, std::int32_t recordSize)
{
    ByteWriter b;
    b.i32(branchCount).i32(static_cast<std::int32_t>(entries.size()));
    std::int32_t start = 1;
    // Writes branchCount+1 numbers, 1 through branchCount+1, whatever the entries contain.
    for (std::int32_t i = 0; i <= branchCount; ++i)
        b.i32(start++);
    b.i32(recordSize);
    for (const auto& e : entries) {
        b.i32(e.node).i32(e.code).i32(e.third).i32(e.system);
        // The four integers take 16 bytes, and any larger recordSize is filled out with zero
        // bytes.
        if (recordSize > 16)
            b.zeros(static_cast<std::size_t>(recordSize - 16));
    }
    b.i32(0);
    return b;
}

namespace {

ByteWriter displacementBody(const DisplacementForms& f)
{
    ByteWriter b;
    const auto n = static_cast<std::int32_t>(f.namePieces.size());
    // Writes the piece count, the item count and a zero, and then a zero and a piece for each name
    // piece.
    b.i32(n).i32(f.itemCount).i32(0);
    for (std::int32_t piece : f.namePieces)
        b.i32(0).i32(piece);
    b.i32(0);
    for (float v : f.values)
        b.f32(v);
    b.bytes(namesBlock(f.names));
    return b;
}

} // namespace

// DSPL and ACCE share one layout.
ByteWriter dsplBody(const DisplacementForms& forms) { return displacementBody(forms); }
ByteWriter acceBody(const DisplacementForms& forms) { return displacementBody(forms); }

ByteWriter vectorFormsBody(std::int32_t formCount, std::int32_t itemCount, const std::vector<float>& values,
                           const std::vector<std::string>& names)
{
    ByteWriter b;
    b.i32(formCount).i32(itemCount);
    for (float v : values)
        b.f32(v);
    b.bytes(namesBlock(names));
    return b;
}

ByteWriter strsBody(const StressTableData& t)
{
    ByteWriter b;
    const std::vector<StressValues>* kinds[] = {&t.pipes, &t.bends, &t.reducers, &t.tees};
    // All four table sizes come first. Then each table follows, led by a zero, with its values
    // written row by row.
    for (const auto* k : kinds)
        b.i32(static_cast<std::int32_t>(k->size()));
    for (const auto* k : kinds) {
        b.i32(0);
        for (const auto& r : *k)
            for (float v : r)
                b.f32(v);
    }
    b.countedText(t.title);
    return b;
}

ByteWriter helbBody(const std::vector<BreakItem>& items, const std::vector<std::string>& names,
                    const std::string& title)
{
    ByteWriter b;
    b.i32(static_cast<std::int32_t>(items.size()));
    for (const auto& i : items)
        b.i32(i.node).i32(i.kind).i32(i.namePiece);
    b.bytes(namesBlock(names));
    b.countedText(title);
    return b;
}

} // namespace tvw::results
