#pragma once
// The main window: menus, status bar, and the wiring of commands to the document.

#include <QMainWindow>

#include <map>

class CTarvexVDoc;
class CTarvexView;
class QLabel;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CTarvexVDoc* doc, QWidget* parent = nullptr);

    void OnFileOpen();
    void OnReload();

    CTarvexView* View() const { return view; }
    // The action of a view command id, null when there is none.
    QAction* ViewAction(int id) const;
    // Re-evaluates the enable and check rules of the view's commands.
    void UpdateViewActions();
    // Writes phi, theta and the scale into their status panes.
    void UpdateViewPanes();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateStatus();
    void ShowLoadFailure(const QString& text);
    // The view as the central widget, its menus, status panes and document messages.
    void CreateView();
    void CreateViewMenus();
    void CreateViewStatusPanes();
    QMenu* ViewMenu(const QString& path);
    void ShowViewContextMenu(const QPoint& globalPos);
    // Without an OpenGL context the central area says so instead of drawing.
    void ShowMissingContext();

    CTarvexVDoc* doc;
    QLabel* elementsPane;
    QAction* reloadAction;
    CTarvexView* view = nullptr;
    std::map<int, QAction*> viewActions;
    std::map<QString, QMenu*> viewMenus;
    QLabel* phiPane = nullptr;
    QLabel* thetaPane = nullptr;
    QLabel* scalePane = nullptr;
};
