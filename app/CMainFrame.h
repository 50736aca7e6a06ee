#pragma once
// The main window: menus, status bar, and the wiring of commands to the document.

#include <QMainWindow>

class CTarvexVDoc;
class QLabel;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CTarvexVDoc* doc, QWidget* parent = nullptr);

    void OnFileOpen();
    void OnReload();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateStatus();
    void ShowLoadFailure(const QString& text);

    CTarvexVDoc* doc;
    QLabel* elementsPane;
    QAction* reloadAction;
};
