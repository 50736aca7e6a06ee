#pragma once
// The "Find Node" dialog: a node label of up to 8 characters and the buttons
// that act on it. The dialog stays open until "Cancel"; the view does the work
// through the actions and the dialog reports a label that names no node.

#include <QDialog>
#include <QPoint>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        // Each takes the typed label and returns false when no node has it.
        std::function<bool(const QString&)> find;
        std::function<bool(const QString&)> findAndZoom;
        std::function<bool(const QString&)> information;
        std::function<void()> clearAll;
    };

    // language 1 is English, any other value Russian (the texts and the
    // not-found message).
    FindDialog(Actions actions, int language, QWidget* parent = nullptr);

    QLineEdit* LabelEdit() const { return labelEdit; }
    QLabel* LabelCaption() const { return labelCaption; }
    QPushButton* FindButton() const { return findButton; }
    QPushButton* ZoomButton() const { return zoomButton; }
    QPushButton* InformationButton() const { return infoButton; }
    QPushButton* ClearButton() const { return clearButton; }
    QPushButton* CancelButton() const { return cancelButton; }

    // Where the dialog opens and where it is noted when it closes; none until
    // one was closed (the dialog then opens beside the main window's corner).
    // Without a place nothing is noted. Not owned.
    void RememberPositionIn(std::optional<QPoint>* place) { remembered = place; }

    // How "not found" is told; tests replace it. Null restores the message box.
    using Notifier = std::function<void(QWidget*, const QString& text, const QString& caption)>;
    void SetNotFoundNotifier(Notifier notifier) { notFound = std::move(notifier); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Run(const std::function<bool(const QString&)>& action);

    Actions actions;
    int language;
    QLabel* labelCaption;
    QLineEdit* labelEdit;
    QPushButton* findButton;
    QPushButton* cancelButton;
    QPushButton* infoButton;
    QPushButton* zoomButton;
    QPushButton* clearButton;
    std::optional<QPoint>* remembered = nullptr;
    Notifier notFound;
};
