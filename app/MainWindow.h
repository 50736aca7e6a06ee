#pragma once
// The main window: menus, toolbars and status bar built from the command
// registry, the language switch, themes, help, and the wiring of the view and
// the document.

#include "app/DialogMemory.h"
#include "commands/CommandPorts.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class Document;
class DocumentCommands;
class ResultCommands;
class MainView;
class ProgressPane;
class ViewPortAdapter;
class QComboBox;
class QPrinter;
class QLabel;
class QMenu;
class QToolBar;
struct SettingDialogContext;

namespace tv {
class CommandRegistry;
class JetForceExport;
class ModelScene;
class ShowHideCommands;
class TextCommands;
class WorkspaceSetting;
}

class MainWindow : public QMainWindow, public tv::ShellPort {
    Q_OBJECT
public:
    explicit MainWindow(Document* doc, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainView* View() const { return view; }
    // The status bar's pane for a load and the first picture after it.
    ProgressPane* LoadProgressPane() const { return progressPane; }
    tv::CommandRegistry& Commands() const { return *registry; }
    // The action of a command id, null when there is none.
    QAction* CommandAction(int id) const;
    // Re-evaluates the enable and check rules of every command.
    void UpdateCommands();
    // The text mode's command, tool and caption dialog.
    tv::TextCommands* Text() const { return textCommands; }
    // Writes phi, theta and the scale into their status panes.
    void UpdateViewPanes();

    // The model's layers that the view draws.
    tv::ModelScene* Scene() const { return scene.get(); }
    // Fills the load-case box with the model's load cases, selects the current
    // one and shows the box only when it has entries.
    void FillLoadCases();
    QComboBox* LoadCaseBox() const { return loadCaseBox; }
    ResultCommands* Results() const { return resultCommands; }
    tv::JetForceExport* JetForce() const { return jetForce; }
    // F4 / Ctrl+F4: the show/hide and painting dialogs.
    tv::ShowHideCommands* ShowHide() const { return showHideCommands; }
    // The Settings dialog's "OK"/"Apply": the model and the view take the settings.
    void ApplySettings(const SettingDialogContext& context);
    // The six toolbars in their order (main, edit, modes, results, extra data, dimensions).
    const std::vector<QToolBar*>& ToolBars() const { return toolbars; }
    // The buttons the user took off a toolbar (its index), by command id.
    const std::set<int>& HiddenButtons(int bar) const { return hiddenButtons[bar]; }
    void SetHiddenButtons(int bar, const std::set<int>& ids);
    // Each toolbar's customisation (shown, area, hidden buttons) and the bars'
    // layout, to and from the settings record (stored by the caller).
    void SaveToolbarState();
    void LoadToolbarState();
    // Shows the window where it was closed last time (moved onto the screens
    // there are now), maximised when it was; where the window system puts it
    // when nothing is remembered. A saved view of the file opened next may
    // place it again.
    void ShowAtRememberedPlace();
    // The window's place (the normal one when maximised) into the settings record.
    void RememberPlace();
    // The help page opened for the language: found by F1, empty when missing.
    QString HelpPage() const;
    // How F1 opens a page; tests put their own in. False: it could not be opened.
    std::function<bool(const QString&)> openUrl;
    // The file dialog of "Open": (title, starting folder, filter) to the chosen
    // file, empty when cancelled; tests put their own in.
    std::function<QString(const QString&, const QString&, const QString&)> chooseFileToOpen;
    // The text over an empty view (null once the view is gone).
    const QLabel* EmptyHint() const { return emptyHint; }

    // --- ShellPort ----------------------------------------------------------
    void OpenFile() override;
    void Reload() override;
    bool CanReload() const override;
    void ExportDxf() override;
    void ExportImage() override;
    void Print() override;
    void PrintPreview() override;
    void PrintSetup() override;
    void Exit() override;
    void OpenResultsTable() override;
    // Esc: stops an animation, else ends the result display, else minimises.
    void CancelOperation() override;
    // Ctrl+Tab: the next entry of the load-case box (after the last, the first).
    void NextLoadCase() override;
    void OpenSettings() override;
    // The process, the document and the settings take the language; every
    // menu, toolbar, status pane and open window shows its texts in it.
    void SetLanguage(int language) override;
    void SetTheme(int themeId) override;
    int Theme() const override { return theme; }
    void CustomizeToolbars() override;
    void ToggleStatusBar() override;
    bool StatusBarShown() const override;
    void ShowHelp() override;
    void ShowAbout() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The bars' own menu: the toolbars, the status bar and "Customize...".
    QMenu* createPopupMenu() override;

private:
    void UpdateStatus();
    tv::WorkspaceSetting& Workspace();
    void FillRecentMenu(QMenu* menu);
    void OpenRecent(const QString& path);
    void ShowLoadFailure(const QString& text);
    void ShowLoadWarning(const QString& text);
    void OnLoadCasePicked(int index);
    // The view as the central widget, its layers and document messages.
    void CreateView();
    void CreateCommands();
    void CreateToolbars();
    // The theme's style and palette, and the toolbar pictograms in an ink that suits them.
    void ApplyLook();
    // Menus, toolbar titles and status panes in the language now active.
    void Retranslate();
    void BuildMenus();
    void CreateViewStatusPanes();
    // F5, Ctrl+F5, F7, F10 and the animation, with their status panes.
    void CreateResultCommands();
    void ShowViewContextMenu(const QPoint& globalPos);
    // Without an OpenGL context the central area says so instead of drawing.
    void ShowMissingContext();
    // Over an empty view: how to open a file; hidden while a model is shown.
    void UpdateEmptyHint();

    Document* doc;
    // Where the dialogs stood and what they chose, for as long as the window lives.
    DialogMemory dialogMemory;
    // The print setup's choices, kept for the window's next prints.
    std::unique_ptr<QPrinter> printer;
    QPrinter& Printer();
    MainView* view = nullptr;
    tv::CommandRegistry* registry = nullptr;
    std::unique_ptr<DocumentCommands> documentCommands;
    std::unique_ptr<ViewPortAdapter> viewCommands;
    std::vector<QToolBar*> toolbars;
    std::vector<std::set<int>> hiddenButtons;
    QLabel* emptyHint = nullptr;
    QLabel* elementsPane = nullptr;
    ProgressPane* progressPane = nullptr;
    QLabel* phiPane = nullptr;
    QLabel* thetaPane = nullptr;
    QLabel* scalePane = nullptr;
    QComboBox* loadCaseBox = nullptr;
    std::unique_ptr<tv::ModelScene> scene;
    ResultCommands* resultCommands = nullptr;
    tv::JetForceExport* jetForce = nullptr;
    tv::ShowHideCommands* showHideCommands = nullptr;
    int theme;
    tv::TextCommands* textCommands = nullptr;
};
