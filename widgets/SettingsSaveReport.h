#pragma once
// Saving the settings from the viewer: the application's settings are stored, and
// when the file could not be written the user is told, once per kind of
// failure in a run (the change stays in effect for the run either way). The
// saved show/hide state's warnings are shown the same way.

#include "settings/AppSettings.h"

#include <QString>

#include <functional>

class QWidget;

// The text for a failed save in the current text language; empty when saved.
QString SettingsSaveMessage(const tv::SettingsSaveResult& result);

// Stores the settings and shows SettingsSaveMessage for the first failure of its kind.
void StoreSettingsAndReport(QWidget* parent, tv::AppSettings& settings);
// The warning for a saved view that is larger than a saved item may be.
QString SavedItemTooLargeMessage(const QString& resultsFile, std::size_t size);
// Saves a results file's saved view (AppSettings::SaveItem) and tells the user
// when it was too large to be kept or the settings could not be stored.
void SaveItemAndReport(QWidget* parent, tv::AppSettings& settings, const ModelSaveItem& item);
// The same for "Remove all registry branch".
void RemoveSettingsBranchAndReport(QWidget* parent, tv::AppSettings& settings);

// Shows `text` through SavedFileWarningHook (nothing for an empty text).
void ShowSavedFileWarning(QWidget* parent, const QString& text);
// How a warning about the settings or the saved show/hide state is shown (a
// warning box); tests replace it.
std::function<void(QWidget*, const QString&)>& SavedFileWarningHook();
