#pragma once
// The jet-force export: the statistics window of the Select mode, and from its
// button the Node Parameters dialog, the data file in the temporary folder and
// the start of the module with that file, which is removed when the module ends.

#include "export/jetforce/JetForceData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class MainView;
class NodeParametersDialog;
class SelectionStatisticDialog;
class QWidget;

namespace tv {

class AppSettings;

class JetForceExport : public QObject {
    Q_OBJECT
public:
    // The module's path comes from `settings`, which must outlive the export.
    JetForceExport(MainView& view, const AppSettings& settings, QWidget* window);
    ~JetForceExport() override;

    // The view's mode changed: the statistics window opens with the Select
    // mode and closes when it ends.
    void OnModeChanged(int mode);
    // The Select mode's statistics text.
    void OnSelectionChanged(const QString& statistics);
    // An open statistics window is made again in the program's language now.
    void ReopenStatistics();
    SelectionStatisticDialog* StatisticsDialog() const;

    // The picked segment's end nodes, length and bends; false when nothing
    // usable is picked.
    bool SelectionData(JetForceSelection& out) const;
    // "Send to Zelt...": the dialog, the data file, the module. Returns the data
    // file's name when the module was started, else an empty string. The data
    // file is private to the user (mode 0600, a name no one else can have
    // taken) and is removed when the module has ended.
    QString Send();

    // The module's full path from the settings (a relative one is beside the program).
    QString ModulePath() const;

    // Where the module is looked for; the settings' value and the program's
    // folder unless a test sets them.
    std::function<QString()> storedModulePath;
    QString programFolder;
    QString temporaryFolder;
    // The modal steps; tests put their own in.
    std::function<int(NodeParametersDialog&)> runDialog;
    std::function<void(const QString& text)> showMessage;
    // Starts the module; false when it could not be started. `ended` is called
    // once the module has ended.
    std::function<bool(const QString& program, const QStringList& arguments, std::function<void()> ended)>
        startProgram;

private:
    MainView& view;
    QWidget* window;
    QPointer<SelectionStatisticDialog> statistics;
};

} // namespace tv
