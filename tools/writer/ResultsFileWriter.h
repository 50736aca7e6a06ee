#pragma once
// Writes results files byte by byte: the magic and header, then framed sections.
// Tests use the length override and raw bytes to make damaged files on purpose.

#include "tools/writer/ByteWriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvw {

class ResultsFileWriter {
public:
    // Writes "kTraxBin" and the two header integers.
    explicit ResultsFileWriter(std::int32_t header1 = 1, std::int32_t header2 = 0);

    // Appends a section: 8 tag bytes (the tag padded with spaces), the body
    // length (the body's size unless `declaredLength` is given) and the body.
    ResultsFileWriter& section(std::string_view tag, const ByteWriter& body,
                               std::optional<std::int32_t> declaredLength = std::nullopt);
    // Same, with the 8 tag bytes given exactly.
    ResultsFileWriter& sectionRawTag(const char tag[8], const ByteWriter& body,
                                     std::optional<std::int32_t> declaredLength = std::nullopt);
    // Appends bytes with no framing.
    ResultsFileWriter& raw(const ByteWriter& bytes);

    const std::vector<std::uint8_t>& bytes() const { return out_.data(); }
    // Writes the file; returns false when it cannot be written.
    bool save(const std::string& path) const;

private:
    ByteWriter out_;
};

// Section bodies of the container.
ByteWriter headBody(std::int32_t systemCount, const std::vector<std::string>& systemNames);

} // namespace tvw
