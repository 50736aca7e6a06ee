#pragma once
// The results table's "Find in results..." dialog: a node label to look for,
// "Find next" (OK) and "Cancel". It records where the user moves it so that
// the table can put it there again.

#include <QDialog>
#include <QRect>

class QLineEdit;
class QPushButton;

class FindInResultsDialog : public QDialog {
    Q_OBJECT
public:
    // rect (-1, -1, -1, -1) leaves the placement to the window system.
    FindInResultsDialog(const QString& text, const QRect& rect, QWidget* parent = nullptr);

    QString SearchText() const;
    QRect Rect() const { return rect; }
    QLineEdit* Edit() const { return edit; }
    QPushButton* FindNextButton() const { return findNext; }
    QPushButton* CancelButton() const { return cancel; }

    // What the table hands over: "none" unless the left or right edge is above 0.
    static QRect UnsetRect() { return QRect(QPoint(-1, -1), QPoint(-1, -1)); }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Cancel();

    QRect rect;
    QLineEdit* edit;
    QPushButton* findNext;
    QPushButton* cancel;
};
