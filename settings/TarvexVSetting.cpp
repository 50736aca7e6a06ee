/*
 * Moves the settings record and its three font records to and from a SettingsStore. Plain values
 * sit under kKey, and up to kItemCount saved model items sit as ModelItem1, ModelItem2, ... under
 * kVersionKey. Load reads values, then items, and turns any exception into a false result; Store
 * writes values, then items, then commits. Numeric values with a SettingRange fall back or clamp
 * on load, so what the dialog saved comes back unchanged. Long item data is split into numbered
 * pieces of kChunkLength characters that LoadItems joins again; SaveItem keeps the item list
 * newest first.
 */
#include "settings/TarvexVSetting.h"

#include "settings/SettingRanges.h"
#include "process/LocalTime.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using tv::readBinary;
using tv::readDword;
using tv::readString;
using tv::RegValue;
using tv::SettingsStore;

const char* const TarvexVSetting::kKey = "Software\\BRL\\TarvexV";
const char* const TarvexVSetting::kVersionKey = "Software\\BRL\\TarvexV\\v5.00_03_12_2017";

namespace {

const char* const kBrlKey = "Software\\BRL";

// itemKey(3) gives kVersionKey followed by "\ModelItem3"; key numbers start at 1 while array
// indexes start at 0.
std::string itemKey(int n) { return std::string(TarvexVSetting::kVersionKey) + "\\ModelItem" + std::to_string(n); }

// A value of a saved item is read into a buffer of kChunkLength + 1 characters
// (the last for the terminator); a longer value cannot be read.
std::optional<std::string> readItemText(const SettingsStore& store, const std::string& key, const std::string& name)
{
    // A value too long for the buffer counts as missing, so callers skip the whole item just as
    // they would for an absent value.
    auto s = readString(store, key, name);
    if (s && tv::characterCount(*s) > TarvexVSetting::kChunkLength)
        return std::nullopt;
    return s;
}

// Where the value names of one font record differ.
struct FontNames {
    const char* size;
    const char* italic;
    const char* weight;
    const char* name;
};
const FontNames kTextFontNames{"Font size", "Font italic", "Font weight", "Font name"};
const FontNames kDimensionFontNames{"Font size dimension", "Font italic dimension", "Font weight dimension",
                                    "Font name dimension"};
const FontNames kInformationFontNames{"Font size information form", "Font italic information form",
                                      "Font weight information form", "Font name information form"};

void loadFont(const SettingsStore& store, const FontNames& names, SettingFont& font)
{
    const char* k = TarvexVSetting::kKey;
    // Each field keeps its current value when its stored value is missing or of another type.
    if (auto v = readDword(store, k, names.size))
        font.height = static_cast<std::int32_t>(*v);
    if (auto v = readDword(store, k, names.italic))
        font.italic = static_cast<std::uint16_t>(*v);
    if (auto v = readDword(store, k, names.weight))
        font.weight = static_cast<std::int32_t>(*v);
    if (auto v = readString(store, k, names.name))
        font.faceName = *v;
}

void storeFont(SettingsStore& store, const FontNames& names, const SettingFont& font)
{
    const char* k = TarvexVSetting::kKey;
    store.write(k, names.size, RegValue::Dword(static_cast<std::uint32_t>(font.height)));
    store.write(k, names.italic, RegValue::Dword(font.italic));
    store.write(k, names.weight, RegValue::Dword(static_cast<std::uint32_t>(font.weight)));
    store.write(k, names.name, RegValue::String(font.faceName));
}

// Any nonzero stored value loads as 1, so 7 and 1 give the same flag.
std::uint8_t flag(std::uint32_t v) { return v != 0 ? 1 : 0; }

// The line width is stored in thousandths, truncated.
std::uint32_t lineWidthDword(float width)
{
    // Zero, negative widths and NaN all fail width > 0 and are stored as 0.
    if (!(width > 0.0f))
        return 0;
    // Widths from 4294967 up are stored as the largest dword instead of being scaled.
    if (width >= 4294967.0f)
        return 4294967295u;
    // Truncated, not rounded: 2.5 gives 2500 and 1.0009 gives 1000.
    return static_cast<std::uint32_t>(width * 1000.0f);
}

} // namespace

std::string ModelSaveItem::FormatTime(std::time_t t)
{
    const std::tm tm = tv::localTime(t);
    char buf[64];
    // Two-digit day and month, four-digit year, then the time; strftime returns 0 when the text
    // does not fit, which gives an empty string.
    std::size_t n = std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &tm);
    return std::string(buf, n);
}

TarvexVFonts::TarvexVFonts()
{
    // These are the defaults before any load; LoadValues changes only the font fields whose stored
    // values are found.
    text.faceName = "Arial";
    text.height = -19;
    text.backgroundColor = 0xFFFFFA00u;
    text.textColor = 0xFF000000u;
    dimension.faceName = "Arial";
    dimension.height = -19;
    dimension.backgroundColor = MakeRgb(238, 0, 0);
    information.faceName = "Courier New";
    information.height = -13;
}

void TarvexVSetting::SaveItem(const ModelSaveItem& item)
{
    // Copied first: `item` may be one of the stored items.
    ModelSaveItem saved = item;
    // Any item of the same name is taken out first: later items shift up and the last slot is
    // blanked, so the name appears once afterwards. Example with [A, B, C]: saving B gives [A, C,
    // empty], then [B, A, C].
    for (int i = 0; i < kItemCount; ++i) {
        if (!items[i].Empty() && items[i].Name == saved.Name) {
            for (int j = i; j + 1 < kItemCount; ++j)
                items[j] = items[j + 1];
            items[kItemCount - 1] = ModelSaveItem();
            break;
        }
    }
    // Every slot moves down one, so with a full list and a new name the last item is dropped.
    for (int j = kItemCount - 1; j > 0; --j)
        items[j] = items[j - 1];
    items[0] = saved;
}

const ModelSaveItem* TarvexVSetting::FindItem(const std::string& name) const
{
    // An empty name matches nothing, not even a slot whose name is empty.
    if (name.empty())
        return nullptr;
    for (const auto& item : items)
        if (item.Name == name)
            return &item;
    return nullptr;
}

bool TarvexVSetting::Load(const SettingsStore& store, TarvexVFonts& fonts, tv::MessageSink* sink)
{
    // Values load before items. An exception in either leaves whatever was set up to that point in
    // place and returns false.
    try {
        LoadValues(store, fonts);
        LoadItems(store);
        return true;
    } catch (...) {
        if (sink)
            sink->showMessage("Unknown exception on load settings from registry", "Settings load!");
        return false;
    }
}

void TarvexVSetting::LoadValues(const SettingsStore& store, TarvexVFonts& fonts)
{
    const char* k = kKey;
    // Only the exact string "GDI" selects 1; any other string gives 0, the same as "OpenGL".
    if (auto v = readString(store, k, "DrawType"))
        drawType = *v == "GDI" ? 1 : 0;
    // Dwords widen to 64 bits before the range check, so a stored 0xFFFFFFFF is 4294967295, not
    // -1, and out of range it takes the fallback. Example: a stored RotateAngle of 12 loads as 5.
    if (auto v = readDword(store, k, tv::kRotateAngleRange.valueName))
        rotateAngle = static_cast<std::int16_t>(tv::kRotateAngleRange.orFallback(*v));
    if (auto v = readDword(store, k, "Start show 3D model"))
        startShow3DModel = flag(*v);
    if (auto v = readDword(store, k, "Show valves as bow"))
        showValvesAsBow = flag(*v);
    if (auto v = readDword(store, k, "Show text toolbar"))
        showTextToolbar = flag(*v);
    if (auto v = readDword(store, k, tv::kPipeSidesRange.valueName))
        countEdgesForPipe = tv::kPipeSidesRange.orFallback(*v);
    if (auto v = readDword(store, k, tv::kBendSegmentsRange.valueName))
        countBendSegments = tv::kBendSegmentsRange.orFallback(*v);
    if (auto v = readDword(store, k, tv::kExtraDataSizeRange.valueName))
        maxExtraDataSize = tv::kExtraDataSizeRange.orFallback(*v);
    if (auto v = readDword(store, k, "Correct axis labels"))
        correctAxisLabels = flag(*v);
    if (auto v = readDword(store, k, "Show internal nodes"))
        showInternalNodes = flag(*v);
    if (auto v = readDword(store, k, "Bold font"))
        boldFont = flag(*v);
    if (auto v = readDword(store, k, "Closing pipes"))
        closingPipes = flag(*v);
    {
        // Unlike most values here, a missing Language, colour or labels shift is reset to its
        // default rather than left as it was.
        auto v = readDword(store, k, "Language");
        language = v ? static_cast<std::int32_t>(*v) : 1;
    }
    if (auto v = readString(store, k, "ZeltModulePath"))
        zeltModulePath = *v;
    {
        auto v = readDword(store, k, "Background color");
        backgroundColor = v ? *v : MakeRgb(255, 255, 255);
        v = readDword(store, k, "LineModel color");
        lineModelColor = v ? *v : MakeRgb(0, 0, 0);
        v = readDword(store, k, "Labels color");
        labelsColor = v ? *v : MakeRgb(204, 76, 76);
    }
    {
        auto v = readBinary(store, k, "Labels shift");
        // Any other size, including a missing value, resets all three shifts to zero.
        if (v && v->size() == 12) {
            // Three little-endian IEEE 754 singles.
            for (int i = 0; i < 3; ++i) {
                const std::uint8_t* p = v->data() + 4 * i;
                // The bits are assembled least significant byte first whatever the host's byte
                // order, then copied bit for bit into the float.
                std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24;
                std::memcpy(&labelsShift[i], &bits, 4);
            }
        } else {
            labelsShift[0] = labelsShift[1] = labelsShift[2] = 0.0f;
        }
    }
    if (auto v = readDword(store, k, tv::kLineWidthRange.valueName)) {
        // Stored thousandths are turned back into a width and clamped to 1..10: 2500 gives 2.5,
        // 500 gives 1 and 15000 gives 10. A stored 0, which is written for a non-positive width,
        // loads as 1.
        lineWidth = std::clamp(static_cast<float>(*v) / 1000.0f, static_cast<float>(tv::kLineWidthRange.lowest),
                               static_cast<float>(tv::kLineWidthRange.highest));
    }
    // No range applies here: any dword is taken and reinterpreted as signed.
    if (auto v = readDword(store, k, "ResultFormPrecision"))
        resultFormPrecision = static_cast<std::int32_t>(*v);

    loadFont(store, kTextFontNames, fonts.text);
    if (auto v = readDword(store, k, "Cue background"))
        fonts.text.background = *v != 0;
    if (auto v = readDword(store, k, "Cue background color"))
        fonts.text.backgroundColor = *v;
    if (auto v = readDword(store, k, "Cue text color"))
        fonts.text.textColor = *v;
    loadFont(store, kDimensionFontNames, fonts.dimension);
    if (auto v = readDword(store, k, "Cue background dimension"))
        fonts.dimension.background = *v != 0;
    if (auto v = readDword(store, k, "Cue background color dimension"))
        fonts.dimension.backgroundColor = *v;
    loadFont(store, kInformationFontNames, fonts.information);
    workspace.Load(store);
}

void TarvexVSetting::LoadItems(const SettingsStore& store)
{
    // A slot whose key is missing or unreadable keeps what it held before, so slots are not
    // packed: ModelItem3 loads into index 2 even when ModelItem2 is absent.
    for (int n = 1; n <= kItemCount; ++n) {
        const std::string key = itemKey(n);
        if (!store.keyExists(key))
            continue;
        auto name = readItemText(store, key, "Name");
        auto time = readItemText(store, key, "ModifyDateTime");
        if (!name || !time)
            continue;
        std::optional<std::string> data;
        auto length = readDword(store, key, "DataLen");
        // A missing DataLen, or one no larger than kChunkLength, means the data sits in a single
        // "Data" value.
        if (!length || *length <= kChunkLength) {
            data = readItemText(store, key, "Data");
        } else {
            // The piece count is rounded up: were kChunkLength 100, a DataLen of 250 would give
            // (250 + 99) / 100 = 3 pieces, Data_1 to Data_3.
            const std::uint64_t chunks = (std::uint64_t(*length) + kChunkLength - 1) / kChunkLength;
            data.emplace();
            for (std::uint64_t i = 1; i <= chunks; ++i) {
                auto part = readItemText(store, key, "Data_" + std::to_string(i));
                // One missing or overlong piece drops the whole item rather than keeping partial
                // data.
                if (!part) {
                    data.reset();
                    break;
                }
                *data += *part;
            }
        }
        if (!data)
            continue;
        items[static_cast<std::size_t>(n - 1)] = ModelSaveItem(*name, *data, *time);
    }
}

void TarvexVSetting::Store(SettingsStore& store, const TarvexVFonts& fonts) const
{
    try {
        StoreValues(store, fonts);
        StoreItems(store, items);
        // The commit result is not checked, and any exception ends storing without a report.
        store.commit();
    } catch (...) {
        // Storing fails silently.
    }
}

void TarvexVSetting::StoreValues(SettingsStore& store, const TarvexVFonts& fonts) const
{
    // Keys are created first because write sets values only in a key that already exists.
    store.createKey(kBrlKey);
    store.createKey(kKey);
    const char* k = kKey;
    // Any drawType other than 1 is stored as "OpenGL", which LoadValues reads back as 0.
    store.write(k, "DrawType", RegValue::String(drawType == 1 ? "GDI" : "OpenGL"));
    // These value names are the same strings as the valueName fields of the ranges that LoadValues
    // checks.
    store.write(k, "RotateAngle", RegValue::Dword(static_cast<std::uint32_t>(rotateAngle)));
    store.write(k, "Start show 3D model", RegValue::Dword(startShow3DModel));
    store.write(k, "Show valves as bow", RegValue::Dword(showValvesAsBow));
    store.write(k, "Show text toolbar", RegValue::Dword(showTextToolbar));
    store.write(k, "Count edges for pipe", RegValue::Dword(static_cast<std::uint32_t>(countEdgesForPipe)));
    store.write(k, "Count bend segments", RegValue::Dword(static_cast<std::uint32_t>(countBendSegments)));
    store.write(k, "Maximum ExtraData Size", RegValue::Dword(static_cast<std::uint32_t>(maxExtraDataSize)));
    store.write(k, "Correct axis labels", RegValue::Dword(correctAxisLabels));
    store.write(k, "Show internal nodes", RegValue::Dword(showInternalNodes));
    store.write(k, "Bold font", RegValue::Dword(boldFont));
    store.write(k, "Closing pipes", RegValue::Dword(closingPipes));
    store.write(k, "Language", RegValue::Dword(static_cast<std::uint32_t>(language)));
    store.write(k, "ZeltModulePath", RegValue::String(zeltModulePath));
    store.write(k, "Background color", RegValue::Dword(backgroundColor));
    store.write(k, "LineModel color", RegValue::Dword(lineModelColor));
    store.write(k, "Labels color", RegValue::Dword(labelsColor));
    // Each float's bits are written least significant byte first, 12 bytes in all, the layout
    // LoadValues expects.
    std::vector<std::uint8_t> shift;
    for (float f : labelsShift) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        for (int b = 0; b < 4; ++b)
            shift.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
    }
    store.write(k, "Labels shift", RegValue::Binary(shift));
    store.write(k, "LineWidth", RegValue::Dword(lineWidthDword(lineWidth)));
    store.write(k, "ResultFormPrecision", RegValue::Dword(static_cast<std::uint32_t>(resultFormPrecision)));

    storeFont(store, kTextFontNames, fonts.text);
    store.write(k, "Cue background", RegValue::Dword(fonts.text.background ? 1 : 0));
    store.write(k, "Cue background color", RegValue::Dword(fonts.text.backgroundColor));
    store.write(k, "Cue text color", RegValue::Dword(fonts.text.textColor));
    storeFont(store, kDimensionFontNames, fonts.dimension);
    store.write(k, "Cue background dimension", RegValue::Dword(fonts.dimension.background ? 1 : 0));
    store.write(k, "Cue background color dimension", RegValue::Dword(fonts.dimension.backgroundColor));
    storeFont(store, kInformationFontNames, fonts.information);
    workspace.Store(store);
}

void TarvexVSetting::StoreItems(SettingsStore& store, const std::array<ModelSaveItem, kItemCount>& items)
{
    // All item keys are deleted first so that items from a longer earlier list do not remain.
    for (int n = 1; n <= kItemCount; ++n)
        store.deleteTree(itemKey(n));
    for (int i = 0; i < kItemCount; ++i) {
        const ModelSaveItem& item = items[static_cast<std::size_t>(i)];
        // The list ends at the first empty slot; items after it are not written.
        if (item.Empty())
            break;
        const std::string key = itemKey(i + 1);
        // Key numbers follow the slot index, so a key that cannot be created leaves a gap in the
        // numbering.
        if (!store.createKey(key))
            continue;
        store.write(key, "Name", RegValue::String(item.Name));
        store.write(key, "ModifyDateTime", RegValue::String(item.ModifyDateTime));
        // DataLen is the count from tv::characterCount, the same count that LoadItems compares
        // with kChunkLength and uses for the number of pieces.
        const std::size_t length = tv::characterCount(item.Data);
        store.write(key, "DataLen", RegValue::Dword(static_cast<std::uint32_t>(length)));
        if (length <= kChunkLength) {
            store.write(key, "Data", RegValue::String(item.Data));
        } else {
            // Longer data goes into Data_1, Data_2, ... of at most kChunkLength characters each,
            // and no plain Data value is written.
            auto pieces = tv::splitCharacters(item.Data, kChunkLength);
            for (std::size_t p = 0; p < pieces.size(); ++p)
                store.write(key, "Data_" + std::to_string(p + 1), RegValue::String(std::move(pieces[p])));
        }
    }
}

bool TarvexVSetting::RemoveRegistryBranch(SettingsStore& store)
{
    // Framework profiles of earlier versions.
    for (const char* old : {"TarvexV_v_5_0_Alpha_01", "TarvexV_v_5_0_Alpha_02", "TarvexV_v_5_0_Alpha_03",
                            "TarvexV_v_5_0_Alpha_04", "TarvexV_v_5_0"})
        store.deleteTree(std::string(kBrlKey) + "\\" + old);
    // Each listed version subkey is deleted on its own before the main key.
    for (const char* version : {"v5.00_01_12_2016", "v5.00_20_02_2017", "v5.00_03_12_2017"})
        store.deleteTree(std::string(kKey) + "\\" + version);
    store.deleteTree(kKey);
    // The result tells whether the store could make the deletions permanent.
    return store.commit();
}
