/*
 * Registers the result-display commands from one table. Each row gives a command id, its
 * two-language texts, its shortcuts and checkable flag, and three callbacks: when it is enabled,
 * when it shows checked, and what it runs. All three read or drive the document through doc each
 * time they are called. The callbacks capture doc by reference, so they stay valid only while doc
 * lives.
 */
#include "commands/CommandFamilies.h"

#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "commands/CommandPorts.h"
#include "display/DisplayState.h"
#include "display/StressCases.h"
#include "model/Plant.h"
#include "model/Painting.h"
#include "view/ViewCommands.h"

namespace tv {

// The mode, loaded and ratioShown helpers are built once here and copied into the rows that share
// them. Each helper reads the document afresh on every call.
void AddResultCommands(CommandRegistry& r, DocumentPort& doc)
{
    using K = QKeySequence;
    // Reads the result mode at call time, so every row's callbacks follow mode changes made after
    // registration.
    auto mode = [&doc] { return doc.Display().result.mode; };
    auto loaded = [&doc] { return doc.ModelLoaded(); };
    // A deformed shape is shown: its ratio can be stepped and it can be animated.
    auto ratioShown = [&doc, mode] {
        // The mode is read once, so all five comparisons test the same value.
        const int m = mode();
        // ResultStress is left out here, so a stress display can neither be animated nor exported
        // as an animation.
        return doc.ModelLoaded() && (m == ResultDisplacement || m == ResultAcceleration || m == ResultEigen ||
                                     m == ResultComplex || m == ResultTimeHistory);
    };
    // Rows are registered in this order. The Displacements and Accelerations rows run the same
    // ShowDisplacements call and differ only in its flag. Scale up passes -1 to
    // StepDisplacementRatio and scale down passes +1, so the direction sign is inverted relative
    // to the menu text. Rows that pass nullptr as their checked callback are the non-checkable
    // ones.
    const std::vector<Command> table = {
        {cmd::Displacements, {"&Displacements...", "&Перемещения..."}, {"Show the displacements", "Показать перемещения"},
         {"Displacements", "Перемещения"}, "", {K(Qt::Key_F5)}, true,
         [&doc, loaded] { return loaded() && doc.Model().Displacements().HasForms(); },
         [&doc, mode] { return mode() == ResultDisplacement && SelectedForm(doc.Model().Displacements(), doc.Display().result.forms.displacements); },
         [&doc] { doc.ShowDisplacements(false); }},
        {cmd::Accelerations, {"Accelerations...", "Ускорения..."}, {"Show the accelerations", "Показать ускорения"},
         {"Accelerations", "Ускорения"}, "", {K(Qt::CTRL | Qt::Key_F5)}, true,
         [&doc, loaded] { return loaded() && doc.Model().Accelerations().HasForms(); },
         [&doc, mode] { return mode() == ResultAcceleration && SelectedForm(doc.Model().Accelerations(), doc.Display().result.forms.accelerations); },
         [&doc] { doc.ShowDisplacements(true); }},
        {cmd::Stresses, {"S&tresses...", "&Напряжения..."}, {"Show the stresses in colour classes", "Показать напряжения цветом"},
         {"Stresses", "Напряжения"}, "", {K(Qt::Key_F6)}, true,
         [&doc, loaded] { return loaded() && doc.Model().StressTableCount() > 0; },
         [&doc] { return StressCaseShown(doc.Display().result); },
         [&doc] { doc.ShowStresses(); }},
        {cmd::EigenForms, {"&Eigen Forms...", "&Собственные формы..."}, {"Show the eigen forms", "Показать собственные формы"},
         {"Eigen forms", "Собственные формы"}, "", {K(Qt::Key_F7)}, true,
         [&doc, loaded] { return loaded() && (doc.Model().Eigen().HasForms() || doc.Model().Complex().HasForms()); },
         [&doc, mode] {
             // The eigen command shows checked in either eigen or complex mode, matching its
             // enabled rule, which accepts either set. In each mode the check also needs a
             // selected form in the matching set.
             return (mode() == ResultEigen && SelectedForm(doc.Model().Eigen(), doc.Display().result.forms.eigen)) ||
                    (mode() == ResultComplex && SelectedForm(doc.Model().Complex(), doc.Display().result.forms.complex));
         },
         [&doc] { doc.ShowEigenForms(); }},
        {cmd::Animation, {"&Animation", "&Анимация"}, {"Animate the shown form", "Анимировать показанную форму"},
         {"Animation", "Анимация"}, "", {K(Qt::Key_F8)}, true, ratioShown, [&doc] { return doc.AnimationRunning(); },
         [&doc] { doc.ToggleAnimation(false); }},
        {cmd::AnimationWithSettings, {"Animation settings...", "Параметры анимации..."},
         {"Set up the animation and start it", "Настроить анимацию и запустить её"}, {"Animation settings", "Параметры анимации"},
         "", {K(Qt::CTRL | Qt::Key_F8)}, false, ratioShown, nullptr, [&doc] { doc.ToggleAnimation(true); }},
        {cmd::AnimationExport, {"Export Animation to AVI...", "Экспорт анимации в AVI..."},
         {"Write the animation of the shown form to an AVI or GIF file", "Записать анимацию показанной формы в файл AVI или GIF"},
         {"Export animation", "Экспорт анимации"}, "", {}, false, ratioShown, nullptr, [&doc] { doc.ExportAnimation(); }},
        {cmd::TimeHistory, {"Time &History...", "Вынужденные &колебания..."}, {"Show the time history", "Показать вынужденные колебания"},
         {"Time history", "Вынужденные колебания"}, "", {K(Qt::Key_F10)}, true,
         [&doc, loaded] { return loaded() && doc.Model().TimeHistory().HasForms(); },
         [&doc, mode] { return mode() == ResultTimeHistory && SelectedForm(doc.Model().TimeHistory(), doc.Display().result.forms.frames); },
         [&doc] { doc.ShowTimeHistory(); }},
        {cmd::DisplacementScaleUp, {"Displacements scaling up", "Увеличить масштаб перемещений"},
         {"Magnify the deformed shape one step", "Увеличить деформированную форму на шаг"}, {"", ""}, "",
         {K(Qt::ALT | Qt::Key_Plus), K(Qt::ALT | Qt::Key_Equal)}, false, loaded, nullptr,
         [&doc] { doc.StepDisplacementRatio(-1); }},
        {cmd::DisplacementScaleDown, {"Displacements scaling down", "Уменьшить масштаб перемещений"},
         {"Reduce the deformed shape one step", "Уменьшить деформированную форму на шаг"}, {"", ""}, "",
         {K(Qt::ALT | Qt::Key_Minus)}, false, loaded, nullptr, [&doc] { doc.StepDisplacementRatio(1); }},
        {cmd::InvertEigenShape, {"Invert Eigen Mode Shape", "Обратить форму колебаний"},
         {"Invert the shown form or go to the next frame", "Обратить форму или перейти к следующему кадру"}, {"", ""}, "",
         {K(Qt::Key_Space)}, false,
         [&doc, mode] {
             // The mode is read once, so all three comparisons test the same value.
             const int m = mode();
             // Unlike ratioShown, displacement and acceleration modes are excluded, so Space does
             // nothing while a static deformed shape is shown.
             return doc.ModelLoaded() && (m == ResultEigen || m == ResultComplex || m == ResultTimeHistory);
         },
         nullptr, [&doc] { doc.InvertShape(); }},
        {cmd::LegendSettings, {"Legend settings...", "Настройка легенды..."}, {"Place the legend", "Расположение легенды"},
         {"Legend settings", "Настройка легенды"}, "", {}, false,
         [&doc, mode] { return doc.ModelLoaded() && (mode() == ResultStress || !paintingLegend(doc.Model()).empty()); }, nullptr,
         [&doc] { doc.ShowLegendSettings(); }},
    };
    // Each row is copied into the registry in table order.
    for (const Command& c : table)
        r.Add(c);
}

} // namespace tv
