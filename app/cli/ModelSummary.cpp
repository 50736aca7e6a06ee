/*
 * Prints the info summary as plain lines: counts taken from the model, each followed by its items
 * indented two spaces. The result-set counts are printed only when a results block was found.
 */
#include "app/cli/ModelSummary.h"

#include "geometry/elements/Elements.h"

#include <map>
#include <ostream>

namespace tv {

void writeModelSummary(const Plant& model, std::ostream& out)
{
    out << "elements: " << model.ElementCount() << "\n";
    // A std::map keeps the element kinds sorted by name, with one count per kind.
    std::map<std::string, int> byClass;
    for (std::int32_t i = 0; i < model.ElementCount(); ++i)
        ++byClass[ElementClassName(*model.GetElement(i))];
    for (const auto& [name, count] : byClass)
        out << "  " << name << ": " << count << "\n";
    // The branch count is one less than the number of branch starts, and 0 when there are none;
    // for example, 4 starts print 3 branches.
    out << "branches: " << (model.BranchStarts().empty() ? 0 : model.BranchStarts().size() - 1) << "\n";
    out << "tees: " << model.Tees().size() << "\n";
    out << "categories: " << model.Categories().size() << "\n";
    for (const auto& c : model.Categories())
        out << "  " << c->Title() << ": " << c->ItemCount() << " items\n";
    out << "load cases: " << model.LoadCases().size() << "\n";
    for (const auto& name : model.LoadCases())
        out << "  " << name << "\n";
    out << "results of load case " << model.SelectedLoadCase() << ":";
    // Without a results block, the heading line ends in " none" and nothing more is printed.
    if (!model.ResultsBlockFound()) {
        out << " none\n";
        return;
    }
    out << "\n";
    const struct {
        const char* name;
        std::size_t count;
    } sets[] = {
        {"displacement forms", model.Displacements().forms.size()},
        {"acceleration forms", model.Accelerations().forms.size()},
        {"eigen forms", model.Eigen().forms.size()},
        {"complex forms", model.Complex().forms.size()},
        {"time-history frames", model.TimeHistory().forms.size()},
        {"stress tables", model.StressTables().size()},
        {"breaks", model.Breaks().size()},
    };
    for (const auto& s : sets)
        out << "  " << s.name << ": " << s.count << "\n";
}

} // namespace tv
