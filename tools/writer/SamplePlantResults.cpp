// The results of the sample plant. The values are made up but follow the
// geometry: thermal growth grows with the distance from the two anchored
// nozzles, dead weight sags between them, and mode shapes vanish at them.
// Every result item is a node; the side branches move with their tee node.
//
// Load cases:
//   1 Operating: displacements (two sections, three forms), pump pulsation
//     accelerations, sustained and expansion stresses (the tee at 80 governs
//     and exceeds its allowable), eigen forms, complex forms, a pump start
//     time history and the postulated breaks;
//   2 Seismic SSE: displacements and accelerations per direction, occasional
//     stresses (the vent pipe at 150 is overstressed), anchor-movement stresses
//     and the eigen forms;
//   3 Water hammer: a time history, its envelope and its stresses;
//   4 Pipe break: breaks and the jet load displacements.

#include "tools/writer/ResultsWriter.h"
#include "tools/writer/SamplePlantLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace tvw {
namespace {

using namespace results;

constexpr double kPi = 3.14159265358979323846;

// Stress values written on purpose, the ones a reader of the sample looks for.
constexpr float kTeeExpansionStress = 236.0f, kExpansionAllowable = 220.0f;
constexpr float kVentSeismicStress = 212.0f, kOccasionalAllowable = 176.4f;

std::string format(const char* fmt, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// Node facts the result functions need.
class Nodes {
public:
    explicit Nodes(const SampleLayout& l) : l_(l), t_(l.labels.size(), 0.0), branch_(l.labels.size(), 0),
                                            fromStart_(l.labels.size(), 0.0)
    {
        // t: the fraction of the discharge line's length from the pump nozzle.
        std::vector<std::int32_t> main;
        for (const SampleEntry& e : l.entries)
            if (e.branch == 0)
                main.push_back(e.node);
        std::vector<double> along(main.size(), 0.0);
        for (std::size_t i = 1; i < main.size(); ++i)
            along[i] = along[i - 1] + distance(l.positions[main[i - 1]], l.positions[main[i]]);
        for (std::size_t i = 0; i < main.size(); ++i)
            t_[main[i]] = along[i] / along.back();
        // The side branches take the t of the node they leave from; a branch
        // that starts away from the pipe (the steel) starts its own.
        std::vector<bool> placed(l.labels.size(), false);
        for (std::int32_t n : main)
            placed[n] = true;
        std::int32_t start = -1;
        for (const SampleEntry& e : l.entries) {
            if (e.code == 0) {
                start = e.node;
                if (!placed[start])
                    branch_[start] = e.branch;
                placed[start] = true;
            }
            if (e.branch == 0 || e.node == start)
                continue;
            t_[e.node] = t_[start];
            branch_[e.node] = e.branch;
            fromStart_[e.node] = distance(l.positions[start], l.positions[e.node]);
        }
        steelBranch_ = l.entries.back().branch;
        pump_ = l.position("10");
        tank_ = l.position("190");
    }

    std::size_t count() const { return l_.labels.size(); }
    double t(std::size_t n) const { return t_[n]; }
    bool steel(std::size_t n) const { return branch_[n] == steelBranch_; }
    // Distance from the start of a side branch; 0 on the discharge line.
    double fromStart(std::size_t n) const { return fromStart_[n]; }
    const SamplePoint& at(std::size_t n) const { return l_.positions[n]; }
    const SamplePoint& pump() const { return pump_; }
    const SamplePoint& tank() const { return tank_; }

private:
    static double distance(const SamplePoint& a, const SamplePoint& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }

    const SampleLayout& l_;
    std::vector<double> t_;
    std::vector<std::int32_t> branch_;
    std::vector<double> fromStart_;
    std::int32_t steelBranch_ = 0;
    SamplePoint pump_{}, tank_{};
};

using Vec = std::array<double, 3>;
using NodeField = std::function<Vec(std::size_t)>;

// Growth of a line held at both nozzles: free growth from the pump near the
// pump, from the tank near the tank. Expansion 1.2e-5 / K over 160 K.
Vec thermal(const Nodes& nodes, std::size_t n)
{
    if (nodes.steel(n))
        return {};
    const double e = 1.2e-5 * 160, t = nodes.t(n);
    Vec u;
    for (int c = 0; c < 3; ++c)
        u[c] = e * ((nodes.at(n)[c] - nodes.pump()[c]) * (1 - t) + (nodes.at(n)[c] - nodes.tank()[c]) * t);
    return u;
}

Vec weight(const Nodes& nodes, std::size_t n)
{
    if (nodes.steel(n))
        return {};
    const double s = std::sin(kPi * nodes.t(n));
    return {0, 0, -1.8 * s * s - 0.0012 * nodes.fromStart(n)};
}

// Mode shape: sin(k pi t) along the line, growing out along the side branches.
double modal(const Nodes& nodes, std::size_t n, int k)
{
    if (nodes.steel(n))
        return 0;
    return std::sin(k * kPi * nodes.t(n)) * (1 + 0.0004 * nodes.fromStart(n));
}

Vec mode(const Nodes& nodes, std::size_t n, int m)
{
    switch (m) {
    case 0:
        return {0, modal(nodes, n, 1), 0};
    case 1:
        return {0, 0, modal(nodes, n, 1)};
    case 2:
        return {modal(nodes, n, 2), 0.3 * modal(nodes, n, 1), 0};
    default:
        return {0.2 * modal(nodes, n, 3), modal(nodes, n, 2), 0.3 * modal(nodes, n, 3)};
    }
}

std::vector<Vec> sample(const Nodes& nodes, const NodeField& f)
{
    std::vector<Vec> v(nodes.count());
    for (std::size_t n = 0; n < v.size(); ++n)
        v[n] = f(n);
    return v;
}

// Forms with translation and a small rotation per item (DSPL), or the
// translation alone (ACCE, FREQ, THA).
struct Forms {
    std::vector<std::string> names;
    std::vector<std::vector<Vec>> values;

    void add(std::string name, std::vector<Vec> v)
    {
        names.push_back(std::move(name));
        values.push_back(std::move(v));
    }
    std::vector<float> flat(bool withRotation) const
    {
        std::vector<float> out;
        for (const auto& form : values)
            for (const Vec& u : form) {
                for (double c : u)
                    out.push_back(static_cast<float>(c));
                // A rotation that follows the bending the translation implies.
                if (withRotation)
                    for (double c : {u[1] * 2e-4, -u[0] * 2e-4, u[2] * 1e-4})
                        out.push_back(static_cast<float>(c));
            }
        return out;
    }
    ByteWriter displacements(std::int32_t items) const { return body(items, true); }
    ByteWriter accelerations(std::int32_t items) const { return body(items, false); }
    ByteWriter vectors(std::int32_t items) const
    {
        return vectorFormsBody(static_cast<std::int32_t>(values.size()), items, flat(false), names);
    }

private:
    ByteWriter body(std::int32_t items, bool withRotation) const
    {
        DisplacementForms f;
        f.itemCount = items;
        for (std::size_t i = 0; i < names.size(); ++i)
            f.namePieces.push_back(static_cast<std::int32_t>(i));
        f.values = flat(withRotation);
        f.names = names;
        return withRotation ? dsplBody(f) : acceBody(f);
    }
};

// One element that carries stresses: its kind in the stress table and its nodes.
struct StressElement {
    int kind = 0;  // 0 pipe, 1 bend, 2 reducer
    std::int32_t from = 0, to = 0;
};

std::vector<StressElement> stressElements(const SampleLayout& l)
{
    std::vector<StressElement> out;
    for (std::size_t i = 1; i < l.entries.size(); ++i) {
        const std::int32_t type = l.entries[i].code >> 16;  // BRCH type: 1 pipe, 2 bend, 3 reducer
        if (l.entries[i].code != 0 && type >= 1 && type <= 3)
            out.push_back({type - 1, l.entries[i - 1].node, l.entries[i].node});
    }
    return out;
}

// A stress table: begin, end and middle stress from `level` at the element's
// two nodes (bends and the reducer carry their stress intensification), with
// one allowable for the whole table.
StressTableData stressTable(const SampleLayout& l, const std::string& title, float allowable,
                            const std::function<double(std::size_t)>& level)
{
    StressTableData table;
    table.title = title;
    std::vector<StressValues>* kinds[] = {&table.pipes, &table.bends, &table.reducers};
    for (const StressElement& e : stressElements(l)) {
        const double sif = e.kind == 1 ? 1.35 : e.kind == 2 ? 1.15 : 1.0;
        const double a = level(e.from) * sif, b = level(e.to) * sif;
        kinds[e.kind]->push_back({static_cast<float>(a), static_cast<float>(b),
                                  static_cast<float>(0.5 * (a + b) * 0.97), allowable});
    }
    return table;
}

// The record of the pipe that ends at `label`.
StressValues& pipeEndingAt(const SampleLayout& l, StressTableData& table, const std::string& label)
{
    std::size_t k = 0;
    const std::int32_t node = l.node(label);
    for (const StressElement& e : stressElements(l)) {
        if (e.kind != 0)
            continue;
        if (e.to == node)
            return table.pipes[k];
        ++k;
    }
    throw std::invalid_argument("no pipe ends at " + label);
}

// Tee records in tee order: the tee at 80, then the one at 150.
void addTees(StressTableData& table, StressValues at80, StressValues at150)
{
    table.tees = {at80, at150};
}

} // namespace

SampleSections sampleResultSections(const SampleLayout& l)
{
    const Nodes nodes(l);
    const auto items = static_cast<std::int32_t>(nodes.count());
    auto node1 = [&](const char* label) { return l.node(label) + 1; };
    SampleSections out;

    out.emplace_back("RESL", reslBody({{"Operating (W+P1+T1)"}, {"Seismic SSE"}, {"Water hammer"}, {"Pipe break"}}));

    const auto th = sample(nodes, [&](std::size_t n) { return thermal(nodes, n); });
    const auto w = sample(nodes, [&](std::size_t n) { return weight(nodes, n); });
    const char* modeNames[] = {"Mode 1  3.87 Hz", "Mode 2  5.12 Hz", "Mode 3  8.40 Hz", "Mode 4  11.96 Hz"};
    Forms modes;
    for (int m = 0; m < 4; ++m)
        modes.add(modeNames[m], sample(nodes, [&](std::size_t n) { return mode(nodes, n, m); }));

    // Sustained stress grows with the sag, expansion stress near the nozzles
    // and the tee; the vent and the drain pick up their share at the tee.
    auto sustained = [&](std::size_t n) {
        const double s = std::sin(kPi * nodes.t(n));
        return 38.0 + 34.0 * s * s + 0.01 * nodes.fromStart(n);
    };
    auto expansion = [&](std::size_t n) {
        const double t = nodes.t(n);
        return 60.0 + 85.0 * (1 - t) * (1 - t) + 60.0 * t * t * t + 20.0 * std::exp(-nodes.fromStart(n) / 400);
    };

    // --- 1 Operating
    out.emplace_back(loadCaseTag(1), ByteWriter());
    {
        Forms first, second;
        first.add("Thermal expansion (T1 = 180 C)", th);
        first.add("Dead weight (W)", w);
        std::vector<Vec> op(nodes.count());
        for (std::size_t n = 0; n < op.size(); ++n)
            for (int c = 0; c < 3; ++c)
                op[n][c] = th[n][c] + w[n][c];
        second.add("Operating (W+P1+T1)", op);
        out.emplace_back("DSPL", first.displacements(items));
        out.emplace_back("DSPL", second.displacements(items));

        Forms pulsation;
        pulsation.add("Pump pulsation 24.5 Hz, m/s2",
                      sample(nodes, [&](std::size_t n) { return Vec{0.3 * modal(nodes, n, 2), 0.8 * modal(nodes, n, 1), 0.2}; }));
        out.emplace_back("ACCE", pulsation.accelerations(items));

        StressTableData sus = stressTable(l, "Sustained (W+P1)", 147.0f, sustained);
        addTees(sus, {96, 0, 0, 147}, {71, 0, 0, 147});
        out.emplace_back("STRS", strsBody(sus));
        StressTableData exp = stressTable(l, "Expansion (T1)", kExpansionAllowable, expansion);
        addTees(exp, {kTeeExpansionStress, 0, 0, kExpansionAllowable}, {142, 0, 0, kExpansionAllowable});
        out.emplace_back("STRS", strsBody(exp));

        out.emplace_back("FREQ", modes.vectors(items));

        // The pulsation's response as complex forms: the phase runs along the line.
        std::vector<float> complex;
        const double amplitude[] = {0.35, 0.12};
        for (int f = 0; f < 2; ++f)
            for (std::size_t n = 0; n < nodes.count(); ++n) {
                const Vec shape = mode(nodes, n, f == 0 ? 0 : 2);
                const double phase = kPi * nodes.t(n) * (f + 1);
                for (double part : {std::cos(phase), std::sin(phase)})
                    for (int c = 0; c < 3; ++c)
                        complex.push_back(static_cast<float>(amplitude[f] * shape[c] * part));
            }
        out.emplace_back("CFRE", vectorFormsBody(2, items, complex, {"Pulsation 24.5 Hz", "Pulsation 49.0 Hz"}));

        // Pump start: the line warms up over the first frames.
        Forms start;
        for (int k = 0; k < 10; ++k) {
            const double share = 1 - std::exp(-k / 3.0);
            start.add(format("t = %.1f s", k * 0.5), sample(nodes, [&](std::size_t n) {
                          return Vec{th[n][0] * share, th[n][1] * share + 0.4 * modal(nodes, n, 1) * std::sin(k),
                                     th[n][2] * share + w[n][2]};
                      }));
        }
        out.emplace_back("THA", start.vectors(items));

        out.emplace_back("HELB", helbBody({{node1("10"), 2, 1}, {node1("80"), 1, 2}, {node1("190"), 2, 3}},
                                          {"Terminal end, pump nozzle", "Crack at the drain tee",
                                           "Terminal end, tank nozzle"},
                                          "Postulated breaks, operating"));
    }

    // --- 2 Seismic SSE
    out.emplace_back(loadCaseTag(2), ByteWriter());
    {
        const double peak[] = {4.5, 6.2, 2.1};     // mm
        const double floorAcc[] = {2.4, 2.4, 1.6};  // m/s2 at the anchors
        Forms disp, acc;
        const char* axis[] = {"X", "Y", "Z"};
        for (int c = 0; c < 3; ++c) {
            disp.add(std::string("SSE ") + axis[c], sample(nodes, [&](std::size_t n) {
                         Vec u{};
                         u[c] = peak[c] * std::fabs(modal(nodes, n, 1));
                         return u;
                     }));
            acc.add(std::string("SSE ") + axis[c] + ", m/s2", sample(nodes, [&](std::size_t n) {
                        Vec a{};
                        a[c] = nodes.steel(n) ? floorAcc[c] : floorAcc[c] * (1 + 1.8 * std::fabs(modal(nodes, n, 1)));
                        return a;
                    }));
        }
        out.emplace_back("DSPL", disp.displacements(items));
        out.emplace_back("ACCE", acc.accelerations(items));

        StressTableData occ = stressTable(l, "Occasional (W+P+SSE)", kOccasionalAllowable, [&](std::size_t n) {
            return sustained(n) + 45.0 * std::fabs(modal(nodes, n, 1));
        });
        // The vent's small pipe swings at the tee: above its allowable.
        pipeEndingAt(l, occ, "300") = {kVentSeismicStress, 180.0f, 195.0f, kOccasionalAllowable};
        addTees(occ, {131, 0, 0, kOccasionalAllowable}, {158, 0, 0, kOccasionalAllowable});
        out.emplace_back("STRS", strsBody(occ));
        StressTableData sam = stressTable(l, "Seismic anchor movement", kExpansionAllowable,
                                          [&](std::size_t n) { return 0.3 * expansion(n); });
        addTees(sam, {60, 0, 0, kExpansionAllowable}, {44, 0, 0, kExpansionAllowable});
        out.emplace_back("STRS", strsBody(sam));

        out.emplace_back("FREQ", modes.vectors(items));
    }

    // --- 3 Water hammer
    out.emplace_back(loadCaseTag(3), ByteWriter());
    {
        // The pressure wave runs from the tank to the pump and dies away.
        Forms frames;
        std::vector<Vec> envelope(nodes.count());
        for (int k = 0; k < 24; ++k) {
            const double time = k * 0.025;
            frames.add(format("t = %.3f s", time), sample(nodes, [&](std::size_t n) {
                           const double wave = 3.0 * std::exp(-time / 0.25) * std::sin(2 * kPi * (time / 0.2 - (1 - nodes.t(n))));
                           Vec u{0.6 * wave * modal(nodes, n, 1), wave * modal(nodes, n, 1), 0.2 * wave * modal(nodes, n, 2)};
                           for (int c = 0; c < 3; ++c)
                               envelope[n][c] = std::max(envelope[n][c], std::fabs(u[c]));
                           return u;
                       }));
        }
        out.emplace_back("THA", frames.vectors(items));
        Forms env;
        env.add("Water hammer envelope", envelope);
        out.emplace_back("DSPL", env.displacements(items));
        StressTableData hammer = stressTable(l, "Occasional (W+P+water hammer)", kOccasionalAllowable,
                                             [&](std::size_t n) { return sustained(n) + 30.0 * std::fabs(modal(nodes, n, 1)); });
        addTees(hammer, {118, 0, 0, kOccasionalAllowable}, {99, 0, 0, kOccasionalAllowable});
        out.emplace_back("STRS", strsBody(hammer));
    }

    // --- 4 Pipe break
    out.emplace_back(loadCaseTag(4), ByteWriter());
    {
        out.emplace_back("HELB", helbBody({{node1("10"), 2, 1}, {node1("190"), 2, 2}},
                                          {"Circumferential break, pump nozzle", "Circumferential break, tank nozzle"},
                                          "Circumferential breaks"));
        out.emplace_back("HELB", helbBody({{node1("80"), 1, 1}, {node1("300"), 3, 2}},
                                          {"Longitudinal crack, drain tee", "Leak at the vent connection"},
                                          "Cracks and leaks"));
        Forms jet;
        jet.add("Jet thrust at the pump nozzle", sample(nodes, [&](std::size_t n) {
                    return Vec{0, 0, nodes.steel(n) ? 0.0 : -8.0 * std::sin(kPi * nodes.t(n)) * (1 - nodes.t(n))};
                }));
        out.emplace_back("DSPL", jet.displacements(items));
    }
    return out;
}

} // namespace tvw
