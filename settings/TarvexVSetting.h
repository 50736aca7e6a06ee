#pragma once
// The settings record, the three font records stored with it, and
// the per-model saved items. Plain C++: the core reads these too.

#include "settings/SettingsStore.h"
#include "settings/WorkspaceSetting.h"
#include "text/MessageSink.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

// Windows colour value: red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeRgb(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int RedOf(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// The saved text of one model (the text annotations and view state of one
// results file), with the time it was saved.
class ModelSaveItem {
public:
    ModelSaveItem() = default;
    ModelSaveItem(std::string name, std::string data, std::string modifyDateTime)
        : Name(std::move(name)), Data(std::move(data)), ModifyDateTime(std::move(modifyDateTime))
    {
    }
    virtual ~ModelSaveItem() = default;
    ModelSaveItem(const ModelSaveItem&) = default;
    ModelSaveItem& operator=(const ModelSaveItem&) = default;

    bool Empty() const { return Name.empty(); }
    bool operator==(const ModelSaveItem& o) const
    {
        return Name == o.Name && Data == o.Data && ModifyDateTime == o.ModifyDateTime;
    }
    bool operator!=(const ModelSaveItem& o) const { return !(*this == o); }
    // A time as ModifyDateTime holds it: "%d.%m.%Y %H:%M:%S" in local time.
    static std::string FormatTime(std::time_t t);

    std::string Name;  // the results file it belongs to; the key of the list
    std::string Data;
    std::string ModifyDateTime;
};

// One font as the platform describes it: height negative for a character height
// in logical units.
struct SettingFont {
    std::string faceName;
    std::int32_t height = 0;
    std::int32_t weight = 400;
    std::uint16_t italic = 0;
    // Annotations and dimensions only: drawn on a background, and its colours.
    bool background = false;
    std::uint32_t backgroundColor = 0;  // annotations: ARGB; dimensions: the dimension COLORREF
    std::uint32_t textColor = 0;        // annotations only: ARGB
};

// The three font records: text annotations, dimensions, information window.
struct TarvexVFonts {
    TarvexVFonts();

    SettingFont text;
    SettingFont dimension;
    SettingFont information;
};

class TarvexVSetting {
public:
    static constexpr int kItemCount = 10;
    static constexpr std::size_t kChunkLength = 100000;  // characters per stored data value

    // Registry keys, relative to the current user's root.
    static const char* const kKey;          // "Software\BRL\TarvexV"
    static const char* const kVersionKey;   // kKey + "\v5.00_03_12_2017"

    TarvexVSetting() = default;
    virtual ~TarvexVSetting() = default;
    TarvexVSetting(const TarvexVSetting&) = default;
    TarvexVSetting& operator=(const TarvexVSetting&) = default;

    // Fills the record and the fonts from the store. A value that is missing or
    // of the wrong type keeps its default. An exception on the way is shown
    // through `sink` (when given); what was read up to then stays. True when no
    // exception happened.
    bool Load(const tv::SettingsStore& store, TarvexVFonts& fonts, tv::MessageSink* sink);
    // Writes every value and the item list, then commits. Failures are silent.
    void Store(tv::SettingsStore& store, const TarvexVFonts& fonts) const;
    // The two halves of Store, without the commit: every value of the record
    // and the fonts; the item subkeys, rewritten to hold `items`.
    void StoreValues(tv::SettingsStore& store, const TarvexVFonts& fonts) const;
    static void StoreItems(tv::SettingsStore& store, const std::array<ModelSaveItem, kItemCount>& items);
    // Deletes the program's keys (older versions' included) and commits. The
    // record in memory is unchanged. False when the commit failed.
    static bool RemoveRegistryBranch(tv::SettingsStore& store);

    // The list of saved items, most recently saved first.
    void SaveItem(const ModelSaveItem& item);
    const ModelSaveItem* FindItem(const std::string& name) const;
    const std::array<ModelSaveItem, kItemCount>& Items() const { return items; }
    // Place `place` as read by Load (places may be left empty there).
    void SetItem(int place, const ModelSaveItem& item) { items.at(static_cast<std::size_t>(place)) = item; }

    std::int32_t drawType = 0;  // 0 OpenGL, 1 GDI (double-buffered off-screen drawing)
    std::int16_t rotateAngle = 5;  // degrees per rotation step
    std::uint8_t startShow3DModel = 1;
    std::uint8_t showValvesAsBow = 1;
    std::uint8_t showTextToolbar = 0;
    std::int32_t countEdgesForPipe = 36;
    std::int32_t countBendSegments = 18;
    std::int32_t maxExtraDataSize = 400;  // "DMAX"
    std::uint8_t correctAxisLabels = 1;
    std::uint8_t fullRepaint = 1;  // not stored
    std::uint8_t showInternalNodes = 0;
    std::uint8_t boldFont = 0;
    std::uint8_t closingPipes = 1;
    std::int32_t language = 1;  // 1 English, 2 Russian
    std::string zeltModulePath = "..\\UTILS\\ZELT\\Zelt.exe";
    COLORREF backgroundColor = MakeRgb(255, 255, 255);
    COLORREF lineModelColor = MakeRgb(0, 0, 0);
    COLORREF labelsColor = MakeRgb(204, 76, 76);
    float labelsShift[3] = {0.0f, 0.0f, 0.0f};
    float lineWidth = 1.0f;
    std::int32_t resultFormPrecision = 0;
    tv::WorkspaceSetting workspace;

private:
    void LoadValues(const tv::SettingsStore& store, TarvexVFonts& fonts);
    void LoadItems(const tv::SettingsStore& store);

    std::array<ModelSaveItem, kItemCount> items;
};
