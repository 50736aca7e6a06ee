/*
 * Registers the File commands: open, reload, the two exports, printing and exit. Their actions go
 * to the ShellPort, while the ViewPort only answers whether a model is loaded, so export and print
 * wait for a model. Both ports are held by reference.
 */
#include "commands/CommandFamilies.h"

#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "commands/CommandPorts.h"
#include "view/ViewCommands.h"

namespace tv {

void AddFileCommands(CommandRegistry& r, ShellPort& shell, ViewPort& view)
{
    auto model = [&view] { return view.ModelLoaded(); };
    // Every entry here has its own tooltip text, so ToolTip does not fall back to the menu text.
    // Open, PrintSetup and Exit pass no enabled test and stay enabled without a model, while
    // Reload asks the shell.
    const std::vector<Command> table = {
        {cmd::Open, {"&Open...", "&Открыть..."}, {"Open a results file", "Открыть файл результатов"},
         {"Open", "Открыть"}, "", {QKeySequence("Ctrl+O")}, false, nullptr, nullptr, [&shell] { shell.OpenFile(); }},
        {cmd::Reload, {"&Reload", "&Перечитать"}, {"Reread the current model from the file", "Перечитать модель из файла"},
         {"Reload", "Перечитать"}, "", {QKeySequence("Ctrl+F2")}, false, [&shell] { return shell.CanReload(); }, nullptr,
         [&shell] { shell.Reload(); }},
        {cmd::ExportDxf, {"DXF v.12", "DXF v.12"}, {"Export the model as a DXF drawing", "Экспорт модели в чертёж DXF"},
         {"Export to DXF", "Экспорт в DXF"}, "", {QKeySequence("Ctrl+D")}, false, model, nullptr,
         [&shell] { shell.ExportDxf(); }},
        {cmd::ExportImage, {"Image file", "Файл изображения"}, {"Save the picture as an image file", "Сохранить изображение в файл"},
         {"Export image", "Экспорт изображения"}, "", {QKeySequence("Ctrl+B")}, false, model, nullptr,
         [&shell] { shell.ExportImage(); }},
        {cmd::Print, {"&Print...", "&Печать..."}, {"Print the picture", "Напечатать изображение"}, {"Print", "Печать"}, "",
         {QKeySequence("Ctrl+P")}, false, model, nullptr, [&shell] { shell.Print(); }},
        {cmd::PrintPreview, {"Print pre&view", "Пред&варительный просмотр"},
         {"Show the printed page", "Показать страницу перед печатью"}, {"Print preview", "Просмотр"}, "", {}, false, model,
         nullptr, [&shell] { shell.PrintPreview(); }},
        {cmd::PrintSetup, {"P&rint setup...", "Пара&метры печати..."}, {"Choose the printer", "Выбрать принтер"},
         {"Print setup", "Параметры печати"}, "", {}, false, nullptr, nullptr, [&shell] { shell.PrintSetup(); }},
        {cmd::Exit, {"E&xit", "В&ыход"}, {"Quit the program", "Выйти из программы"}, {"Exit", "Выход"}, "", {}, false,
         nullptr, nullptr, [&shell] { shell.Exit(); }},
    };
    // Add copies each entry; a zero or duplicate id is refused and gets no action.
    for (const Command& c : table)
        r.Add(c);
}

} // namespace tv
