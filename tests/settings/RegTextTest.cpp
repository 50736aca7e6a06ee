// The text form of the settings tree: what is written, what is read back, and
// what a damaged or hand-edited file still yields.

#include "settings/RegText.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

using tv::RegTree;
using tv::RegValue;

namespace {

// The key, relative to HKEY_CURRENT_USER, used by every test in this file.
const std::string kKey = "Software\\BRL\\TarvexV";

RegTree parsed(const std::string& text)
{
    RegTree tree;
    tv::parseRegText(text, tree);
    return tree;
}

// Builds a complete file: the version line, a blank line, the section for kKey, then the given
// value lines.
std::string withKey(const std::string& lines)
{
    return std::string("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\") + kKey + "]\n" + lines;
}

} // namespace

// Quotes and backslashes in names and strings are escaped. A DWORD is eight lowercase hex digits.
// Binary of type 3 is written as hex: and type 11 as hex(b):. The value with the empty name
// becomes @.
TEST(RegText, WritesTheExportFormat)
{
    RegTree tree;
    tree.createKey(kKey);
    tree.write(kKey, "DrawType", RegValue::String("OpenGL"));
    tree.write(kKey, "Path \"q\"", RegValue::String("..\\UTILS\\Zelt.exe"));
    tree.write(kKey, "RotateAngle", RegValue::Dword(0x1f));
    tree.write(kKey, "Labels shift", RegValue::Binary({0x00, 0x80, 0x3f}));
    tree.write(kKey, "Other", RegValue::Binary({1, 2}, 11));
    tree.write(kKey, "", RegValue::String("default"));
    EXPECT_EQ(tv::formatRegText(tree),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n"
              "\"DrawType\"=\"OpenGL\"\n"
              "\"Path \\\"q\\\"\"=\"..\\\\UTILS\\\\Zelt.exe\"\n"
              "\"RotateAngle\"=dword:0000001f\n"
              "\"Labels shift\"=hex:00,80,3f\n"
              "\"Other\"=hex(b):01,02\n"
              "@=\"default\"\n"
              "\n");
}

// Writing the tree and parsing the text must give back each value equal to the original.
// Formatting the parsed tree again must reproduce the same text.
TEST(RegText, EveryValueReadsBackAsWritten)
{
    std::string longText;
    for (int i = 0; i < 300; ++i)
        longText += "line " + std::to_string(i) + "\r\n\t\"quoted\" \\ back\n";
    std::vector<std::uint8_t> manyBytes;
    for (int i = 0; i < 1000; ++i)
        manyBytes.push_back(static_cast<std::uint8_t>(i * 7));

    const std::vector<std::pair<std::string, RegValue>> values = {
        {"plain", RegValue::String("text")},
        {"empty", RegValue::String("")},
        {"escapes", RegValue::String("a\\b\"c\\")},
        {"trailing backslash", RegValue::String("C:\\")},
        {"russian", RegValue::String("Исполняемые файлы")},
        {"lines", RegValue::String(longText)},
        {"emoji and breaks", RegValue::String("a\n\xF0\x9F\x98\x80 b")},
        {"lines that need care", RegValue::String("\t\"q\" \\\n\n\\\n,\\\n\"\",\"\n\n")},
        {"one line feed", RegValue::String("\n")},
        {"zero", RegValue::Dword(0)},
        {"max", RegValue::Dword(0xFFFFFFFFu)},
        {"negative height", RegValue::Dword(static_cast<std::uint32_t>(-19))},
        {"no bytes", RegValue::Binary({})},
        {"many bytes", RegValue::Binary(manyBytes)},
        {"expand string", RegValue::Binary({'a', 0, 0, 0}, tv::RegExpandString)},
        {"name with \\ and \"", RegValue::Dword(7)},
    };
    RegTree tree;
    tree.createKey(kKey);
    tree.createKey(kKey + "\\v5.00_03_12_2017\\ModelItem1");
    for (const auto& [name, value] : values)
        tree.write(kKey, name, value);
    tree.write(kKey + "\\v5.00_03_12_2017\\ModelItem1", "Name", RegValue::String("/m/a.bin"));

    const std::string text = tv::formatRegText(tree);
    RegTree back = parsed(text);
    for (const auto& [name, value] : values) {
        auto v = back.read(kKey, name);
        ASSERT_TRUE(v.has_value()) << name;
        EXPECT_TRUE(*v == value) << name;
    }
    EXPECT_EQ(back.read(kKey + "\\v5.00_03_12_2017\\ModelItem1", "Name")->text, "/m/a.bin");
    // Long hex data is wrapped, and a text with line breaks never breaks a line.
    for (std::size_t pos = 0, next; pos < text.size(); pos = next + 1) {
        next = text.find('\n', pos);
        ASSERT_NE(next, std::string::npos);
        EXPECT_LE(next - pos, 80u);
    }
    EXPECT_EQ(tv::formatRegText(back), text);
}

TEST(RegText, KeysAreWrittenParentFirstAndEmptyParentsOnlyWhenAlone)
{
    RegTree tree;
    tree.createKey("Software\\BRL\\TarvexV\\v5.00_03_12_2017\\ModelItem2");
    tree.createKey("Software\\BRL\\Empty");
    tree.write("Software\\BRL\\TarvexV", "A", RegValue::Dword(1));
    EXPECT_EQ(tv::formatRegText(tree),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\BRL\\Empty]\n\n"
              "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n\"A\"=dword:00000001\n\n"
              "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV\\v5.00_03_12_2017\\ModelItem2]\n\n");
    RegTree back = parsed(tv::formatRegText(tree));
    EXPECT_TRUE(back.keyExists("Software\\BRL\\TarvexV\\v5.00_03_12_2017"));
    EXPECT_TRUE(back.keyExists("Software\\BRL\\Empty"));
}

// Key paths and value names match in any case. A trailing backslash in a key line is dropped, and
// a DWORD with fewer than eight digits is accepted. keys() is indexed by the lowercased full path
// with the hive. Writing ROTATEANGLE replaces rotateangle instead of adding a second value.
TEST(RegText, NamesAreFoundWithoutRegardToCase)
{
    RegTree tree = parsed(withKey("\"rotateangle\"=dword:00000003\n"));
    ASSERT_TRUE(tree.keyExists("SOFTWARE\\brl\\tarvexv"));
    EXPECT_EQ(tree.read("software\\BRL\\TarvexV", "RotateAngle")->dword, 3u);
    RegTree trailing = parsed("[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV\\]\n\"A\"=dword:1\n");
    EXPECT_EQ(tv::readDword(trailing, kKey, "A"), 1u);
    tree.write(kKey, "ROTATEANGLE", RegValue::Dword(4));
    EXPECT_EQ(tree.keys().at("hkey_current_user\\software\\brl\\tarvexv").values.size(), 1u);
}

// What a damaged, cut or hand-edited file yields for one value line.
TEST(RegText, HandEditedAndDamagedValueLines)
{
    struct Case {
        const char* line;
        bool present;
        RegValue value;
    } cases[] = {
        {"\"V\"=dword:1f", true, RegValue::Dword(0x1f)},
        {"\"V\" = DWORD:0000001F  ", true, RegValue::Dword(0x1f)},
        {"\"V\"=dword:", false, {}},
        {"\"V\"=dword:123456789", false, {}},
        {"\"V\"=dword:12g4", false, {}},
        {"\"V\"=dword:-1", false, {}},
        {"\"V\"=\"abc", false, {}},  // cut inside the string
        {"\"V\"=\"abc\" trailing", true, RegValue::String("abc")},
        {"\"V\"=\"..\\UTILS\\Zelt.exe\"", true, RegValue::String("..\\UTILS\\Zelt.exe")},  // single backslashes
        {"\"V", false, {}},
        {"\"V\"", false, {}},
        {"\"V\"=", false, {}},
        {"\"V\"=word:1", false, {}},
        {"V=dword:1", false, {}},
        {"; \"V\"=dword:1", false, {}},
        {"\"V\"=hex:0c,00,0", true, RegValue::Binary({0x0c, 0x00, 0x00})},
        {"\"V\"=hex:0c,,00", false, {}},
        {"\"V\"=hex:100", false, {}},
        {"\"V\"=hex:zz", false, {}},
        {"\"V\"=hex:", true, RegValue::Binary({})},
        {"\"V\"=hex(4):05,00,00,00", true, RegValue::Dword(5)},
        {"\"V\"=hex(4):05,00", false, {}},
        {"\"V\"=hex(1):41,00,42,00,00,00", true, RegValue::String("AB")},
        {"\"V\"=hex(1):41,00,42", true, RegValue::String("A")},  // an odd last byte is dropped
        {"\"V\"=hex(b):01", true, RegValue::Binary({1}, 11)},
        {"\"V\"=hex(zz):01", false, {}},
        {"\"V\"=hex(1:01", false, {}},
        {"\"V\"=hex:01,02,\\", true, RegValue::Binary({1, 2})},  // continuation cut at the end of the file
        {"\"V\"=lines:\"a\",\"\", \"b \\\"c\\\"\"", true, RegValue::String("a\n\nb \"c\"")},
        {"\"V\"=LINES:\"x\"", true, RegValue::String("x")},
        {"\"V\"=lines:\"a\",\\", false, {}},  // cut after a continuation: not read as a shorter text
        {"\"V\"=lines:\"a\",", false, {}},
        {"\"V\"=lines:\"a\" \"b\"", false, {}},
        {"\"V\"=lines:\"a", false, {}},
        {"\"V\"=lines:", false, {}},
    };
    // Each line is parsed in a file of its own. Only lines expected to give a value have that
    // value compared.
    for (const auto& c : cases) {
        RegTree tree = parsed(withKey(c.line));
        auto v = tree.read(kKey, "V");
        EXPECT_EQ(v.has_value(), c.present) << c.line;
        if (v && c.present) {
            EXPECT_TRUE(*v == c.value) << c.line;
        }
    }
}

// A damaged line loses only what depends on it. A value before any key is dropped. A key line
// without its closing bracket drops the values under it until the next good key line. "A"=-
// deletes A, and the trailing backslash joins 03,04 to B. The cut DWORD "0000" still reads as 0.
TEST(RegText, DamagedLinesDoNotStopTheRest)
{
    RegTree tree = parsed("Windows Registry Editor Version 5.00\r\n"
                          "\r\n"
                          "\"Before\"=dword:00000001\r\n"  // before any key: ignored
                          "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV\r\n"  // no closing bracket
                          "\"Lost\"=dword:00000002\r\n"
                          "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\r\n"
                          "garbage line\r\n"
                          "\"A\"=dword:00000003\r\n"
                          "\"B\"=hex:01,02,\\\r\n"
                          "  03,04\r\n"
                          "\"C\"=\"x\"\r\n"
                          "\"A\"=-\r\n"
                          "\"D\"=dword:0000");  // cut in the middle of the last line
    EXPECT_FALSE(tree.read(kKey, "Before"));
    EXPECT_FALSE(tree.read(kKey, "Lost"));
    EXPECT_FALSE(tree.read(kKey, "A"));
    EXPECT_TRUE(*tree.read(kKey, "B") == RegValue::Binary({1, 2, 3, 4}));
    EXPECT_EQ(tree.read(kKey, "C")->text, "x");
    EXPECT_EQ(tree.read(kKey, "D")->dword, 0u);
}

// The [-...] line removes the key and its subkey Sub. TarvexVOther survives although its name
// starts with the same text, and the parent BRL remains.
TEST(RegText, KeyDeletionLines)
{
    RegTree tree = parsed(withKey("\"A\"=dword:1\n"
                                  "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV\\Sub]\n\"B\"=dword:2\n"
                                  "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexVOther]\n\"C\"=dword:3\n"
                                  "[-HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n"
                                  "\"Orphan\"=dword:4\n"));
    EXPECT_FALSE(tree.keyExists(kKey));
    EXPECT_FALSE(tree.keyExists(kKey + "\\Sub"));
    EXPECT_TRUE(tree.keyExists("Software\\BRL\\TarvexVOther"));
    EXPECT_TRUE(tree.keyExists("Software\\BRL"));
}

// A file starting with the bytes FF FE is read as UTF-16LE, so the Cyrillic path comes back
// intact. A UTF-8 byte order mark is skipped.
TEST(RegText, ReadsTheUtf16ExportOfThePlatform)
{
    const std::string text = withKey("\"ZeltModulePath\"=\"C:\\\\Программы\\\\Zelt.exe\"\r\n");
    std::vector<std::uint8_t> wide = tv::utf8ToUtf16le(text);
    std::string file = "\xFF\xFE";
    file.append(wide.begin(), wide.end());
    RegTree tree = parsed(file);
    EXPECT_EQ(tree.read(kKey, "ZeltModulePath")->text, "C:\\Программы\\Zelt.exe");

    RegTree withBom = parsed("\xEF\xBB\xBF" + withKey("\"A\"=dword:00000002\n"));
    EXPECT_EQ(withBom.read(kKey, "A")->dword, 2u);
}

// characterCount counts UTF-8 characters, and each stray byte counts as one. splitCharacters cuts
// the text into pieces of pieceLength characters, with a shorter last piece, and never splits a
// multi-byte sequence. For example, the 4-byte emoji counts as one of the two characters in "a😀".
TEST(RegText, CharacterCountAndPieces)
{
    struct Case {
        std::string text;
        std::size_t count;
        std::size_t pieceLength;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", 0, 3, {}},
        {"abcdefg", 7, 3, {"abc", "def", "g"}},
        {"abcdef", 6, 3, {"abc", "def"}},
        {"жжжж", 4, 3, {"жжж", "ж"}},
        {"a\xF0\x9F\x98\x80" "bc", 4, 2, {"a\xF0\x9F\x98\x80", "bc"}},
        {"\xFF\xC3", 2, 1, {"\xFF", "\xC3"}},  // stray bytes count one each
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tv::characterCount(c.text), c.count) << c.text;
        EXPECT_EQ(tv::splitCharacters(c.text, c.pieceLength), c.pieces) << c.text;
    }
}
