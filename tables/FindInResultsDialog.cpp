/*
 * A small dialog that stays on top while open, asks for a node label and remembers its rectangle
 * on screen. Find next accepts the dialog and Cancel rejects it; the caller then reads SearchText.
 * The rectangle passed to the constructor is applied on showing unless it equals UnsetRect(), and
 * each move while the dialog is visible stores the new geometry in rect.
 */
#include "tables/FindInResultsDialog.h"

#include "text/TextLanguage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FindInResultsDialog::FindInResultsDialog(const QString& text, const QRect& r, QWidget* parent) : QDialog(parent), rect(r)
{
    // Topmost while it is open; closing it ends that.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowTitle(QString::fromUtf8(tv::BiText{"Find in results...", "Найти в результатах..."}.get()));
    auto* label = new QLabel(QString::fromUtf8(tv::BiText{"Node:", "Узел:"}.get()), this);
    edit = new QLineEdit(text, this);
    edit->setObjectName("findText");
    // Labels are compared in capitals: typed letters become capitals.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString upper = t.toUpper();
        if (upper != t) {
            // setText moves the cursor to the end, so the position is saved and restored. setText
            // does not emit textEdited, so this handler does not call itself.
            const int at = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(at);
        }
    });
    findNext = new QPushButton(QString::fromUtf8(tv::BiText{"Find next", "Следующий"}.get()), this);
    findNext->setDefault(true);
    cancel = new QPushButton(QString::fromUtf8(tv::BiText{"Cancel", "Отмена"}.get()), this);
    connect(findNext, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &FindInResultsDialog::Cancel);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(findNext);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

QString FindInResultsDialog::SearchText() const { return edit->text(); }

void FindInResultsDialog::showEvent(QShowEvent* event)
{
    // The geometry is set before the base show handling, and the edit gets focus each time the
    // dialog is shown.
    if (rect != UnsetRect())
        setGeometry(rect);
    QDialog::showEvent(event);
    edit->setFocus();
}

void FindInResultsDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // Only moves made while the dialog is visible are recorded into rect.
    if (isVisible())
        rect = geometry();
}

void FindInResultsDialog::Cancel() { reject(); }
