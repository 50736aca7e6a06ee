#pragma once
// "Customize...": which buttons each of the six toolbars shows.

#include <QDialog>

#include <set>
#include <vector>

class QListWidget;

namespace tv {
class CommandRegistry;
}

class ToolbarCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    ToolbarCustomizeDialog(const tv::CommandRegistry& registry, QWidget* parent,
                        const std::vector<std::set<int>>& hidden = {});

    // The buttons left unchecked on toolbar `bar`, by command id.
    std::set<int> Hidden(int bar) const;
    QListWidget* List(int bar) const { return lists[static_cast<std::size_t>(bar)]; }

private:
    std::vector<QListWidget*> lists;
};
