/*
 * Wraps the settings session so that no exception escapes a load or a save. A load failure becomes
 * a message, and a save failure becomes a Failed result that carries the exception's text.
 * SaveItem measures the item against the budget before touching the record, so an oversized item
 * changes neither the record nor the file.
 */
#include "settings/AppSettings.h"

#include <exception>
#include <utility>

namespace tv {

namespace {

// A save that threw (out of memory, a filesystem error) is a failed save.
SettingsSaveResult failedSave(const std::exception& e)
{
    SettingsSaveResult result;
    result.status = SettingsSaveResult::Failed;
    result.error = e.what();
    result.firstOfItsKind = true;
    return result;
}

} // namespace

AppSettings::AppSettings(std::string path) : session(std::move(path)) {}

void AppSettings::Load(MessageSink* sink)
{
    try {
        session.Load(record, fonts, sink);
    } catch (...) {
        if (sink)
            sink->showMessage("Unknown exception on load settings from registry", "Settings load!");
    }
}

SettingsSaveResult AppSettings::Store()
{
    try {
        return session.Store(record, fonts);
    } catch (const std::exception& e) {
        return failedSave(e);
    }
}

AppSettings::ItemSaveResult AppSettings::SaveItem(const ModelSaveItem& item)
{
    ItemSaveResult result;
    result.size = storedItemSize(item);
    result.fits = result.size <= kSavedItemBudget;
    if (!result.fits)
        return result;
    // The record is changed before Store runs, so if the store fails the item still stays in the
    // in-memory record.
    record.SaveItem(item);
    result.store = Store();
    return result;
}

SettingsSaveResult AppSettings::RemoveBranch()
{
    try {
        return session.RemoveBranch();
    } catch (const std::exception& e) {
        return failedSave(e);
    }
}

} // namespace tv
