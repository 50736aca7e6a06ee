/*
 * Keeps the program's commands together with one QAction for each, added to the window so their
 * keys work anywhere in it. Add builds the action and wires its trigger to run the command,
 * refresh every action's enabled and checked state, and emit commandRan. UpdateStates and
 * Retranslate walk the same list again, and menus and toolbars show these same actions.
 */
#include "commands/Command.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

namespace tv {

CommandRegistry::CommandRegistry(QWidget* w) : QObject(w), window(w) {}

CommandRegistry::~CommandRegistry() = default;

bool CommandRegistry::Add(Command command)
{
    // Id 0 and an id already held are refused and recorded in rejected, so the first command with
    // a given id wins.
    if (command.id == 0 || actions.count(command.id) != 0) {
        rejected.push_back(command.id);
        return false;
    }
    auto* action = new QAction(window);
    action->setCheckable(command.checkable);
    action->setShortcuts(QList<QKeySequence>(command.keys.begin(), command.keys.end()));
    // Window-wide keys: a menu bar rebuilt on a language switch keeps them working.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    const int id = command.id;
    // The lambda keeps the id rather than the command, because the command is moved into the list
    // only at the end of Add; it is found again on each trigger.
    connect(action, &QAction::triggered, this, [this, id] {
        const Command* c = Find(id);
        if (!c || !c->run)
            return;
        // A key of a disabled command does nothing, even between two refreshes.
        if (c->enabled && !c->enabled())
            return;
        c->run();
        UpdateStates();
        emit commandRan(id);
    });
    ApplyTexts(command, action);
    actions[id] = action;
    commands.push_back(std::move(command));
    return true;
}

const Command* CommandRegistry::Find(int id) const
{
    for (const Command& c : commands)
        if (c.id == id)
            return &c;
    return nullptr;
}

QAction* CommandRegistry::Action(int id) const
{
    auto found = actions.find(id);
    return found == actions.end() ? nullptr : found->second;
}

void CommandRegistry::SetIcon(int id, const QIcon& icon)
{
    if (QAction* a = Action(id))
        a->setIcon(icon);
}

void CommandRegistry::UpdateStates()
{
    for (const Command& c : commands) {
        QAction* a = actions.at(c.id);
        // A command with no enabled test is always enabled, and a checkable one with no checked
        // test is never checked.
        a->setEnabled(!c.enabled || c.enabled());
        if (c.checkable)
            a->setChecked(c.checked && c.checked());
    }
}

QString CommandRegistry::MenuText(const Command& c)
{
    QString text = QString::fromUtf8(c.text.get());
    // Real shortcuts are shown by the menu itself.
    if (c.keys.empty() && c.keyText[0] != '\0')
        text += '\t' + QString::fromUtf8(c.keyText);
    return text;
}

QString CommandRegistry::ToolTip(const Command& c)
{
    if (c.tip.get()[0] != '\0')
        return QString::fromUtf8(c.tip.get());
    // With no tip of its own, the tooltip is the menu text with every '&' removed, so "&3D View"
    // gives "3D View".
    return QString::fromUtf8(c.text.get()).remove('&');
}

void CommandRegistry::ApplyTexts(const Command& c, QAction* action) const
{
    action->setText(MenuText(c));
    action->setStatusTip(QString::fromUtf8(c.prompt.get()));
    action->setToolTip(ToolTip(c));
}

void CommandRegistry::Retranslate()
{
    for (const Command& c : commands)
        ApplyTexts(c, actions.at(c.id));
}

} // namespace tv
