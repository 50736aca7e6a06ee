/*
 * Registers the application-level commands from a fixed table: language, settings, help, about,
 * status bar and toolbar customizing. It then adds one checkable command per entry of Themes().
 * Every callback calls into shell, which the lambdas capture by reference, so shell must outlive
 * the registered commands.
 */
#include "commands/CommandFamilies.h"

#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "commands/CommandPorts.h"
#include "commands/Themes.h"

namespace tv {

// None of these rows passes an enabled callback, so none is ever greyed out by a rule of its own.
void AddShellCommands(CommandRegistry& r, ShellPort& shell)
{
    using K = QKeySequence;
    // The two language rows check on russianTexts() and on its negation, so exactly one of them
    // shows checked at a time. Russian passes 2 to SetLanguage and English passes 1.
    const std::vector<Command> table = {
        {cmd::LanguageRussian, {"Русский", "Русский"},
         {"Установить русский язык интерфейса приложения", "Установить русский язык интерфейса приложения"},
         {"Русский интерфейс", "Русский интерфейс"}, "", {}, true, nullptr, [] { return russianTexts(); },
         [&shell] { shell.SetLanguage(2); }},
        {cmd::LanguageEnglish, {"English", "English"},
         {"Set english language for user interface", "Set english language for user interface"},
         {"English interface", "English interface"}, "", {}, true, nullptr, [] { return !russianTexts(); },
         [&shell] { shell.SetLanguage(1); }},
        {cmd::Settings, {"&Settings...", "&Настройки..."}, {"Change the program's settings", "Изменить настройки программы"},
         {"Settings", "Настройки"}, "", {}, false, nullptr, nullptr, [&shell] { shell.OpenSettings(); }},
        {cmd::Help, {"Hel&p", "С&правка"}, {"Show help window for application", "Показать справку по программе"},
         {"Help", "Справка"}, "", {K(Qt::Key_F1)}, false, nullptr, nullptr, [&shell] { shell.ShowHelp(); }},
        {cmd::About, {"&About TarvexV...", "&О проекте TarvexV..."},
         {"Displays information about the program, its version and copyright", "Вывод сведений о программе, ее версии и авторских правах"},
         {"About", "О программе"}, "", {}, false, nullptr, nullptr, [&shell] { shell.ShowAbout(); }},
        {cmd::StatusBar, {"&Status bar", "&Строка состояния"}, {"Show or hide the status bar", "Показать или скрыть строку состояния"},
         {"Status bar", "Строка состояния"}, "", {}, true, nullptr, [&shell] { return shell.StatusBarShown(); },
         [&shell] { shell.ToggleStatusBar(); }},
        {cmd::CustomizeToolbars, {"Customize...", "Настройка..."}, {"Choose the buttons of the toolbars", "Выбрать кнопки панелей инструментов"},
         {"Customize", "Настройка"}, "", {}, false, nullptr, nullptr, [&shell] { shell.CustomizeToolbars(); }},
    };
    // Table rows are registered before the theme commands, in table order.
    for (const Command& c : table)
        r.Add(c);
    // Theme commands get only an id, text, prompt, checked and run; they have no shortcut and no
    // enabled rule.
    for (const Theme& t : Themes()) {
        Command c;
        c.id = t.id;
        c.text = t.text;
        c.prompt = {"Change the look of the window", "Изменить оформление окна"};
        c.checkable = true;
        // The id is copied out of t so the lambdas capture a value rather than a reference to the
        // loop variable.
        const int id = t.id;
        // Theme ids are distinct, so at most one theme command shows checked at a time.
        c.checked = [&shell, id] { return shell.Theme() == id; };
        c.run = [&shell, id] { shell.SetTheme(id); };
        r.Add(c);
    }
}

} // namespace tv
