#include "commands/CommandFamilies.h"

#include "commands/ViewCommandEntry.h"
#include "view/ViewCommands.h"

namespace tv {

void AddEditCommands(CommandRegistry& r, CTarvexView& view)
{
    using K = QKeySequence;
    const ViewEntry table[] = {
        {cmd::Undo, {"&Undo", "&Отменить"}, {"Undo the last change of the view", "Отменить последнее изменение вида"}, "",
         {K("Ctrl+Z"), K("Alt+Backspace")}, false},
        {cmd::Copy, {"&Copy", "&Копировать"}, {"Copy the picture to the clipboard", "Копировать изображение в буфер обмена"},
         "", {K("Ctrl+C"), K("Ctrl+Insert")}, false},
        {cmd::FindNode, {"&Find node...", "&Найти узел..."}, {"Find a node by its label", "Найти узел по имени"}, "",
         {K("Ctrl+F")}, false},
        {cmd::NodeInfo, {"&Node Info...", "Информация об &узле..."}, {"Click a node to see its data", "Щёлкните узел, чтобы увидеть его данные"},
         "", {}, true},
        {cmd::ElementInfo, {"&Element Info...", "Информация об &элементе..."},
         {"Click an element to see its data", "Щёлкните элемент, чтобы увидеть его данные"}, "", {}, true},
        {cmd::Select, {"Select", "Выделение"}, {"Select elements, segments and branches", "Выделение элементов, участков и ветвей"},
         "", {}, true},
        {cmd::RotateModel, {"&Rotate model", "&Вращать модель"}, {"Rotate the model with the mouse", "Вращать модель мышью"},
         "(Arrows)", {}, true},
        {cmd::MoveModel, {"&Move model", "&Сдвигать модель"}, {"Move the model with the mouse", "Сдвигать модель мышью"},
         "Ctrl+(Arrows)", {}, true},
        {cmd::ZoomModel, {"&Zoom model", "&Масштабировать модель"}, {"Zoom into a frame drawn with the mouse", "Увеличить рамку, выделенную мышью"},
         "+/-", {}, true},
        {cmd::ShowLocalAxis, {"&Show local axis", "&Показать местные оси"},
         {"Click an element to see its local axes", "Щёлкните элемент, чтобы увидеть его местные оси"}, "", {}, true},
        {cmd::RemoveLocalAxis, {"Remo&ve local axis", "&Убрать местные оси"}, {"Remove the local axes", "Убрать местные оси"},
         "", {}, false},
        {cmd::GoToTable, {"&Go to Table ->", "&Перейти к таблице ->"}, {"Open the results table", "Открыть таблицу результатов"},
         "", {}, false},
        {cmd::Distance, {"&Distance", "&Расстояние"}, {"Measure the distance between two nodes", "Измерить расстояние между двумя узлами"},
         "", {}, true},
        {cmd::Dimensions, {"Dimens&ions", "Ра&змеры"}, {"Place dimensions between nodes", "Проставить размеры между узлами"}, "",
         {}, true},
        {cmd::DeleteAllDimensions, {"Delete all Dimensions", "Удалить все размеры"}, {"Delete every dimension", "Удалить все размеры"},
         "", {}, false},
        {cmd::SymbolScale, {"Change Scale for Symbols...", "Изменить масштаб символов..."},
         {"Rescale the symbols in a frame", "Изменить масштаб символов в рамке"}, "", {}, true},
        {cmd::Text, {"Te&xt...", "Те&кст..."}, {"Place text on the model", "Разместить текст на модели"}, "", {}, true},
        {cmd::SaveText, {"&Save text", "&Сохранить текст"},
         {"Keep the texts and the view of this file", "Запомнить тексты и вид этого файла"}, "", {}, false},
        {cmd::LoadText, {"&Load text", "&Загрузить текст"},
         {"Bring back the kept texts and view of this file", "Вернуть запомненные тексты и вид этого файла"}, "", {}, false},
        {cmd::ShowWholeModel, {"Show whole &Model", "Показать всю &модель"}, {"Fit the whole model into the window", "Вписать всю модель в окно"},
         "", {K("Ctrl+A")}, false},
        {cmd::AutomaticCentre, {"&Automatic", "&Автоматически"},
         {"Centre of rotation from the middle of the window", "Центр вращения по середине окна"}, "", {K("Ctrl+E")}, false},
        {cmd::UserCentre, {"&User centering...", "&Задать центр..."}, {"Choose the centre of rotation", "Выбрать центр вращения"},
         "", {}, false},
        {cmd::ViewX, {"&X view", "Вид по &X"}, {"Look along the X axis", "Смотреть вдоль оси X"}, "", {K("Ctrl+Shift+X")}, false},
        {cmd::ViewY, {"&Y view", "Вид по &Y"}, {"Look along the Y axis", "Смотреть вдоль оси Y"}, "", {K("Ctrl+Shift+Y")}, false},
        {cmd::ViewZ, {"&Z view", "Вид по &Z"}, {"Look along the Z axis", "Смотреть вдоль оси Z"}, "", {K("Ctrl+Shift+Z")}, false},
        {cmd::ViewIsometric, {"&Isometric", "&Изометрия"}, {"Isometric view", "Изометрический вид"}, "", {K("Ctrl+I")}, false},
        {cmd::ViewReset, {"&Reset", "&Сброс"}, {"Back to the starting view", "Вернуться к начальному виду"}, "",
         {K("Ctrl+Shift+I")}, false},
        // The plain keypad keys are handled by the view itself: Ctrl and Alt with them are other commands.
        {cmd::ZoomIn, {"Zoom In", "Увеличить"}, {"Zoom in", "Увеличить"}, "+", {}, false},
        {cmd::ZoomOut, {"Zoom Out", "Уменьшить"}, {"Zoom out", "Уменьшить"}, "-", {}, false},
        {cmd::Perspective, {"Perspective projection", "Перспективная проекция"},
         {"Switch between perspective and parallel projection", "Переключить перспективную и параллельную проекцию"}, "", {},
         true},
    };
    for (const ViewEntry& e : table)
        r.Add(MakeViewCommand(view, e));
}

} // namespace tv
