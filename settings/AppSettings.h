#pragma once
// The program's settings over one run: the record, the fonts and the session
// of the settings file they come from and go back to. The application owns
// one and hands it to its windows; the batch renderer makes its own.

#include "settings/RegFileStore.h"
#include "settings/SettingsSession.h"
#include "settings/TarvexVSetting.h"

#include <string>

namespace tv {

class AppSettings {
public:
    // The record and the fonts start with their defaults; Load fills them.
    explicit AppSettings(std::string path = settingsFilePath());

    TarvexVSetting& Record() { return record; }
    const TarvexVSetting& Record() const { return record; }
    TarvexVFonts& Fonts() { return fonts; }
    const TarvexVFonts& Fonts() const { return fonts; }
    const std::string& Path() const { return session.path(); }

    // Reads the file. Loading never stops the start-up: problems are shown
    // through `sink`.
    void Load(MessageSink* sink);
    // Writes what this run changed; a save that throws is a failed save.
    SettingsSaveResult Store();
    // Puts `item` at the top of the saved items and stores the settings, when
    // it takes at most kSavedItemBudget of the file; a larger item is not
    // saved and the items saved before stay as they are.
    struct ItemSaveResult {
        bool fits = true;
        std::size_t size = 0;  // what the item would take in the file
        SettingsSaveResult store;  // when it fits
    };
    ItemSaveResult SaveItem(const ModelSaveItem& item);
    // Deletes the program's keys from the file.
    SettingsSaveResult RemoveBranch();

private:
    TarvexVSetting record;
    TarvexVFonts fonts;
    SettingsSession session;
};

} // namespace tv
