#pragma once
// What the fuzzer and the regression test do with one input: the load, and then
// everything that consumes what the load left (the JSON dump, the DXF drawing,
// the line and solid batches, the results of every load case and the result
// displays), so that a consumer that trusts a damaged model is found too.

#include "app/cli/ModelJson.h"
#include "display/ResultModes.h"
#include "display/StressColours.h"
#include "export/dxf/DxfExport.h"
#include "geometry/elements/Element.h"
#include "geometry/elements/LineBatch.h"
#include "geometry/elements/MeshBatch.h"
#include "model/Plant.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tvtest {

inline void drawBatches(const Plant& model)
{
    tv::LineBatch lines;
    tv::MeshBatch solids;
    for (std::int32_t i = 0; i < model.ElementCount(); ++i)
        for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)})
            if (e) {
                e->AppendLine(lines, tv::Rgb{1, 0, 0}, tv::ElementDrawSettings(), true);
                e->AppendSolid(solids, true, 8, tv::ElementDrawSettings(), e == model.GetCoarseElement(i));
            }
}

inline void writeDxf(const Plant& model)
{
    const std::string path = "/tmp/tarvexv-fuzz-" + std::to_string(::getpid()) + ".dxf";
    const double text = tv::DefaultDxfTextSize(model);
    tv::WriteDxfFile(model, path, text, tv::DefaultDxfExtradataSize(text), tv::FittedDxfViewHeight(model));
    std::remove(path.c_str());
}

// Every load case's results and every display they offer; a handful at most, so
// that one input stays quick.
inline void showResults(Plant& model, tv::BinFile& file)
{
    tv::ResultChoice choice;
    const std::int32_t cases = static_cast<std::int32_t>(std::min<std::size_t>(model.LoadCases().size(), 4));
    for (std::int32_t lc = 1; lc <= std::max(cases, 1); ++lc) {
        tv::LeaveResultDisplay(model, choice);
        model.ReadForms(file, lc);
        tv::StartResultChoice(model, choice);
        (void)tv::resultsJson(model).dump();
        // The stress cases colour the elements; a break's case takes their colours off.
        for (std::int32_t k = 0; k < std::min<std::int32_t>(model.StressTableCount(), 3); ++k)
            tv::ApplyStressCase(model, choice, k, tv::StressOptions{}, tv::StressRange{0.5f, 1.0f});
        if (!model.Breaks().empty())
            tv::ApplyHelbCase(model, choice, 0);
        const struct {
            void (*show)(const PlantResults&, tv::ResultChoice&, std::int32_t);
            std::size_t forms;
        } modes[] = {
            {&tv::ShowDisplacementForm, model.Displacements().forms.size()},
            {&tv::ShowEigenForm, model.Eigen().forms.size()},
            {&tv::ShowComplexForm, model.Complex().forms.size()},
            {&tv::ShowAccelerationForm, model.Accelerations().forms.size()},
        };
        for (const auto& m : modes)
            for (std::size_t f = 0; f < std::min<std::size_t>(m.forms, 2); ++f) {
                m.show(model, choice, static_cast<std::int32_t>(f));
                tv::StepRatio(model, choice, 1);
            }
        // The displacement display's ratios and the deflection tables it makes on first use.
        tv::SetAutoRatios(model, choice, 1.0);
        for (const bool accelerations : {false, true})
            for (std::int32_t f = 0; f < 2; ++f)
                for (std::int32_t i = 0; i < model.ElementCount(); ++i)
                    (void)model.DeflectionTableOf(accelerations, i, f);
        if (!model.TimeHistory().forms.empty()) {
            tv::ShowTimeHistory(model, choice, 0, static_cast<std::int32_t>(model.TimeHistory().forms.size()) - 1, 1,
                                false);
            tv::StepTimeHistoryFrame(model, choice);
        }
        tv::ApplySpaceKey(model, choice);
        tv::LeaveResultDisplay(model, choice);
    }
}

inline void loadArbitraryBytes(const std::uint8_t* data, std::size_t size)
{
    Plant model;
    tv::BinFile file(std::vector<std::uint8_t>(data, data + size));
    const bool loaded = model.Load(file);
    // The dump as the batch tool writes it, a piece at a time.
    std::ostringstream dump;
    tv::writeModelJson(model, loaded, nullptr, dump);
    if (!loaded)
        return;
    drawBatches(model);
    writeDxf(model);
    showResults(model, file);
}

} // namespace tvtest
