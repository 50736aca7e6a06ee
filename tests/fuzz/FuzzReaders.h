#pragma once
// What the settings and saved-state fuzzers and their regression test do with
// one input.

#include "settings/RegText.h"
#include "settings/RegTree.h"
#include "settings/TarvexVSetting.h"
#include "model/Plant.h"
#include "model/SavedStateStore.h"
#include "model/captions/SavedCaptions.h"
#include "model/dims/Dimension.h"
#include "model/saved/SavedView.h"
#include "text/Utf8.h"
#include "tools/writer/LargePlant.h"

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvtest {

inline void restoreOntoSmallPlant(const tv::SavedView& view);

// Text the settings file keeps exactly: UTF-8 without NUL (what the platform's
// UTF-16 strings hold).
inline bool keepsExactly(const std::string& text)
{
    const std::vector<std::uint8_t> wide = tv::utf8ToUtf16le(text);
    return text.find('\0') == std::string::npos && tv::utf16leToUtf8(wide.data(), wide.size()) == text;
}

// The settings text read into a tree and loaded into a record; the record is
// then stored and the text made again and read back, as a save would: what
// is read back must be what was stored. Each saved view is read and its
// captions restored onto a plant, as opening its results file would.
inline void readArbitrarySettings(const std::uint8_t* data, std::size_t size)
{
    tv::RegTree tree;
    tv::parseRegText(std::string_view(reinterpret_cast<const char*>(data), size), tree);
    TarvexVSetting setting;
    TarvexVFonts fonts;
    setting.Load(tree, fonts, nullptr);
    tv::RegTree stored;
    setting.Store(stored, fonts);
    tv::RegTree again;
    tv::parseRegText(tv::formatRegText(tree), again);
    tv::RegTree storedAgain;
    tv::parseRegText(tv::formatRegText(stored), storedAgain);
    TarvexVSetting reloaded;
    reloaded.Load(storedAgain, fonts, nullptr);
    // The list is stored up to its first empty place.
    for (std::size_t i = 0; i < setting.Items().size() && !setting.Items()[i].Empty(); ++i) {
        const ModelSaveItem& item = setting.Items()[i];
        if (keepsExactly(item.Name) && keepsExactly(item.Data) && keepsExactly(item.ModifyDateTime) &&
            reloaded.Items()[i] != item)
            std::abort();
    }
    for (const ModelSaveItem& item : setting.Items())
        if (!item.Empty())
            restoreOntoSmallPlant(tv::ReadSavedView(item.Data).view);
}

// A plant of a dozen elements in five categories: small enough to be loaded
// again for every input.
inline const std::vector<std::uint8_t>& smallPlantBytes()
{
    static const std::vector<std::uint8_t> bytes = [] {
        tvw::LargePlantOptions options;
        options.elements = 12;
        options.branches = 2;
        options.loadCases = 1;
        options.results = tvw::LargePlantDisplacements;
        options.formsPerKind = 1;
        options.stressTables = 1;
        return tvw::largePlant(options).bytes();
    }();
    return bytes;
}

// The saved-state file read, and each record applied to a fresh small plant.
inline void readArbitraryState(const std::uint8_t* data, std::size_t size)
{
    const auto records = tv::SavedStateStore::ParseStateFile(std::string(reinterpret_cast<const char*>(data), size));
    if (records.empty())
        return;
    const std::vector<std::uint8_t>& plant = smallPlantBytes();
    Plant model;
    tv::BinFile file(plant);
    if (!model.Load(file))
        return;
    for (const auto& [key, record] : records)
        tv::SavedStateStore::Reapply(model, *record, nullptr);
}

// The captions of a saved view restored onto a fresh small plant: each is
// checked against the element or support it names.
inline void restoreOntoSmallPlant(const tv::SavedView& view)
{
    if (view.captions.empty())
        return;
    Plant model;
    tv::BinFile file(smallPlantBytes());
    if (!model.Load(file))
        return;
    tv::CaptionList captions;
    tv::DocumentCaptions document(captions, model);
    document.Restore(view.captions);
    (void)document.Captions();
}

// A saved view text read, its captions restored onto a plant, its dimensions placed and drawn as the view would,
// and the text written again from what was read: reading that once more must
// give the same text, or a save and a load would not agree.
inline void readArbitrarySavedView(const std::uint8_t* data, std::size_t size)
{
    const tv::SavedViewRead read = tv::ReadSavedView(std::string_view(reinterpret_cast<const char*>(data), size));
    restoreOntoSmallPlant(read.view);
    tv::DimensionList dimensions;
    for (const tv::Dimension& d : read.view.dimensions) {
        auto placed = dimensions.Add(d);
        (void)tv::BuildDimensionShape(*placed);
        (void)tv::DimensionAnchors(*placed);
        (void)placed->Text();
        (void)placed->LeaderLength();
    }
    (void)tv::RestoredPhi(read.view.camera.phi);
    (void)tv::RestoredTheta(read.view.camera.theta);
    const std::string once = tv::WriteSavedView(read.view);
    const tv::SavedViewRead again = tv::ReadSavedView(once);
    if (again.stop == tv::SavedViewRead::Stop::Complete && tv::WriteSavedView(again.view) != once)
        std::abort();
}

} // namespace tvtest
