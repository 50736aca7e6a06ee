/*
 * Runs the "Find Node" dialog. Each button passes the typed label to a function that the view
 * supplies. When a function reports false, Run tells the user that no node has the label, either
 * through a replaceable notifier or through a warning box. showEvent and done together let an
 * optional shared point carry the dialog's position from one opening to the next.
 */
#include "view/dialogs/FindDialog.h"

#include "model/info/FindNode.h"
#include "text/TextLanguage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

FindDialog::FindDialog(Actions a, int lang, QWidget* parent) : QDialog(parent), actions(std::move(a)), language(lang)
{
    // Picks the English or Russian member of each pair from the language argument, not from the
    // program-wide text language.
    const auto pick = [english = language == 1](const tv::BiText& t) { return QString::fromUtf8(english ? t.en : t.ru); };
    setWindowTitle(pick({"Find Node", "Поиск узла"}));
    auto* grid = new QGridLayout(this);
    labelCaption = new QLabel(pick({"Node Label: ", "Имя узла: "}), this);
    grid->addWidget(labelCaption, 0, 0);
    labelEdit = new QLineEdit(this);
    labelEdit->setMaxLength(tv::kFindLabelLength);
    grid->addWidget(labelEdit, 0, 1, 1, 2);
    findButton = new QPushButton(pick({"Find", "Найти"}), this);
    cancelButton = new QPushButton(pick({"Cancel", "Отмена"}), this);
    infoButton = new QPushButton(pick({"Information...", "Информация..."}), this);
    zoomButton = new QPushButton(pick({"Find and Zoom", "Найти и приблизить"}), this);
    clearButton = new QPushButton(pick({"Clear all", "Очистить все"}), this);
    // Makes Find the default button, so Enter in the label field runs the plain find.
    findButton->setDefault(true);
    grid->addWidget(findButton, 1, 0);
    grid->addWidget(zoomButton, 1, 1);
    grid->addWidget(infoButton, 1, 2);
    grid->addWidget(clearButton, 2, 0);
    grid->addWidget(cancelButton, 2, 2);

    connect(findButton, &QPushButton::clicked, this, [this] { Run(actions.find); });
    connect(zoomButton, &QPushButton::clicked, this, [this] { Run(actions.findAndZoom); });
    connect(infoButton, &QPushButton::clicked, this, [this] { Run(actions.information); });
    // Clear all returns no result, so it never leads to a not-found message. An unset function is
    // simply skipped.
    connect(clearButton, &QPushButton::clicked, this, [this] {
        if (actions.clearAll)
            actions.clearAll();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FindDialog::Run(const std::function<bool(const QString&)>& action)
{
    // An unset action, or one that found the node, ends here silently. Only a false result goes on
    // to the message.
    if (!action || action(labelEdit->text()))
        return;
    const bool english = language == 1;
    const QString text = english ? QString("Node not found") : QString::fromUtf8("Узел не найден !");
    const QString caption = english ? QString("Search error !") : QString::fromUtf8("Ошибка поиска !");
    // A notifier installed with SetNotFoundNotifier takes the place of the warning box.
    if (notFound)
        notFound(this, text, caption);
    else
        QMessageBox::warning(this, caption, text);
}

void FindDialog::showEvent(QShowEvent* event)
{
    // The base show runs first and the move follows. The fallback place is measured from the
    // top-left of the parent's top-level window.
    QDialog::showEvent(event);
    // The first time beside the main window's corner, then where it was closed.
    if (remembered && *remembered)
        move(**remembered);
    else if (parentWidget())
        move(parentWidget()->window()->pos() + QPoint(5, 92));
}

// Accept and reject both end in done, so the position is noted however the dialog is closed
// through them.
void FindDialog::done(int result)
{
    if (remembered)
        *remembered = pos();
    QDialog::done(result);
}

