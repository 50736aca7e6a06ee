#include "render/scene/SolidBatches.h"

#include "geometry/elements/Element.h"
#include "model/Plant.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

namespace tv {

namespace {

// The largest radius of an element's tube (a bend's second value is its bend radius).
float TubeRadius(const Element& e)
{
    const bool reducer = e.Type() == kReducer || e.Type() == kJacketReducer;
    return reducer ? std::max(e.GetRadius(), e.GetEndRadius()) : e.GetRadius();
}

// A pipe or plain bend, not highlighted, in one colour (pipes and bends have
// one base colour).
bool OneColourTube(const Element& e)
{
    const bool tube = e.Type() == kPipe || (e.Type() == kBend && !e.IsIntersectionShown());
    return tube && e.WholePainting();
}

void BuildRange(const Plant& model, const SolidBatchOptions& o, int first, int last, SolidBatches& out)
{
    ElementMesh scratch;   // holds one element's mesh while the batch takes it
    // Half a pixel of radius: the tube is less than a pixel across.
    const float thinRadius = 2.0f * o.tolerance;
    for (int i = first; i < last; ++i) {
        const Element* e = model.GetElement(i);
        if (!e || e->Type() >= kJacketPipe)
            continue;
        int sides = 0;
        const Element* copy = VolumeCopy(model, i, o.tolerance, sides);
        const bool thinLine = o.thinLines && o.tolerance > 0.0f && !e->axesShown && TubeRadius(*e) < thinRadius;
        // Thin elements are drawn from their coarse copy, whose bend rings are few.
        if (thinLine)
            copy->AppendCentreLine(e->Type() == kValve ? out.thinValveLines : out.thinLines, o.tolerance);
        // A plain tube less than a pixel across in one colour is its centre
        // line: its triangles would cover no more and only shade the same
        // pixel. In an overview of a large plant that is nearly every tube.
        if (thinLine && OneColourTube(*copy))
            continue;
        if (o.solid && !e->axesShown && copy->DrawnAsDashedLine()) {
            if (copy->shown)
                copy->AppendDashedLine(out.dashedLines);
            continue;
        }
        MeshBatch& batch = e->Type() == kValve ? out.valves : out.solid;
        // The wire styles draw every element itself: the batch's triangles would show their diagonals.
        if (!o.solid || e->axesShown || !copy->AppendSolid(batch, o.caps, sides, o.draw, copy != e, &scratch))
            out.direct.push_back(i);
    }
}

} // namespace

void SolidBatches::Clear()
{
    solid.Clear();
    valves.Clear();
    direct.clear();
    thinLines.Clear();
    thinValveLines.Clear();
    dashedLines.Clear();
}

void SolidBatches::Append(const SolidBatches& later)
{
    solid.Append(later.solid);
    valves.Append(later.valves);
    direct.insert(direct.end(), later.direct.begin(), later.direct.end());
    thinLines.Append(later.thinLines);
    thinValveLines.Append(later.thinValveLines);
    dashedLines.Append(later.dashedLines);
}

const Element* VolumeCopy(const Plant& model, int i, float tolerance, int& sides)
{
    // Elements thinner on screen than the coarse copy's square section can show
    // (a radius of three quarters of a pixel) are drawn from that copy: 4 sides
    // and 15 bend rings instead of the full mesh.
    const Element* e = model.GetElement(i);
    const Element* coarse = model.GetCoarseElement(i);
    sides = model.SideCount();
    if (tolerance > 0.0f && coarse && coarse->MeshSides() > 0 &&
        TubeRadius(*e) < 3.0f * tolerance) {
        sides = 4;
        return coarse;
    }
    return e;
}

void BuildSolidBatches(const Plant& model, const SolidBatchOptions& options, SolidBatches& out)
{
    out.Clear();
    const int n = model.ElementCount();
    // Below a few thousand elements a thread costs more than it saves.
    constexpr int kElementsPerThread = 4096;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int parts = options.threads > 0 ? std::max(1, std::min(options.threads, n))
                                          : std::max(1, std::min({cores, 8, n / kElementsPerThread}));
    if (parts == 1) {
        BuildRange(model, options, 0, n, out);
        return;
    }
    // The first run is made here, the others each on a thread of its own.
    std::vector<SolidBatches> later(static_cast<std::size_t>(parts - 1));
    std::vector<std::exception_ptr> failures(later.size());
    std::vector<std::thread> threads;
    auto bound = [&](int k) { return static_cast<int>(static_cast<long long>(n) * k / parts); };
    auto run = [&](int k) {
        try {
            BuildRange(model, options, bound(k), bound(k + 1), later[k - 1]);
        } catch (...) {
            failures[k - 1] = std::current_exception();
        }
    };
    int started = 1;
    try {
        for (; started < parts; ++started)
            threads.emplace_back(run, started);
    } catch (const std::system_error&) {
        // No more threads: the runs not started are made here.
    }
    std::exception_ptr own;
    try {
        BuildRange(model, options, 0, bound(1), out);
    } catch (...) {
        own = std::current_exception();
    }
    for (int k = started; k < parts; ++k)
        run(k);
    for (std::thread& t : threads)
        t.join();
    if (own)
        std::rethrow_exception(own);
    for (std::size_t k = 0; k < later.size(); ++k) {
        if (failures[k])
            std::rethrow_exception(failures[k]);
        out.Append(later[k]);
    }
}

} // namespace tv
