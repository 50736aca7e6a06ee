#pragma once
// One command of the main window described once (id, texts in both languages,
// keys, enable and check rules, action) and the registry that makes a QAction
// of each and keeps its texts and state fresh.

#include "text/TextLanguage.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QIcon;
class QWidget;

namespace tv {

struct Command {
    int id = 0;
    BiText text{"", ""};       // menu text, without the key part
    BiText prompt{"", ""};     // status-bar prompt
    BiText tip{"", ""};        // tool tip; the menu text without '&' when empty
    const char* keyText = "";  // what the menu shows after a tab when it is not a real shortcut
    std::vector<QKeySequence> keys;
    bool checkable = false;
    std::function<bool()> enabled;   // null: always enabled
    std::function<bool()> checked;   // null: never checked
    std::function<void()> run;
};

class CommandRegistry : public QObject {
    Q_OBJECT
public:
    // The actions are added to `window`, so that their keys work while it has the focus.
    explicit CommandRegistry(QWidget* window);
    ~CommandRegistry() override;

    // Adds a command and makes its action. An id that is already there (or 0)
    // is a programming error: the first one stays, the id is noted in
    // Rejected() and the call returns false.
    bool Add(Command command);
    const std::vector<int>& Rejected() const { return rejected; }
    const Command* Find(int id) const;
    QAction* Action(int id) const;
    const std::vector<Command>& Commands() const { return commands; }
    void SetIcon(int id, const QIcon& icon);

    // Re-evaluates every enable and check rule.
    void UpdateStates();
    // Gives every action its texts in the language now active.
    void Retranslate();

    // The texts a command shows, in the language now active.
    static QString MenuText(const Command& c);
    static QString ToolTip(const Command& c);

signals:
    // A command ran (the window refreshes what depends on it).
    void commandRan(int id);

private:
    void ApplyTexts(const Command& c, QAction* action) const;

    QWidget* window;
    std::vector<Command> commands;
    std::map<int, QAction*> actions;
    std::vector<int> rejected;
};

} // namespace tv
