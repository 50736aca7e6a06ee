/*
 * A modeless tool window that shows the Select mode's statistics text and offers a button that
 * emits sendRequested. The button is hidden when no jet-force module exists and becomes enabled
 * only through SetStatistics.
 */
#include "export/jetforceui/SelectionStatisticDialog.h"

#include "text/TextLanguage.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(const tv::BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

SelectionStatisticDialog::SelectionStatisticDialog(bool moduleFound, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(text({"Statistics of Selection", "Статистика выделения"}));
    // No close button: the window lives as long as the Select mode.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    edit = new QPlainTextEdit(this);
    edit->setReadOnly(true);
    edit->setMinimumSize(260, 180);
    send = new QPushButton(text({"Send to Zelt...", "Передать в Zelt..."}), this);
    // Hidden buttons still get enabled or disabled by SetStatistics, which has no visible effect.
    send->setVisible(moduleFound);
    // Disabled until the first non-empty statistics arrive.
    send->setEnabled(false);
    connect(send, &QPushButton::clicked, this, &SelectionStatisticDialog::sendRequested);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit, 1);
    layout->addWidget(send, 0, Qt::AlignRight);
}

void SelectionStatisticDialog::SetStatistics(const QString& statistics)
{
    // The model's texts end their lines with CR LF.
    QString shown = statistics;
    shown.replace("\r\n", "\n");
    edit->setPlainText(shown);
    // Matched against the text as received and as a whole, so only these two exact messages, in
    // either language, keep the button disabled.
    const bool several = statistics == QString::fromUtf8("More than one segment is allocated.") ||
                         statistics == QString::fromUtf8("Выделено более одного участка.");
    send->setEnabled(!statistics.isEmpty() && !several);
}
