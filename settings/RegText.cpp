/*
 * Reads and writes the registry export text format that holds the settings tree. parseRegText
 * decodes the raw bytes, which are UTF-16LE after a BOM or UTF-8 with or without one. It then
 * splits them into lines and applies each key line and value line to the tree, skipping anything
 * it cannot parse. formatRegText writes the header and then every key with its values, choosing a
 * quoted, line-list or hex form for each string. Besides the standard forms it reads and writes a
 * "lines:" form, a comma-joined list of quoted lines.
 */
#include "settings/RegText.h"

#include "text/Utf8.h"

#include <cstdio>
#include <vector>

namespace tv {

const char* const kRegFileHeader = "Windows Registry Editor Version 5.00";

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    // A trailing CR is removed so that CR LF files parse like LF ones; a leading CR is not
    // removed.
    while (!s.empty() && (isSpace(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Only s is lowered, so prefix must be passed in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Up to `maxDigits` hex digits, all of `s`; false for anything else.
bool parseHexNumber(std::string_view s, std::size_t maxDigits, std::uint32_t& out)
{
    // maxDigits bounds the value: 8 digits always fit a uint32 and 2 fit a byte. No sign and no 0x
    // prefix are accepted.
    if (s.empty() || s.size() > maxDigits)
        return false;
    std::uint32_t v = 0;
    for (char c : s) {
        int d = hexDigit(c);
        if (d < 0)
            return false;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    out = v;
    return true;
}

// A quoted text starting at s[pos] == '"'; `end` is set after the closing quote.
bool parseQuoted(std::string_view s, std::size_t pos, std::string& out, std::size_t& end)
{
    out.clear();
    for (std::size_t i = pos + 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            end = i + 1;
            return true;
        }
        // Only a backslash or a quote after a backslash forms an escape. Inside the quotes,
        // C:\dir\\x reads as C:\dir\x.
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
            out += s[++i];
            continue;
        }
        // Any other backslash is kept: a hand-written path with single
        // backslashes reads as it looks.
        out += c;
    }
    // With no closing quote the result is false, out holds the text read so far, and end is
    // unchanged.
    return false;
}

// "hex:..." or "hex(t):..." with the continuation lines already joined.
bool parseHexData(std::string_view data, RegValue& value)
{
    std::uint32_t type = RegBinary;
    std::size_t colon = data.find(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view head = trim(data.substr(0, colon));
    // A head longer than "hex" must have the form "hex(t)", where t is the type in hex, so
    // "hex(4)" gives type 4. A plain "hex" keeps the binary type.
    if (head.size() > 3) {
        if (head[3] != '(' || head.back() != ')')
            return false;
        if (!parseHexNumber(trim(head.substr(4, head.size() - 5)), 8, type))
            return false;
    }
    std::vector<std::uint8_t> bytes;
    std::string_view list = trim(data.substr(colon + 1));
    // Each comma-separated token must be one or two hex digits. A trailing comma ends the list,
    // because the rest trims to empty.
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view tok = trim(list.substr(0, comma));
        std::uint32_t b;
        if (!parseHexNumber(tok, 2, b))
            return false;
        bytes.push_back(static_cast<std::uint8_t>(b));
        if (comma == std::string_view::npos)
            break;
        list = trim(list.substr(comma + 1));
    }
    if (type == RegString) {
        // An odd trailing byte is dropped before the UTF-16LE decoding.
        std::string text = utf16leToUtf8(bytes.data(), bytes.size() & ~std::size_t(1));
        // The stored string ends at its first NUL, as the platform reads it.
        std::size_t nul = text.find('\0');
        if (nul != std::string::npos)
            text.resize(nul);
        value = RegValue::String(std::move(text));
    } else if (type == RegDword) {
        // A dword in hex form must be exactly four bytes, little-endian, so 20,00,00,00 is 0x20.
        if (bytes.size() != 4)
            return false;
        value = RegValue::Dword(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
    } else {
        value = RegValue::Binary(std::move(bytes), type);
    }
    return true;
}

// The quoted lines of a "lines:" value, continuation lines already joined.
bool parseLines(std::string_view list, RegValue& value)
{
    std::string text, line;
    std::size_t pos = 0;
    // Each pass reads one quoted line, and lines are joined by LF, so "a","b" yields "a\nb". An
    // empty list fails, and so does anything other than a comma between items.
    for (bool first = true;; first = false) {
        while (pos < list.size() && isSpace(list[pos]))
            ++pos;
        if (pos >= list.size() || list[pos] != '"' || !parseQuoted(list, pos, line, pos))
            return false;
        if (!first)
            text += '\n';
        text += line;
        while (pos < list.size() && isSpace(list[pos]))
            ++pos;
        if (pos == list.size())
            break;
        if (list[pos] != ',')
            return false;
        ++pos;
    }
    value = RegValue::String(std::move(text));
    return true;
}

std::string decodeText(std::string_view raw)
{
    // FF FE marks UTF-16LE, and the rest is converted with an odd last byte dropped. A UTF-8 BOM
    // is simply stripped.
    if (raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF && static_cast<unsigned char>(raw[1]) == 0xFE)
        return utf16leToUtf8(reinterpret_cast<const std::uint8_t*>(raw.data()) + 2, (raw.size() - 2) & ~std::size_t(1));
    if (raw.size() >= 3 && raw.substr(0, 3) == "\xEF\xBB\xBF")
        raw.remove_prefix(3);
    return std::string(raw);
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        // A final line without LF is kept, while text that ends in LF produces no empty last line.
        lines.push_back(text.substr(0, nl));
        if (nl == std::string_view::npos)
            break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

std::string quote(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// How a string is written: quoted on its line; as its lines, each quoted on a
// line of its own (a saved view is mostly line feeds and printable text, and
// this costs about a byte a character where the hex form costs six); or, with
// any other control character, in the hex(1) form.
enum class StringForm { Quoted, Lines, Hex };

StringForm stringFormOf(const std::string& s)
{
    bool lineFeed = false;
    // Tab and LF stay in readable forms; any other control character, CR included, forces the hex
    // form.
    for (unsigned char c : s) {
        if (c == '\n')
            lineFeed = true;
        else if (c != '\t' && isControl(c))
            return StringForm::Hex;
    }
    return lineFeed ? StringForm::Lines : StringForm::Quoted;
}

// "lines:" then the string's lines, each quoted, joined by "," and a
// continuation: the string is the lines joined by line feeds.
void appendLines(std::string& out, const std::string& head, const std::string& s)
{
    out += head;
    out += "lines:";
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = s.find('\n', start);
        out += quote(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos)
            break;
        // Every line after the first goes on a continuation line indented by two spaces, which the
        // reader trims and joins.
        out += ",\\\n  ";
        start = nl + 1;
    }
    out += '\n';
}

void appendHex(std::string& out, std::string line, const std::vector<std::uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string tok{digits[bytes[i] >> 4], digits[bytes[i] & 15]};
        if (i + 1 < bytes.size())
            tok += ',';
        // Lines wrap before 78 characters, but the first byte always stays on the head line
        // however long the head is.
        if (i > 0 && line.size() + tok.size() > 78) {
            out += line;
            out += "\\\n";
            line = "  ";
        }
        line += tok;
    }
    out += line;
    out += '\n';
}

void appendValue(std::string& out, const std::string& name, const RegValue& v)
{
    // An empty name is the key's default value, written as @.
    std::string head = name.empty() ? std::string("@") : quote(name);
    head += '=';
    const StringForm form = v.type == RegString ? stringFormOf(v.text) : StringForm::Hex;
    if (v.type == RegString && form == StringForm::Quoted) {
        out += head + quote(v.text) + '\n';
    } else if (v.type == RegString && form == StringForm::Lines) {
        appendLines(out, head, v.text);
    } else if (v.type == RegString) {
        // The hex(1) form stores UTF-16LE plus a terminating NUL code unit, which the reader cuts
        // off again.
        std::vector<std::uint8_t> bytes = utf8ToUtf16le(v.text);
        bytes.push_back(0);
        bytes.push_back(0);
        appendHex(out, head + "hex(1):", bytes);
    } else if (v.type == RegDword) {
        char buf[24];
        // %08x pads to eight digits, within the reader's 8-digit limit.
        std::snprintf(buf, sizeof buf, "dword:%08x", v.dword);
        out += head + buf + '\n';
    } else if (v.type == RegBinary) {
        appendHex(out, head + "hex:", v.bytes);
    } else {
        char buf[24];
        // Types other than string, dword and binary keep their number in the hex(t) head.
        std::snprintf(buf, sizeof buf, "hex(%x):", v.type);
        appendHex(out, head + buf, v.bytes);
    }
}

} // namespace

void parseRegText(std::string_view raw, RegTree& tree)
{
    const std::string text = decodeText(raw);
    const std::vector<std::string_view> lines = splitLines(text);
    std::string key;  // empty while no usable key line was seen
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            key.clear();
            // rfind keeps any ']' inside the path. A line with nothing between the brackets is
            // ignored and leaves no current key, so the values after it are dropped.
            std::size_t close = line.rfind(']');
            if (close == std::string_view::npos || close < 2)
                continue;
            std::string_view path = line.substr(1, close - 1);
            // Trailing backslashes are removed, but at least one character always remains.
            while (path.size() > 1 && path.back() == '\\')
                path.remove_suffix(1);
            // [-path] deletes that subtree. key stays empty, so the values that follow are
            // skipped.
            if (path.front() == '-')
                tree.deleteFullTree(std::string(path.substr(1)));
            else if (tree.createFullKey(std::string(path)))
                key = std::string(path);
            continue;
        }
        std::string name;
        std::size_t pos = 0;
        if (line.front() == '@')
            pos = 1;
        else if (line.front() != '"' || !parseQuoted(line, 0, name, pos))
            continue;
        while (pos < line.size() && isSpace(line[pos]))
            ++pos;
        if (pos >= line.size() || line[pos] != '=')
            continue;
        std::string_view data = trim(line.substr(pos + 1));

        RegValue value;
        bool ok = false;
        if (startsWithNoCase(data, "hex") || startsWithNoCase(data, "lines:")) {
            std::string joined(data);
            // A trailing backslash joins the next line, trimmed. Each consumed line advances i, so
            // it is not read again as a line of its own. On the last line the backslash is simply
            // dropped.
            while (!joined.empty() && joined.back() == '\\') {
                joined.pop_back();
                if (i + 1 >= lines.size())
                    break;
                joined += trim(lines[++i]);
            }
            // Data starting with h or H is hex; otherwise it is "lines:", which substr(6) skips.
            ok = joined.front() == 'h' || joined.front() == 'H' ? parseHexData(joined, value)
                                                                : parseLines(std::string_view(joined).substr(6), value);
        } else if (startsWithNoCase(data, "dword:")) {
            std::uint32_t d = 0;
            // The dword is assigned even when parsing fails, but ok stays false, which keeps it
            // out of the tree.
            ok = parseHexNumber(trim(data.substr(6)), 8, d);
            value = RegValue::Dword(d);
        } else if (!data.empty() && data.front() == '"') {
            std::string s;
            std::size_t end = 0;
            ok = parseQuoted(data, 0, s, end);
            value = RegValue::String(std::move(s));
        } else if (data == "-") {
            if (!key.empty())
                tree.deleteFullValue(key, name);
            continue;
        }
        // Data in any other form leaves ok false, so the line is skipped.
        if (ok && !key.empty())
            tree.setFullValue(key, name, value);
    }
}

std::string formatRegText(const RegTree& tree)
{
    std::string out = kRegFileHeader;
    out += "\n\n";
    const auto& keys = tree.keys();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const RegTree::Key& key = it->second;
        // A key without values is written only when it has no subkeys. Because keys are sorted,
        // the first key at or after path plus backslash is a subkey exactly when it starts with
        // that prefix.
        if (key.values.empty()) {
            std::string prefix = it->first + "\\";
            auto sub = keys.lower_bound(prefix);
            if (sub != keys.end() && sub->first.compare(0, prefix.size(), prefix) == 0)
                continue;
        }
        out += "[" + key.path + "]\n";
        for (const auto& v : key.values)
            appendValue(out, v.first, v.second);
        out += '\n';
    }
    return out;
}

} // namespace tv
