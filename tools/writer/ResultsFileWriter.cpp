/*
 * Produces the framed byte layout of a results file. The constructor writes the magic text and two
 * header integers. Each section call then appends an 8-byte tag, a length and a body. save writes
 * the bytes built so far to a file.
 */
#include "tools/writer/ResultsFileWriter.h"

#include <cstdio>

namespace tvw {

ResultsFileWriter::ResultsFileWriter(std::int32_t header1, std::int32_t header2)
{
    out_.text("kTraxBin").i32(header1).i32(header2);
}

ResultsFileWriter& ResultsFileWriter::section(std::string_view tag, const ByteWriter& body,
                                              std::optional<std::int32_t> declaredLength)
{
    char t[8];
    // A shorter tag is padded with spaces to 8 bytes, and a longer one is cut to its first 8
    // characters.
    for (std::size_t i = 0; i < 8; ++i)
        t[i] = i < tag.size() ? tag[i] : ' ';
    return sectionRawTag(t, body, declaredLength);
}

ResultsFileWriter& ResultsFileWriter::sectionRawTag(const char tag[8], const ByteWriter& body,
                                                    std::optional<std::int32_t> declaredLength)
{
    out_.bytes(tag, 8);
    // A given declaredLength replaces the body's real size. The body is still written in full
    // either way.
    out_.i32(declaredLength ? *declaredLength : static_cast<std::int32_t>(body.size()));
    out_.bytes(body);
    return *this;
}

ResultsFileWriter& ResultsFileWriter::raw(const ByteWriter& bytes)
{
    out_.bytes(bytes);
    return *this;
}

bool ResultsFileWriter::save(const std::string& path) const
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes().data(), 1, bytes().size(), f) == bytes().size();
    // The file is closed even after a short write. The function succeeds only if both the write
    // and the close succeed.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

ByteWriter headBody(std::int32_t systemCount, const std::vector<std::string>& systemNames)
{
    ByteWriter names;
    // Each name ends with a zero byte. For example, "A" and "BC" make a 5-byte block, and that
    // byte count is written before the block.
    for (const auto& n : systemNames) {
        names.text(n);
        names.zeros(1);
    }
    ByteWriter b;
    b.i32(systemCount).i32(static_cast<std::int32_t>(names.size())).bytes(names);
    return b;
}

} // namespace tvw
