/*
 * Shows one tab per toolbar from tv::Toolbars. Each tab is a list of that toolbar's buttons as
 * checkable items, named by the command tooltip and carrying the command id under Qt::UserRole.
 * The `lists` vector follows the tab order, so index k means toolbar k, and Hidden reads the
 * unchecked ids back from the list at that index.
 */
#include "app/ToolbarCustomizeDialog.h"

#include "commands/Command.h"
#include "commands/MenuLayout.h"
#include "text/TextLanguage.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

ToolbarCustomizeDialog::ToolbarCustomizeDialog(const tv::CommandRegistry& registry, QWidget* parent,
                                         const std::vector<std::set<int>>& hidden)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(tv::BiText{"Customize", "Настройка"}.get()));
    auto* tabs = new QTabWidget(this);
    const auto& bars = tv::Toolbars();
    for (std::size_t k = 0; k < bars.size(); ++k) {
        auto* list = new QListWidget(tabs);
        for (int id : bars[k].buttons) {
            const tv::Command* c = registry.Find(id);
            // Ids the registry does not know get no item, so Hidden never reports them.
            if (!c)
                continue;
            auto* item = new QListWidgetItem(tv::CommandRegistry::ToolTip(*c), list);
            if (QAction* a = registry.Action(id))
                item->setIcon(a->icon());
            item->setData(Qt::UserRole, id);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // A `hidden` shorter than the toolbars leaves the rest all checked: with hidden = {{},
            // {5}}, only command 5 on toolbar 1 starts unchecked.
            const bool off = k < hidden.size() && hidden[k].count(id) != 0;
            item->setCheckState(off ? Qt::Unchecked : Qt::Checked);
        }
        tabs->addTab(list, QString::fromUtf8(bars[k].title.get()));
        lists.push_back(list);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

std::set<int> ToolbarCustomizeDialog::Hidden(int bar) const
{
    std::set<int> out;
    // A bar outside the tabs gives an empty set.
    if (bar < 0 || bar >= static_cast<int>(lists.size()))
        return out;
    QListWidget* list = lists[static_cast<std::size_t>(bar)];
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Unchecked)
            out.insert(list->item(i)->data(Qt::UserRole).toInt());
    return out;
}
