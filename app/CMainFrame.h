#pragma once
// The main window: menus, status bar, and the wiring of commands to the document.

#include "app/RecentFiles.h"

#include <QMainWindow>


#include <map>
#include <memory>
#include <vector>

class CTarvexVDoc;
class ResultCommands;
class CTarvexView;
class QComboBox;
class QLabel;
class QMenu;
struct SettingDialogContext;

namespace tv {
class JetForceExport;
class ModelScene;
class ShowHideCommands;
class TextCommands;
}

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CTarvexVDoc* doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    void OnFileOpen();
    void OnReload();

    CTarvexView* View() const { return view; }
    // The text mode's command, tool and caption dialog.
    tv::TextCommands* Text() const { return textCommands; }
    // The action of a view command id, null when there is none.
    QAction* ViewAction(int id) const;
    // Re-evaluates the enable and check rules of the view's commands.
    void UpdateViewActions();
    // Writes phi, theta and the scale into their status panes.
    void UpdateViewPanes();

    // The model's layers that the view draws.
    tv::ModelScene* Scene() const { return scene.get(); }
    // Fills the load-case box with the model's load cases, selects the current
    // one and shows the box only when it has entries.
    void FillLoadCases();
    QComboBox* LoadCaseBox() const { return loadCaseBox; }
    QAction* StressAction() const { return stressAction; }
    QAction* LegendAction() const { return legendAction; }
    ResultCommands* Results() const { return resultCommands; }
    tv::JetForceExport* JetForce() const { return jetForce; }
    // F4 / Ctrl+F4: the show/hide and painting dialogs.
    tv::ShowHideCommands* ShowHide() const { return showHideCommands; }
    // Esc: stops an animation, else ends the result display, else minimises.
    void CancelOperation();
    // The Settings dialog's "OK"/"Apply": the model and the view take the settings.
    void ApplySettings(const SettingDialogContext& context);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateStatus();
    void FillRecentMenu();
    void OpenRecent(const QString& path);
    void ShowLoadFailure(const QString& text);
    void ShowLoadWarning(const QString& text);
    void OnLoadCasePicked(int index);
    // The view as the central widget, its menus, status panes and document messages.
    void CreateView();
    void CreateViewMenus();
    // "S&tresses...\tF6" in the Modes menu and "Legend settings..." for the
    // view's context menu.
    void CreateStressCommand();
    void CreateViewStatusPanes();
    // F5, Ctrl+F5, Alt++ and Alt+- with their status panes.
    void CreateResultCommands();
    void CreateShowHideCommands();
    // The support-symbol switches (Shift+A ...) and the symbols dialog (F3).
    void CreateSymbolCommands();
    void CreateCancelCommand();
    QMenu* ViewMenu(const QString& path);
    // The action before which the view's commands go in `menu` (null: at the end).
    QAction* ViewCommandInsertPoint(QMenu* menu) const;
    void ShowViewContextMenu(const QPoint& globalPos);
    // Without an OpenGL context the central area says so instead of drawing.
    void ShowMissingContext();
    // The Results menu's "Table..." and the view's hand-over to the results table.
    void CreateTableCommands();
    void OpenResultsTable();

    CTarvexVDoc* doc;
    QLabel* elementsPane;
    QAction* reloadAction;
    QAction* fileViewCommandsEnd = nullptr;
    CTarvexView* view = nullptr;
    std::map<int, QAction*> viewActions;
    std::map<QString, QMenu*> viewMenus;
    RecentFiles recentFiles;
    QMenu* recentMenu = nullptr;
    QLabel* phiPane = nullptr;
    QLabel* thetaPane = nullptr;
    QLabel* scalePane = nullptr;
    QComboBox* loadCaseBox = nullptr;
    std::unique_ptr<tv::ModelScene> scene;
    QAction* stressAction = nullptr;
    QAction* legendAction = nullptr;
    ResultCommands* resultCommands = nullptr;
    tv::JetForceExport* jetForce = nullptr;
    QAction* tableAction = nullptr;
    tv::ShowHideCommands* showHideCommands = nullptr;
    std::vector<QAction*> symbolActions;
    tv::TextCommands* textCommands = nullptr;
};
