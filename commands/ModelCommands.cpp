/*
 * Registers the commands that act on the document and its dialogs: intersection points, the
 * symbols, show/hide and selection dialogs, cancelling, the results table, diameter scaling, and
 * one switch per symbol kind. Most enabled tests go through DocumentPort::ModelLoaded. The symbol
 * switches are built in a loop from SymbolSwitches, and each is tied to one component bit of the
 * document.
 */
#include "commands/CommandFamilies.h"

#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "commands/CommandPorts.h"
#include "commands/SymbolSwitches.h"
#include "model/Plant.h"
#include "model/ComponentSwitches.h"
#include "display/DisplayState.h"
#include "view/ViewCommands.h"

#include <QGuiApplication>

namespace tv {

// A model counts as loaded once it has at least one element; an empty plant does not.
bool DocumentPort::ModelLoaded() const { return Model().ElementCount() > 0; }

void AddModelCommands(CommandRegistry& r, DocumentPort& doc, ShellPort& shell)
{
    using K = QKeySequence;
    auto model = [&doc] { return doc.ModelLoaded(); };
    // ResultsTable needs elements plus either displacement forms or at least one stress table. The
    // diameter commands accept Ctrl with +, = or keypad +, and Ctrl with - or keypad -.
    // CancelOperation has no enabled test, so Escape always reaches the shell.
    const std::vector<Command> table = {
        {cmd::PointsOfIntersection, {"Points of inte&rsection", "Точки пе&ресечения"},
         {"Show the intersection points of the bends", "Показать точки пересечения отводов"}, {"Points of intersection", "Точки пересечения"},
         "", {}, true, model, [&doc] { return doc.Display().pointsOfIntersection; }, [&doc] { doc.ToggleIntersectionPoints(); }},
        {cmd::SymbolsDialog, {"S&ymbols...", "С&имволы..."}, {"Choose the symbols shown", "Выбрать показываемые символы"},
         {"Symbols", "Символы"}, "", {K(Qt::Key_F3)}, false, model, nullptr, [&doc] { doc.ShowSymbolsDialog(); }},
        {cmd::ShowHideDialog, {"Sho&w/Hide dialog...", "Пока&зать/скрыть..."},
         {"Show or hide parts of the model", "Показать или скрыть части модели"}, {"Show/Hide", "Показать/скрыть"}, "",
         {K(Qt::Key_F4), K(Qt::SHIFT | Qt::Key_F4)}, false, model, nullptr, [&doc] { doc.ShowHideDialog(); }},
        {cmd::SelectionDialog, {"&Selection...", "&Выделение цветом..."},
         {"Paint categories of the model in colours", "Раскрасить категории модели"}, {"Selection", "Выделение цветом"}, "",
         {K(Qt::CTRL | Qt::Key_F4)}, false, model, nullptr, [&doc] { doc.SelectionDialog(); }},
        {cmd::CancelOperation, {"&Cancel operation", "&Отменить операцию"},
         {"Stop the animation or leave the result display", "Остановить анимацию или выйти из показа результатов"},
         {"Cancel operation", "Отменить операцию"}, "", {K(Qt::Key_Escape)}, false, nullptr, nullptr,
         [&shell] { shell.CancelOperation(); }},
        {cmd::ResultsTable, {"&Table...", "&Таблица..."}, {"Show the results as a table", "Показать результаты таблицей"},
         {"Results table", "Таблица результатов"}, "", {K(Qt::CTRL | Qt::Key_R)}, false,
         [&doc] {
             const Plant& m = doc.Model();
             return m.ElementCount() > 0 && (m.Displacements().HasForms() || m.StressTableCount() > 0);
         },
         nullptr, [&shell] { shell.OpenResultsTable(); }},
        {cmd::DiameterScaleUp, {"Diameter scale up", "Увеличить диаметры"}, {"Draw the pipes twice as thick", "Рисовать трубы вдвое толще"},
         {"Diameter scale up", "Увеличить диаметры"}, "",
         {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal), K(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)}, false,
         model, nullptr, [&doc] { doc.ScaleDiameters(true); }},
        {cmd::DiameterScaleDown, {"Diameter scale down", "Уменьшить диаметры"}, {"Draw the pipes half as thick", "Рисовать трубы вдвое тоньше"},
         {"Diameter scale down", "Уменьшить диаметры"}, "",
         {K(Qt::CTRL | Qt::Key_Minus), K(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)}, false, model, nullptr,
         [&doc] { doc.ScaleDiameters(false); }},
    };
    for (const Command& c : table)
        r.Add(c);

    // One switch per support kind; reached by its key (Shift and the letter).
    for (const SymbolSwitch& sw : SymbolSwitches()) {
        Command c;
        c.id = sw.id;
        c.text = sw.menuText;
        c.prompt = {"Show or hide these symbols", "Показать или скрыть эти символы"};
        c.tip = sw.menuText;
        // A zero key gives no shortcut; any other key is cast to a Qt key code and combined with
        // Shift.
        if (sw.key)
            c.keys = {K(Qt::SHIFT | static_cast<Qt::Key>(sw.key))};
        c.checkable = true;
        // The bit is copied so the lambdas do not refer to the loop variable once the loop moves
        // on.
        const std::uint16_t bit = sw.bit;
        // A kind the model lacks leaves its switch disabled and unchecked, whatever Shown says.
        c.enabled = [&doc, bit] { return doc.ModelLoaded() && doc.Components().Present(bit); };
        c.checked = [&doc, bit] {
            return doc.ModelLoaded() && doc.Components().Present(bit) && doc.Components().Shown(bit);
        };
        c.run = [&doc, bit] { doc.ToggleSymbols(bit); };
        // Add takes c by value, and a switch whose id another command already holds is refused.
        r.Add(c);
    }
}

} // namespace tv
