/*
 * Registers the editing and viewing commands: undo and copy, the mouse modes, local axes,
 * measuring and dimensions, texts, centring, the fixed views, zoom and the projection. Mode
 * commands are checkable and are checked while the view's interaction mode matches. One-shot
 * commands are not checkable and pass no checked test. Every lambda holds the ViewPort by
 * reference, and the registry reads the enabled tests both when it refreshes and again before each
 * run.
 */
#include "commands/CommandFamilies.h"

#include "commands/Command.h"
#include "commands/CommandPorts.h"
#include "view/ViewCommands.h"

#include <QGuiApplication>

namespace tv {

void AddEditCommands(CommandRegistry& r, ViewPort& view)
{
    using K = QKeySequence;
    // model is the common enabled test: most entries need a loaded model, and the fixed views need
    // none.
    auto model = [&view] { return view.ModelLoaded(); };
    // A mode command: checked while its mode is on.
    auto inMode = [&view](int mode) { return [&view, mode] { return view.InteractionMode() == mode; }; };
    // enter only sets the interaction mode; Select, ShowLocalAxis, SymbolScale and Text call their
    // own view methods instead.
    auto enter = [&view](int mode) { return [&view, mode] { view.SetInteractionMode(mode); }; };
    // look binds the two angles of a fixed view, and the table's pairs reach SetFixedView in that
    // order, phi then theta.
    auto look = [&view](int phi, int theta) { return [&view, phi, theta] { view.SetFixedView(phi, theta); }; };
    // A key text with no keys, as for RotateModel, ZoomIn and ZoomOut, is only added after a tab
    // in the menu text and binds no key. Undo and Copy each take two key sequences, and Undo stays
    // disabled while the view cannot undo. ElementInfo is unchecked while the local-axis mode is
    // on, even if the mode matches. SymbolScale passes false when its mode is already on. Text
    // reads the Ctrl state at the moment it runs, so a menu click with Ctrl held counts too.
    const std::vector<Command> table = {
        {cmd::Undo, {"&Undo", "&Отменить"}, {"Undo the last change of the view", "Отменить последнее изменение вида"},
         {"", ""}, "", {K("Ctrl+Z"), K("Alt+Backspace")}, false, [&view] { return view.ModelLoaded() && view.CanUndo(); },
         nullptr, [&view] { view.Undo(); }},
        {cmd::Copy, {"&Copy", "&Копировать"}, {"Copy the picture to the clipboard", "Копировать изображение в буфер обмена"},
         {"", ""}, "", {K("Ctrl+C"), K("Ctrl+Insert")}, false, model, nullptr, [&view] { view.CopyToClipboard(); }},
        {cmd::FindNode, {"&Find node...", "&Найти узел..."}, {"Find a node by its label", "Найти узел по имени"}, {"", ""},
         "", {K("Ctrl+F")}, false, model, nullptr, [&view] { view.FindNode(); }},
        {cmd::NodeInfo, {"&Node Info...", "Информация об &узле..."}, {"Click a node to see its data", "Щёлкните узел, чтобы увидеть его данные"},
         {"", ""}, "", {}, true, model, inMode(ModeNodeInfo), enter(ModeNodeInfo)},
        {cmd::ElementInfo, {"&Element Info...", "Информация об &элементе..."},
         {"Click an element to see its data", "Щёлкните элемент, чтобы увидеть его данные"}, {"", ""}, "", {}, true, model,
         [&view] { return view.InteractionMode() == ModeElementInfo && !view.LocalAxisMode(); }, enter(ModeElementInfo)},
        // Select takes over from the current tool without ending its picks.
        {cmd::Select, {"Select", "Выделение"}, {"Select elements, segments and branches", "Выделение элементов, участков и ветвей"},
         {"", ""}, "", {}, true, model, inMode(ModeSelect), [&view] { view.EnterSelectMode(); }},
        {cmd::RotateModel, {"&Rotate model", "&Вращать модель"}, {"Rotate the model with the mouse", "Вращать модель мышью"},
         {"", ""}, "(Arrows)", {}, true, model, inMode(ModeRotate), enter(ModeRotate)},
        {cmd::MoveModel, {"&Move model", "&Сдвигать модель"}, {"Move the model with the mouse", "Сдвигать модель мышью"},
         {"", ""}, "Ctrl+(Arrows)", {}, true, model, inMode(ModeMove), enter(ModeMove)},
        {cmd::ZoomModel, {"&Zoom model", "&Масштабировать модель"}, {"Zoom into a frame drawn with the mouse", "Увеличить рамку, выделенную мышью"},
         {"", ""}, "+/-", {}, true, model, inMode(ModeZoom), enter(ModeZoom)},
        {cmd::ShowLocalAxis, {"&Show local axis", "&Показать местные оси"},
         {"Click an element to see its local axes", "Щёлкните элемент, чтобы увидеть его местные оси"}, {"", ""}, "", {}, true,
         model, [&view] { return view.LocalAxisMode(); }, [&view] { view.EnterLocalAxisMode(); }},
        {cmd::RemoveLocalAxis, {"Remo&ve local axis", "&Убрать местные оси"}, {"Remove the local axes", "Убрать местные оси"},
         {"", ""}, "", {}, false, model, nullptr, [&view] { view.RemoveLocalAxes(); }},
        {cmd::GoToTable, {"&Go to Table ->", "&Перейти к таблице ->"}, {"Open the results table", "Открыть таблицу результатов"},
         {"", ""}, "", {}, false, model, nullptr, [&view] { view.GoToTable(); }},
        {cmd::Distance, {"&Distance", "&Расстояние"}, {"Measure the distance between two nodes", "Измерить расстояние между двумя узлами"},
         {"", ""}, "", {}, true, model, inMode(ModeDistance), enter(ModeDistance)},
        {cmd::Dimensions, {"Dimens&ions", "Ра&змеры"}, {"Place dimensions between nodes", "Проставить размеры между узлами"},
         {"", ""}, "", {}, true, model, inMode(ModeDimension), enter(ModeDimension)},
        {cmd::DeleteAllDimensions, {"Delete all Dimensions", "Удалить все размеры"}, {"Delete every dimension", "Удалить все размеры"},
         {"", ""}, "", {}, false, [&view] { return view.ModelLoaded() && view.HasDimensions(); }, nullptr,
         [&view] { view.DeleteAllDimensions(); }},
        // A second choice of the symbol scale mode goes back to rotating.
        {cmd::SymbolScale, {"Change Scale for Symbols...", "Изменить масштаб символов..."},
         {"Rescale the symbols in a frame", "Изменить масштаб символов в рамке"}, {"", ""}, "", {}, true, model,
         inMode(ModeSymbolScale), [&view] { view.SetSymbolScaleMode(view.InteractionMode() != ModeSymbolScale); }},
        // With Ctrl held the text mode starts without its dialog.
        {cmd::Text, {"Te&xt...", "Те&кст..."}, {"Place text on the model", "Разместить текст на модели"}, {"", ""}, "", {},
         true, model, inMode(ModeText),
         [&view] { view.EnterTextMode(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); }},
        {cmd::SaveText, {"&Save text", "&Сохранить текст"},
         {"Keep the texts and the view of this file", "Запомнить тексты и вид этого файла"}, {"", ""}, "", {}, false, model,
         nullptr, [&view] { view.SaveViewText(); }},
        {cmd::LoadText, {"&Load text", "&Загрузить текст"},
         {"Bring back the kept texts and view of this file", "Вернуть запомненные тексты и вид этого файла"}, {"", ""}, "", {},
         false, model, nullptr, [&view] { view.LoadViewText(); }},
        {cmd::ShowWholeModel, {"Show whole &Model", "Показать всю &модель"}, {"Fit the whole model into the window", "Вписать всю модель в окно"},
         {"", ""}, "", {K("Ctrl+A")}, false, model, nullptr, [&view] { view.ShowWholeModel(); }},
        {cmd::AutomaticCentre, {"&Automatic", "&Автоматически"},
         {"Centre of rotation from the middle of the window", "Центр вращения по середине окна"}, {"", ""}, "", {K("Ctrl+E")},
         false, model, nullptr, [&view] { view.AutomaticCentre(); }},
        {cmd::UserCentre, {"&User centering...", "&Задать центр..."}, {"Choose the centre of rotation", "Выбрать центр вращения"},
         {"", ""}, "", {}, false, model, nullptr, [&view] { view.UserCentre(); }},
        // The fixed views turn even an empty view.
        {cmd::ViewX, {"&X view", "Вид по &X"}, {"Look along the X axis", "Смотреть вдоль оси X"}, {"", ""}, "",
         {K("Ctrl+Shift+X")}, false, nullptr, nullptr, look(90, 0)},
        {cmd::ViewY, {"&Y view", "Вид по &Y"}, {"Look along the Y axis", "Смотреть вдоль оси Y"}, {"", ""}, "",
         {K("Ctrl+Shift+Y")}, false, nullptr, nullptr, look(180, 0)},
        {cmd::ViewZ, {"&Z view", "Вид по &Z"}, {"Look along the Z axis", "Смотреть вдоль оси Z"}, {"", ""}, "",
         {K("Ctrl+Shift+Z")}, false, nullptr, nullptr, look(180, 90)},
        {cmd::ViewIsometric, {"&Isometric", "&Изометрия"}, {"Isometric view", "Изометрический вид"}, {"", ""}, "",
         {K("Ctrl+I")}, false, nullptr, nullptr, look(45, 25)},
        {cmd::ViewReset, {"&Reset", "&Сброс"}, {"Back to the starting view", "Вернуться к начальному виду"}, {"", ""}, "",
         {K("Ctrl+Shift+I")}, false, model, nullptr, [&view] { view.ResetView(); }},
        // The plain keypad keys are handled by the view itself: Ctrl and Alt with them are other commands.
        {cmd::ZoomIn, {"Zoom In", "Увеличить"}, {"Zoom in", "Увеличить"}, {"", ""}, "+", {}, false, model, nullptr,
         [&view] { view.ZoomIn(); }},
        {cmd::ZoomOut, {"Zoom Out", "Уменьшить"}, {"Zoom out", "Уменьшить"}, {"", ""}, "-", {}, false, model, nullptr,
         [&view] { view.ZoomOut(); }},
        {cmd::Perspective, {"Perspective projection", "Перспективная проекция"},
         {"Switch between perspective and parallel projection", "Переключить перспективную и параллельную проекцию"}, {"", ""},
         "", {}, true, model, [&view] { return view.Perspective(); }, [&view] { view.TogglePerspective(); }},
    };
    // Add copies each entry; an id refused as zero or as a duplicate gets no action, so the menus
    // and toolbars built later leave it out.
    for (const Command& c : table)
        r.Add(c);
}

} // namespace tv
