/*
 * Stores the settings, saved views and branch removals, and turns failures into warnings in the
 * current text language. Report skips successful saves and repeats of a failure kind already
 * reported. Every warning goes through one replaceable hook, which shows nothing for an empty
 * text.
 */
#include "widgets/SettingsSaveReport.h"

#include "settings/RegFileStore.h"
#include "text/TextLanguage.h"

#include <QMessageBox>

namespace {

// Chooses the language by russianTexts, not by a per-window setting.
QString T(const char* en, const char* ru) { return QString::fromUtf8(tv::russianTexts() ? ru : en); }

void Report(QWidget* parent, const tv::SettingsSaveResult& result)
{
    // The firstOfItsKind flag of the result is what limits the warnings to one per kind of
    // failure.
    if (result.status == tv::SettingsSaveResult::Saved || !result.firstOfItsKind)
        return;
    ShowSavedFileWarning(parent, SettingsSaveMessage(result));
}

} // namespace

QString SettingsSaveMessage(const tv::SettingsSaveResult& result)
{
    // The settings file path is part of the read-only message.
    const QString file = QString::fromStdString(tv::settingsFilePath());
    switch (result.status) {
    case tv::SettingsSaveResult::Saved:
        return QString();
    case tv::SettingsSaveResult::ReadOnlyFile:
        return T("The settings file %1 is read-only, so it was not replaced. Your changes stay in effect until "
                 "TarvexV is closed.",
                 "Файл настроек %1 доступен только для чтения, поэтому он не перезаписан. Изменения действуют до "
                 "закрытия TarvexV.")
            .arg(file);
    case tv::SettingsSaveResult::Failed:
        return T("The settings could not be saved (%1). Your changes stay in effect until TarvexV is closed.",
                 "Не удалось сохранить настройки (%1). Изменения действуют до закрытия TarvexV.")
            .arg(QString::fromStdString(result.error));
    }
    // Reached only by a status value outside the listed cases, which gives an empty text and so no
    // warning.
    return QString();
}

void StoreSettingsAndReport(QWidget* parent, tv::AppSettings& settings) { Report(parent, settings.Store()); }

QString SavedItemTooLargeMessage(const QString& resultsFile, std::size_t size)
{
    return T("The saved view of %1 would take %2 KiB of the settings file, more than the %3 KiB a saved view may "
             "take, so it was not saved. The views saved before are kept as they were.",
             "Сохранённый вид файла %1 занял бы %2 КБ файла настроек, больше допустимых %3 КБ, поэтому он не "
             "сохранён. Сохранённые ранее виды остались прежними.")
        .arg(resultsFile)
        .arg((size + 1023) / 1024)
        .arg(tv::kSavedItemBudget / 1024);
}

void SaveItemAndReport(QWidget* parent, tv::AppSettings& settings, const ModelSaveItem& item)
{
    const tv::AppSettings::ItemSaveResult result = settings.SaveItem(item);
    // A view that is too large gets its own warning, and the store result is not reported.
    if (!result.fits)
        ShowSavedFileWarning(parent, SavedItemTooLargeMessage(QString::fromStdString(item.Name), result.size));
    else
        Report(parent, result.store);
}

void RemoveSettingsBranchAndReport(QWidget* parent, tv::AppSettings& settings)
{
    Report(parent, settings.RemoveBranch());
}

void ShowSavedFileWarning(QWidget* parent, const QString& text)
{
    // An empty text or an empty hook shows nothing.
    if (!text.isEmpty() && SavedFileWarningHook())
        SavedFileWarningHook()(parent, text);
}

std::function<void(QWidget*, const QString&)>& SavedFileWarningHook()
{
    // The hook is created on the first call and returned by reference, so tests can assign their
    // own function to it.
    static std::function<void(QWidget*, const QString&)> hook = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, "TarvexV", text);
    };
    return hook;
}
