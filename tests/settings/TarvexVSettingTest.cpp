// The settings record: defaults, load rules, storing, the saved items and
// what a damaged store still gives.

#include "settings/RegFileStore.h"
#include "settings/AppSettings.h"
#include "settings/SettingsSession.h"
#include "settings/TarvexVSetting.h"
#include "tests/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

using tv::RegValue;

namespace {

// The program's main key as a std::string, for put and the raw reads below.
const std::string kKey = TarvexVSetting::kKey;

// Joins caption and text with ": ", so a test checks each message as one string, as kLoadMessage
// is written.
class RecordingSink : public tv::MessageSink {
public:
    void showMessage(const std::string& text, const std::string& caption) override
    {
        messages.push_back(caption + ": " + text);
    }
    std::vector<std::string> messages;
};

// The single sink line expected when Load catches an exception from the store.
const char* const kLoadMessage = "Settings load!: Unknown exception on load settings from registry";

// A record and fonts loaded from a fresh file store.
class SettingsFile : public ::testing::Test {
protected:
    // Resets record, fonts and messages before each load, so a case run in a loop sees only its
    // own stored value over the defaults. A new RegFileStore is opened every time, so the file is
    // read again from disk; loaded keeps what Load returned.
    void load()
    {
        setting = TarvexVSetting();
        fonts = TarvexVFonts();
        sink.messages.clear();
        tv::RegFileStore store(file.path());
        loaded = setting.Load(store, fonts, &sink);
    }
    void store(const TarvexVSetting& s, const TarvexVFonts& f = TarvexVFonts())
    {
        tv::RegFileStore st(file.path());
        s.Store(st, f);
    }
    // Writes one value into the program's key of the file.
    void put(const std::string& key, const std::string& name, const RegValue& value)
    {
        tv::RegFileStore st(file.path());
        st.createKey(key);
        st.write(key, name, value);
        ASSERT_TRUE(st.commit());
    }

    tvtest::ScopedSettingsFile file;
    TarvexVSetting setting;
    TarvexVFonts fonts;
    RecordingSink sink;
    // False until load() runs at least once.
    bool loaded = false;
};

std::string repeat(std::size_t n, char c = 'x') { return std::string(n, c); }

// Packs each float's bit pattern as four bytes, low byte first, whatever the host byte order;
// three floats make the twelve bytes a labels shift value takes.
std::vector<std::uint8_t> floats(std::initializer_list<float> values)
{
    std::vector<std::uint8_t> bytes;
    for (float f : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

} // namespace

TEST(TarvexVSetting, Defaults)
{
    TarvexVSetting s;
    EXPECT_EQ(s.drawType, 0);
    EXPECT_EQ(s.rotateAngle, 5);
    EXPECT_EQ(s.startShow3DModel, 1);
    EXPECT_EQ(s.showValvesAsBow, 1);
    EXPECT_EQ(s.showTextToolbar, 0);
    EXPECT_EQ(s.countEdgesForPipe, 36);
    EXPECT_EQ(s.countBendSegments, 18);
    EXPECT_EQ(s.maxExtraDataSize, 400);
    EXPECT_EQ(s.correctAxisLabels, 1);
    EXPECT_EQ(s.fullRepaint, 1);
    EXPECT_EQ(s.showInternalNodes, 0);
    EXPECT_EQ(s.boldFont, 0);
    EXPECT_EQ(s.closingPipes, 1);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.zeltModulePath, "..\\UTILS\\ZELT\\Zelt.exe");
    EXPECT_EQ(s.backgroundColor, 0xFFFFFFu);
    EXPECT_EQ(s.lineModelColor, 0u);
    EXPECT_EQ(s.labelsColor, 0x4C4CCCu);  // red 204 in the low byte
    EXPECT_EQ(s.lineWidth, 1.0f);
    EXPECT_EQ(s.resultFormPrecision, 0);
    // Every one of the saved-item places starts empty.
    for (const auto& item : s.Items())
        EXPECT_TRUE(item.Empty());

    // Fonts have defaults of their own, apart from the record; text and information faces differ
    // in name and height.
    TarvexVFonts f;
    EXPECT_EQ(f.text.faceName, "Arial");
    EXPECT_EQ(f.text.height, -19);
    EXPECT_EQ(f.text.weight, 400);
    EXPECT_EQ(f.text.backgroundColor, 0xFFFFFA00u);
    EXPECT_EQ(f.text.textColor, 0xFF000000u);
    EXPECT_EQ(f.dimension.backgroundColor, 238u);
    EXPECT_EQ(f.information.faceName, "Courier New");
    EXPECT_EQ(f.information.height, -13);
}

// One stored value and what the record makes of it.
TEST_F(SettingsFile, LoadRules)
{
    using Get = std::function<double(const TarvexVSetting&, const TarvexVFonts&)>;
    // Each getter returns double, so int, unsigned, float and bool fields all compare through one
    // EXPECT_DOUBLE_EQ in the loop below.
    const Get rotate = [](auto& s, auto&) { return s.rotateAngle; };
    const Get edges = [](auto& s, auto&) { return s.countEdgesForPipe; };
    const Get bends = [](auto& s, auto&) { return s.countBendSegments; };
    const Get dmax = [](auto& s, auto&) { return s.maxExtraDataSize; };
    const Get width = [](auto& s, auto&) { return s.lineWidth; };
    const Get draw = [](auto& s, auto&) { return s.drawType; };
    const Get lang = [](auto& s, auto&) { return s.language; };
    const Get start3d = [](auto& s, auto&) { return s.startShow3DModel; };
    const Get caps = [](auto& s, auto&) { return s.closingPipes; };
    const Get back = [](auto& s, auto&) { return s.backgroundColor; };
    const Get labels = [](auto& s, auto&) { return s.labelsColor; };
    const Get shiftY = [](auto& s, auto&) { return s.labelsShift[1]; };
    const Get precision = [](auto& s, auto&) { return s.resultFormPrecision; };
    const Get fontHeight = [](auto&, auto& f) { return f.text.height; };
    const Get fontItalic = [](auto&, auto& f) { return f.dimension.italic; };
    const Get infoWeight = [](auto&, auto& f) { return f.information.weight; };
    const Get cueBack = [](auto&, auto& f) { return f.text.background; };

    // An out-of-range value falls back to the default rather than being clamped: RotateAngle 0 and
    // 11 give 5, while 1 and 10 stay. A value of the wrong type also gives the default, as String
    // "3" for RotateAngle does. LineWidth is the exception: it is stored in thousandths and
    // clamped, so 2500 gives 2.5, 500 gives 1.0 and 50000 gives 10.0. DrawType takes only the
    // exact string "GDI"; "gdi" gives 0. Labels shift needs exactly twelve bytes of binary type;
    // eight, sixteen, or the same twelve marked RegNone all leave 0.
    struct Case {
        const char* name;
        RegValue value;
        Get get;
        double expected;
    } cases[] = {
        {"RotateAngle", RegValue::Dword(0), rotate, 5},
        {"RotateAngle", RegValue::Dword(1), rotate, 1},
        {"RotateAngle", RegValue::Dword(10), rotate, 10},
        {"RotateAngle", RegValue::Dword(11), rotate, 5},
        {"RotateAngle", RegValue::Dword(0x10003), rotate, 5},
        {"RotateAngle", RegValue::String("3"), rotate, 5},
        {"Count edges for pipe", RegValue::Dword(3), edges, 36},
        {"Count edges for pipe", RegValue::Dword(4), edges, 4},
        {"Count edges for pipe", RegValue::Dword(8), edges, 8},
        {"Count edges for pipe", RegValue::Dword(360), edges, 360},
        {"Count edges for pipe", RegValue::Dword(361), edges, 36},
        {"Count bend segments", RegValue::Dword(1), bends, 18},
        {"Count bend segments", RegValue::Dword(2), bends, 2},
        {"Count bend segments", RegValue::Dword(4), bends, 4},
        {"Count bend segments", RegValue::Dword(50), bends, 50},
        {"Count bend segments", RegValue::Dword(51), bends, 18},
        {"Maximum ExtraData Size", RegValue::Dword(0), dmax, 400},
        {"Maximum ExtraData Size", RegValue::Dword(65535), dmax, 65535},
        {"Maximum ExtraData Size", RegValue::Dword(65536), dmax, 400},
        {"Maximum ExtraData Size", RegValue::Dword(0xFFFFFFFFu), dmax, 400},
        {"LineWidth", RegValue::Dword(500), width, 1.0},
        {"LineWidth", RegValue::Dword(2500), width, 2.5},
        {"LineWidth", RegValue::Dword(1000), width, 1.0},
        {"LineWidth", RegValue::Dword(10000), width, 10.0},
        {"LineWidth", RegValue::Dword(50000), width, 10.0},
        {"LineWidth", RegValue::String("2500"), width, 1.0},
        {"DrawType", RegValue::String("GDI"), draw, 1},
        {"DrawType", RegValue::String("OpenGL"), draw, 0},
        {"DrawType", RegValue::String("gdi"), draw, 0},
        {"DrawType", RegValue::Dword(1), draw, 0},
        {"Language", RegValue::Dword(2), lang, 2},
        {"Language", RegValue::Dword(7), lang, 7},
        {"Language", RegValue::String("2"), lang, 1},
        {"Language", RegValue::Binary({2, 0, 0, 0}), lang, 1},
        {"Start show 3D model", RegValue::Dword(0), start3d, 0},
        {"Start show 3D model", RegValue::Dword(42), start3d, 1},
        {"Closing pipes", RegValue::Dword(0), caps, 0},
        {"Closing pipes", RegValue::String("0"), caps, 1},
        {"Background color", RegValue::Dword(0x123456), back, 0x123456},
        {"Background color", RegValue::String("0"), back, 0xFFFFFF},
        {"Labels color", RegValue::Binary({0, 0, 0, 0}), labels, 0x4C4CCC},
        {"Labels shift", RegValue::Binary(floats({1.5f, -2.0f, 3.0f})), shiftY, -2.0},
        {"Labels shift", RegValue::Binary(floats({1.5f, -2.0f})), shiftY, 0},
        {"Labels shift", RegValue::Binary(floats({1.5f, -2.0f, 3.0f, 4.0f})), shiftY, 0},
        {"Labels shift", RegValue::Binary(floats({1.5f, -2.0f, 3.0f}), tv::RegNone), shiftY, 0},
        {"ResultFormPrecision", RegValue::Dword(3), precision, 3},
        {"Font size", RegValue::Dword(static_cast<std::uint32_t>(-24)), fontHeight, -24},
        {"Font size", RegValue::String("-24"), fontHeight, -19},
        {"Font italic dimension", RegValue::Dword(0x10001), fontItalic, 1},
        {"Font weight information form", RegValue::Dword(700), infoWeight, 700},
        {"Cue background", RegValue::Dword(1), cueBack, 1},
    };
    // The file is removed before each case, so the store holds just that case's one value; the
    // sink must stay empty, since a value that is out of range or of the wrong type is dropped
    // without a message.
    for (const auto& c : cases) {
        std::filesystem::remove(file.path());
        put(kKey, c.name, c.value);
        load();
        EXPECT_TRUE(loaded);
        // Several cases share a value name, so the stored DWORD and text are printed to tell them
        // apart.
        EXPECT_DOUBLE_EQ(c.get(setting, fonts), c.expected) << c.name << " " << c.value.dword << c.value.text;
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST_F(SettingsFile, StoreThenLoadGivesTheSameRecord)
{
    TarvexVSetting s;
    s.drawType = 1;
    s.rotateAngle = 7;
    s.startShow3DModel = 0;
    s.showValvesAsBow = 0;
    s.showTextToolbar = 1;
    s.countEdgesForPipe = 120;
    s.countBendSegments = 40;
    s.maxExtraDataSize = 65534;
    s.correctAxisLabels = 0;
    s.showInternalNodes = 1;
    s.boldFont = 1;
    s.closingPipes = 0;
    s.language = 2;
    // A quote and backslashes in the path check that escaping survives the write and the read.
    s.zeltModulePath = "/opt/\"zelt\"\\bin/Zelt.exe";
    s.backgroundColor = MakeRgb(1, 2, 3);
    s.lineModelColor = MakeRgb(4, 5, 6);
    s.labelsColor = MakeRgb(7, 8, 9);
    s.labelsShift[0] = 1.25f;
    s.labelsShift[1] = -3.5f;
    // A small float is compared exactly below, so the stored form must keep the bits, not a
    // rounded decimal.
    s.labelsShift[2] = 1e-3f;
    s.lineWidth = 2.75f;
    s.resultFormPrecision = 2;
    // SaveItem puts the newest item first, so a.bin, saved second, ends at place 0 and b.bin at
    // place 1.
    s.SaveItem(ModelSaveItem("/m/b.bin", "text b\nline 2", "02.01.2026 10:00:00"));
    s.SaveItem(ModelSaveItem("/m/a.bin", "text a", "01.01.2026 10:00:00"));
    TarvexVFonts f;
    // The seven values fill face, height, weight, italic, background flag, background color and
    // text color, in the order the checks from the faceName line on read them back.
    f.text = {"DejaVu Sans", -30, 700, 1, true, 0x11223344u, 0x55667788u};
    f.dimension.faceName = "Liberation Serif";
    f.dimension.italic = 1;
    f.dimension.backgroundColor = MakeRgb(0, 128, 0);
    // Only the height of the information font changes; its face name must come back as the
    // default.
    f.information.height = -16;

    store(s, f);
    load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(setting.drawType, 1);
    EXPECT_EQ(setting.rotateAngle, 7);
    EXPECT_EQ(setting.startShow3DModel, 0);
    EXPECT_EQ(setting.showValvesAsBow, 0);
    EXPECT_EQ(setting.showTextToolbar, 1);
    EXPECT_EQ(setting.countEdgesForPipe, 120);
    EXPECT_EQ(setting.countBendSegments, 40);
    EXPECT_EQ(setting.maxExtraDataSize, 65534);
    EXPECT_EQ(setting.correctAxisLabels, 0);
    EXPECT_EQ(setting.showInternalNodes, 1);
    EXPECT_EQ(setting.boldFont, 1);
    EXPECT_EQ(setting.closingPipes, 0);
    EXPECT_EQ(setting.language, 2);
    EXPECT_EQ(setting.zeltModulePath, s.zeltModulePath);
    EXPECT_EQ(setting.backgroundColor, s.backgroundColor);
    EXPECT_EQ(setting.lineModelColor, s.lineModelColor);
    EXPECT_EQ(setting.labelsColor, s.labelsColor);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(setting.labelsShift[i], s.labelsShift[i]);
    EXPECT_EQ(setting.lineWidth, 2.75f);
    EXPECT_EQ(setting.resultFormPrecision, 2);
    EXPECT_EQ(setting.Items()[0].Name, "/m/a.bin");
    EXPECT_EQ(setting.Items()[1].Data, "text b\nline 2");
    EXPECT_EQ(setting.Items()[1].ModifyDateTime, "02.01.2026 10:00:00");
    EXPECT_TRUE(setting.Items()[2].Empty());
    EXPECT_EQ(fonts.text.faceName, "DejaVu Sans");
    EXPECT_EQ(fonts.text.height, -30);
    EXPECT_EQ(fonts.text.weight, 700);
    EXPECT_EQ(fonts.text.italic, 1);
    EXPECT_TRUE(fonts.text.background);
    EXPECT_EQ(fonts.text.backgroundColor, 0x11223344u);
    EXPECT_EQ(fonts.text.textColor, 0x55667788u);
    EXPECT_EQ(fonts.dimension.faceName, "Liberation Serif");
    EXPECT_EQ(fonts.dimension.italic, 1);
    EXPECT_EQ(fonts.dimension.backgroundColor, MakeRgb(0, 128, 0));
    EXPECT_EQ(fonts.information.height, -16);
    EXPECT_EQ(fonts.information.faceName, "Courier New");
}

TEST_F(SettingsFile, StoredFormOfValues)
{
    TarvexVSetting s;
    s.lineWidth = 2.5f;
    store(s);
    // The default record is stored apart from a 2.5 line width, so each expected line below is a
    // default except LineWidth, stored as 2500 thousandths, hex 9c4.
    const std::string text = file.read();
    // Numbers are lower-case hex DWORDs (36 is 24, and a font size of -19 is its two's complement
    // ffffffed), and backslashes inside strings are doubled.
    for (const char* line : {
             "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n",
             "\"DrawType\"=\"OpenGL\"\n",
             "\"RotateAngle\"=dword:00000005\n",
             "\"Count edges for pipe\"=dword:00000024\n",
             "\"ZeltModulePath\"=\"..\\\\UTILS\\\\ZELT\\\\Zelt.exe\"\n",
             "\"Labels color\"=dword:004c4ccc\n",
             "\"Labels shift\"=hex:00,00,00,00,00,00,00,00,00,00,00,00\n",
             "\"LineWidth\"=dword:000009c4\n",
             "\"Font size\"=dword:ffffffed\n",
             "\"Font name information form\"=\"Courier New\"\n",
             "\"Cue background color\"=dword:fffffa00\n",
             "\"Cue background color dimension\"=dword:000000ee\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("ModelItem"), std::string::npos);  // no items, no item keys
}

// A saved text is one "Data" value up to 100000 characters, chunks beyond.
TEST_F(SettingsFile, LongDataIsChunked)
{
    // Up to 100000 characters go into one "Data" value; longer texts split into Data_1, Data_2 and
    // so on, one per 100000 characters rounded up, so 250000 makes three.
    struct Case {
        std::size_t length;
        std::vector<const char*> values;
    } cases[] = {
        {0, {"Data"}},
        {100000, {"Data"}},
        {100001, {"Data_1", "Data_2"}},
        {250000, {"Data_1", "Data_2", "Data_3"}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file.path());
        std::string data;
        // Letters cycle through the alphabet, so chunks joined in the wrong order or cut at the
        // wrong place would not equal the original.
        for (std::size_t i = 0; i < c.length; ++i)
            data += static_cast<char>('a' + i % 26);
        TarvexVSetting s;
        s.SaveItem(ModelSaveItem("/m/long.bin", data, "t"));
        store(s);

        tv::RegFileStore raw(file.path());
        // The first saved item is stored under ModelItem1, counted from one.
        const std::string key = std::string(TarvexVSetting::kVersionKey) + "\\ModelItem1";
        EXPECT_EQ(tv::readDword(raw, key, "DataLen"), c.length);
        std::string joined;
        for (const char* name : c.values) {
            auto part = tv::readString(raw, key, name);
            ASSERT_TRUE(part) << name;
            EXPECT_LE(part->size(), 100000u);
            joined += *part;
        }
        EXPECT_EQ(joined, data);
        // Exactly one of the two forms is present: a single value leaves no Data_1, and a chunked
        // one leaves no plain Data.
        EXPECT_FALSE(raw.read(key, c.values.size() == 1 ? "Data_1" : "Data"));
        // No chunk beyond the needed count is written.
        EXPECT_FALSE(raw.read(key, "Data_" + std::to_string(c.values.size() + 1)));

        load();
        EXPECT_EQ(setting.Items()[0].Data, data) << c.length;
    }
}

// Each "ж" is two bytes in UTF-8, so the text is 200002 bytes long; DataLen of 100001 and a Data_2
// holding one character show the split counts characters.
TEST_F(SettingsFile, ChunksCountCharactersNotBytes)
{
    std::string data;
    for (int i = 0; i < 100001; ++i)
        data += "ж";
    TarvexVSetting s;
    s.SaveItem(ModelSaveItem("/m/ru.bin", data, "t"));
    store(s);
    tv::RegFileStore raw(file.path());
    const std::string key = std::string(TarvexVSetting::kVersionKey) + "\\ModelItem1";
    EXPECT_EQ(tv::readDword(raw, key, "DataLen"), 100001u);
    EXPECT_EQ(tv::readString(raw, key, "Data_2"), "ж");
    load();
    EXPECT_EQ(setting.Items()[0].Data, data);
}

// Hand-made item keys: what Load takes and what it skips.
TEST_F(SettingsFile, ItemLoadRules)
{
    const std::string key = std::string(TarvexVSetting::kVersionKey) + "\\ModelItem";
    // Rules read from the cases: without a DWORD DataLen, or with one up to 100000, the plain Data
    // value is read whatever its real length. A larger DataLen asks for that many chunks rounded
    // up: 100002 joins Data_1 and Data_2 and ignores Data_3, while 300000 needs three, so a
    // missing Data_2 drops the item. Name, ModifyDateTime and a string Data are all required. Data
    // of 100001 characters is refused, and exactly 100000 is taken.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, RegValue>> values;
        bool taken;
        std::string data;
    } cases[] = {
        {"plain", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"DataLen", RegValue::Dword(3)}, {"Data", RegValue::String("abc")}}, true, "abc"},
        {"no length", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"Data", RegValue::String("abc")}}, true, "abc"},
        {"length not a DWORD", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"DataLen", RegValue::String("200000")}, {"Data", RegValue::String("abc")}}, true, "abc"},
        {"length ignores the data's own length", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"DataLen", RegValue::Dword(1)}, {"Data", RegValue::String("abc")}}, true, "abc"},
        {"chunks joined", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"DataLen", RegValue::Dword(100002)}, {"Data_1", RegValue::String("ab")}, {"Data_2", RegValue::String("cd")}, {"Data_3", RegValue::String("ignored")}}, true, "abcd"},
        {"a chunk missing", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"DataLen", RegValue::Dword(300000)}, {"Data_1", RegValue::String("ab")}, {"Data_3", RegValue::String("cd")}}, false, ""},
        {"huge length", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"DataLen", RegValue::Dword(0xFFFFFFFFu)}, {"Data_1", RegValue::String("ab")}}, false, ""},
        {"no data", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}}, false, ""},
        {"data not a string", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"Data", RegValue::Dword(1)}}, false, ""},
        {"no name", {{"ModifyDateTime", RegValue::String("t")}, {"Data", RegValue::String("abc")}}, false, ""},
        {"no time", {{"Name", RegValue::String("n")}, {"Data", RegValue::String("abc")}}, false, ""},
        {"data longer than the read buffer", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"Data", RegValue::String(repeat(100001))}}, false, ""},
        {"data as long as the read buffer", {{"Name", RegValue::String("n")}, {"ModifyDateTime", RegValue::String("t")}, {"Data", RegValue::String(repeat(100000))}}, true, repeat(100000)},
    };
    // The file is cleared for each case, and place 4 is always filled, so the checks show that
    // empty places 1 and 2 and a rejected place 3 do not stop the loading of later places.
    for (const auto& c : cases) {
        std::filesystem::remove(file.path());
        // The case goes to place 3; places 1 and 2 stay empty.
        for (const auto& [name, value] : c.values)
            put(key + "3", name, value);
        put(key + "4", "Name", RegValue::String("next"));
        put(key + "4", "ModifyDateTime", RegValue::String("t4"));
        put(key + "4", "Data", RegValue::String("d4"));
        load();
        EXPECT_TRUE(setting.Items()[0].Empty()) << c.what;
        EXPECT_EQ(!setting.Items()[2].Empty(), c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(setting.Items()[2].Name, "n") << c.what;
            EXPECT_EQ(setting.Items()[2].ModifyDateTime, "t") << c.what;
            EXPECT_EQ(setting.Items()[2].Data, c.data) << c.what;
        }
        EXPECT_EQ(setting.Items()[3].Data, "d4") << c.what;
        // A rejected item is skipped without any message.
        EXPECT_TRUE(sink.messages.empty()) << c.what;
    }
}

TEST(TarvexVSetting, SavedItemsAreMostRecentFirst)
{
    TarvexVSetting s;
    // Ten items fill every place; the last saved is at place 0.
    for (int i = 1; i <= 10; ++i)
        s.SaveItem(ModelSaveItem("/m/" + std::to_string(i) + ".bin", "d" + std::to_string(i), "t"));
    EXPECT_EQ(s.Items()[0].Name, "/m/10.bin");
    EXPECT_EQ(s.Items()[9].Name, "/m/1.bin");

    // Saving a model already in the list moves it to place 0, without a copy.
    s.SaveItem(ModelSaveItem("/m/4.bin", "new 4", "t2"));
    std::vector<std::string> names;
    for (const auto& item : s.Items())
        names.push_back(item.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"/m/4.bin", "/m/10.bin", "/m/9.bin", "/m/8.bin", "/m/7.bin",
                                                "/m/6.bin", "/m/5.bin", "/m/3.bin", "/m/2.bin", "/m/1.bin"}));
    EXPECT_EQ(s.FindItem("/m/4.bin")->Data, "new 4");

    // An eleventh model pushes out the oldest.
    s.SaveItem(ModelSaveItem("/m/11.bin", "d11", "t"));
    EXPECT_EQ(s.Items()[0].Name, "/m/11.bin");
    EXPECT_EQ(s.Items()[9].Name, "/m/2.bin");
    EXPECT_EQ(s.FindItem("/m/1.bin"), nullptr);

    // Names compare exactly.
    EXPECT_EQ(s.FindItem("/M/11.bin"), nullptr);
    // A name differing only in case is a separate item and goes in as a new one.
    s.SaveItem(ModelSaveItem("/M/11.bin", "upper", "t"));
    EXPECT_EQ(s.FindItem("/m/11.bin")->Data, "d11");
    EXPECT_EQ(s.FindItem("/M/11.bin")->Data, "upper");

    // Saving the item at place 0 again, from the list itself.
    s.SaveItem(s.Items()[0]);
    EXPECT_EQ(s.Items()[0].Name, "/M/11.bin");
    EXPECT_EQ(s.Items()[1].Name, "/m/11.bin");
}

TEST(TarvexVSetting, ResavingInAShortListClearsTheLastPlace)
{
    TarvexVSetting s;
    s.SaveItem(ModelSaveItem("a", "1", "t"));
    s.SaveItem(ModelSaveItem("b", "2", "t"));
    // Moving "a" to the front leaves "b" at place 1 and no copy of "b" at place 2.
    s.SaveItem(ModelSaveItem("a", "3", "t"));
    EXPECT_EQ(s.Items()[0].Data, "3");
    EXPECT_EQ(s.Items()[1].Name, "b");
    EXPECT_TRUE(s.Items()[2].Empty());
    // Empty places have empty names, but an empty name is never found.
    EXPECT_EQ(s.FindItem(""), nullptr);
}

TEST_F(SettingsFile, StoreRewritesTheItemKeys)
{
    const std::string key = std::string(TarvexVSetting::kVersionKey) + "\\ModelItem";
    // A stale item key with an extra value, placed where the store will write.
    put(key + "7", "Name", RegValue::String("stale"));
    put(key + "7", "Stray", RegValue::Dword(1));
    TarvexVSetting s;
    for (int i = 1; i <= 11; ++i)
        s.SaveItem(ModelSaveItem("/m/" + std::to_string(i) + ".bin", "d", "t"));
    store(s);
    tv::RegFileStore raw(file.path());
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(tv::readString(raw, key + std::to_string(n), "Name"), "/m/" + std::to_string(12 - n) + ".bin");
    // Stray is gone, so each item key is written afresh, not merged with what was there.
    EXPECT_FALSE(raw.read(key + "7", "Stray"));
    EXPECT_FALSE(raw.keyExists(key + "11"));

    // Storing stops at the first item without a name.
    TarvexVSetting gap;
    gap.SetItem(0, ModelSaveItem("first", "d", "t"));
    gap.SetItem(2, ModelSaveItem("third", "d", "t"));
    store(gap);
    tv::RegFileStore after(file.path());
    EXPECT_TRUE(after.keyExists(key + "1"));
    EXPECT_FALSE(after.keyExists(key + "2"));
    // ModelItem3 is gone even though the earlier store wrote ten item keys, so storing also
    // removes the keys it no longer writes.
    EXPECT_FALSE(after.keyExists(key + "3"));
}

TEST_F(SettingsFile, DamagedFileLoadsWhatItCan)
{
    // Each line below is a different kind of damage: a DWORD that is not hex, a string with no
    // closing quote, a line of junk bytes, a hex value continued onto the next line with a
    // trailing backslash, and a file that ends in the middle of an item's data.
    file.write("Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n"
               "\"RotateAngle\"=dword:00000003\n"
               "\"Count edges for pipe\"=dword:zz\n"
               "\"DrawType\"=\"GDI\n"
               "\x01\x02\xFF binary junk \"\"\"=\n"
               "\"Labels shift\"=hex:00,00,c0,3f,00,00,00,00,00,00,00,\\\n"
               "  40\n"
               "\"LineWidth\"=dword:00000bb8\n"
               "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV\\v5.00_03_12_2017\\ModelItem1]\n"
               "\"Name\"=\"/m/a.bin\"\n"
               "\"ModifyDateTime\"=\"01.01.2026 10:00:00\"\n"
               "\"DataLen\"=dword:00000005\n"
               "\"Data\"=hex(1):68,00,69");  // cut in the middle of the data
    load();
    // Damage is not a failure: Load returns true and shows nothing.
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(setting.rotateAngle, 3);
    // The bad DWORD and the unclosed string fall back to their defaults, while the lines before
    // and after them still load.
    EXPECT_EQ(setting.countEdgesForPipe, 36);
    EXPECT_EQ(setting.drawType, 0);
    // Both lines of the continued hex value are read as one.
    EXPECT_EQ(setting.labelsShift[0], 1.5f);
    EXPECT_EQ(setting.labelsShift[2], 2.0f);
    EXPECT_EQ(setting.lineWidth, 3.0f);
    EXPECT_EQ(setting.Items()[0].Name, "/m/a.bin");
    // The cut data still gives an item with the part that was complete; DataLen of 5 does not make
    // it rejected.
    EXPECT_EQ(setting.Items()[0].Data, "h");
}

TEST_F(SettingsFile, NoFileOrGarbageKeepsTheDefaults)
{
    // Empty text, a header alone, stray bytes, five thousand brackets and a hex value of nothing
    // but commas.
    const std::vector<std::string> contents = {
        "",
        "Windows Registry Editor Version 5.00\n",
        std::string("\0\0\0\xFF\xFE\x00", 6),
        "\xFF\xFE\x41",  // a UTF-16 mark and one odd byte
        std::string(5000, '['),
        "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n\"RotateAngle\"=hex:" + std::string(20000, ','),
    };
    for (const auto& text : contents) {
        file.write(text);
        load();
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(setting.rotateAngle, 5);
        EXPECT_EQ(setting.zeltModulePath, "..\\UTILS\\ZELT\\Zelt.exe");
        EXPECT_EQ(fonts.text.faceName, "Arial");
    }
    // A missing file also loads as success, with the defaults.
    std::filesystem::remove(file.path());
    load();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(setting.countBendSegments, 18);
}

// A store that fails after a number of reads, as a platform store may throw.
class FailingStore : public tv::RegTree {
public:
    // Counts down on every read; once the count is used up every later read throws.
    explicit FailingStore(int readsBeforeFailure) : left(readsBeforeFailure) {}
    std::optional<RegValue> read(const std::string& key, const std::string& name) const override
    {
        // Post-decrement: with 2, the first two reads pass and the third throws.
        if (left-- <= 0)
            throw std::runtime_error("store failed");
        return RegTree::read(key, name);
    }
    // Mutable because read is const in the base class.
    mutable int left;
};

TEST(TarvexVSetting, ExceptionDuringLoadShowsTheMessageAndKeepsWhatWasRead)
{
    // Two reads pass, so DrawType and RotateAngle, read first, take their stored values; the third
    // read, for the edge count, throws and leaves the default 36.
    FailingStore store(2);
    store.createKey(TarvexVSetting::kKey);
    store.write(TarvexVSetting::kKey, "DrawType", RegValue::String("GDI"));
    store.write(TarvexVSetting::kKey, "RotateAngle", RegValue::Dword(9));
    store.write(TarvexVSetting::kKey, "Count edges for pipe", RegValue::Dword(100));
    TarvexVSetting s;
    TarvexVFonts f;
    RecordingSink sink;
    // Load catches the exception, returns false and shows kLoadMessage once; what was already read
    // stays in the record.
    EXPECT_FALSE(s.Load(store, f, &sink));
    EXPECT_EQ(sink.messages, std::vector<std::string>{kLoadMessage});
    EXPECT_EQ(s.drawType, 1);
    EXPECT_EQ(s.rotateAngle, 9);
    EXPECT_EQ(s.countEdgesForPipe, 36);

    // Without a sink the failure is only returned.
    FailingStore again(0);
    EXPECT_FALSE(TarvexVSetting().Load(again, f, nullptr));
}

TEST_F(SettingsFile, RemoveAllRegistryBranch)
{
    // Keys written for the removal test: older program branches that should go, and branches that
    // should stay.
    put("Software\\BRL\\TarvexV_v_5_0_Alpha_01\\Workspace", "A", RegValue::Dword(1));
    put("Software\\BRL\\TarvexV_v_5_0", "A", RegValue::Dword(1));
    put("Software\\BRL\\TarvexV_v_5_0_B89", "Kept", RegValue::Dword(1));  // the current framework profile
    put("Software\\Other", "Kept", RegValue::Dword(1));
    TarvexVSetting s;
    s.SaveItem(ModelSaveItem("/m/a.bin", "d", "t"));
    s.rotateAngle = 8;
    store(s);
    {
        tv::RegFileStore st(file.path());
        TarvexVSetting::RemoveRegistryBranch(st);
    }
    tv::RegFileStore raw(file.path());
    EXPECT_FALSE(raw.keyExists(TarvexVSetting::kKey));
    // The sibling branches under BRL go along with the main key, while the other two keys stay.
    EXPECT_FALSE(raw.keyExists("Software\\BRL\\TarvexV_v_5_0_Alpha_01"));
    EXPECT_FALSE(raw.keyExists("Software\\BRL\\TarvexV_v_5_0"));
    EXPECT_TRUE(raw.keyExists("Software\\BRL\\TarvexV_v_5_0_B89"));
    EXPECT_TRUE(raw.keyExists("Software\\Other"));
    // The record in memory is unchanged, so the next Store writes it back.
    EXPECT_EQ(s.rotateAngle, 8);
    // Storing the unchanged record restores both the values and the saved item.
    store(s);
    load();
    EXPECT_EQ(setting.rotateAngle, 8);
    EXPECT_EQ(setting.Items()[0].Name, "/m/a.bin");
}

TEST_F(SettingsFile, ApplicationSettingsLoadAndStoreUseTheFile)
{
    put(kKey, "Language", RegValue::Dword(2));
    // Built without a path, AppSettings reads the file the environment variable names, which the
    // fixture points at the same file put wrote.
    tv::AppSettings app;
    app.Load(&sink);
    EXPECT_EQ(app.Record().language, 2);
    app.Record().rotateAngle = 2;
    app.Store();
    load();
    EXPECT_EQ(setting.rotateAngle, 2);
    // After the branch is removed, a fresh load gives the default 5 again.
    app.RemoveBranch();
    load();
    EXPECT_EQ(setting.rotateAngle, 5);
    // Another application's settings start from the defaults, whatever this one holds.
    EXPECT_EQ(tv::AppSettings().Record().rotateAngle, TarvexVSetting().rotateAngle);
}

TEST(ModelSaveItem, TimeFormat)
{
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    // tm_mon counts from zero, so 2 prints as 03; the format is day, month, year, then hours,
    // minutes and seconds, each zero-padded.
    tm.tm_mon = 2;
    tm.tm_mday = 4;
    tm.tm_hour = 5;
    tm.tm_min = 6;
    tm.tm_sec = 7;
    // -1 lets mktime work out daylight saving itself, so the local time given here comes back
    // unchanged through FormatTime.
    tm.tm_isdst = -1;
    EXPECT_EQ(ModelSaveItem::FormatTime(std::mktime(&tm)), "04.03.2026 05:06:07");
}
