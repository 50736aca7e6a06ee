/*
 * Keeps one process-wide code page as a pair of lookup tables and converts between its 8-bit text
 * and UTF-8 through them. The table is built on first use from CP1251, or ISO-8859-1 when that
 * fails. setAnsiCodePage replaces the table only after the new one has been built. ansiToUtf8 maps
 * byte by byte, and utf8ToAnsi looks up each UTF-8 sequence in the reverse map.
 */
#include "resultsfile/TextCodec.h"

#include "process/CodePage.h"

#include <array>
#include <cstring>
#include <unordered_map>

namespace tv {
namespace {

struct CodePage {
    std::string name;
    std::array<std::string, 256> toUtf8;        // UTF-8 of each byte value
    std::unordered_map<std::string, char> fromUtf8;
};

bool buildTable(const std::string& name, CodePage& cp)
{
    if (!codePageTable(name, cp.toUtf8))
        return false;
    cp.name = name;
    cp.fromUtf8.clear();
    // Byte 0 is left out so that no sequence maps back to NUL. emplace keeps the first entry when
    // two bytes share the same UTF-8, so the lower byte wins.
    for (int b = 1; b < 256; ++b)
        cp.fromUtf8.emplace(cp.toUtf8[b], static_cast<char>(b));
    return true;
}

CodePage& current()
{
    // A static local is initialised once, on the first call; if both builds fail, name stays
    // empty.
    static CodePage cp = [] {
        CodePage c;
        if (!buildTable("CP1251", c))
            buildTable("ISO-8859-1", c);
        return c;
    }();
    return cp;
}

} // namespace

bool setAnsiCodePage(const std::string& name)
{
    CodePage next;
    if (!buildTable(name, next))
        return false;
    // Building into a local first leaves the current page untouched when the name is unknown.
    current() = std::move(next);
    return true;
}

const std::string& ansiCodePage() { return current().name; }

std::string ansiToUtf8(std::string_view text)
{
    const CodePage& cp = current();
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\0')
            break;
        auto b = static_cast<unsigned char>(c);
        // Bytes below 0x80 are copied through without consulting the table.
        if (b < 0x80)
            out.push_back(c);
        else
            out += cp.toUtf8[b];
    }
    return out;
}

std::string utf8ToAnsi(std::string_view text)
{
    const CodePage& cp = current();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte: 110xxxxx gives 2, 1110xxxx gives 3,
        // 11110xxx gives 4. A continuation byte or any other lead byte counts as one byte, finds
        // no table entry and becomes '?'. A sequence cut short by the end of the text is shortened
        // to the bytes that remain.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + len > text.size())
            len = text.size() - i;
        if (len == 1 && b < 0x80) {
            out.push_back(text[i]);
        } else {
            auto it = cp.fromUtf8.find(std::string(text.substr(i, len)));
            out.push_back(it == cp.fromUtf8.end() ? '?' : it->second);
        }
        i += len;
    }
    return out;
}

} // namespace tv
