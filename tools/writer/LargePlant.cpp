/*
 * Builds a seeded random piping plant and the results file that goes with it. Generator fills the
 * fixed tables, then walks each branch element by element, taking every choice from one Mersenne
 * Twister stream and collecting tee places and support places as it goes. The finished layout
 * moves into a PlantBuilder, whose write() produces the file. Supports come next, because they
 * need the builder's node and direction indices, and load-case results come last. All draws share
 * one stream, so changing the order of any call changes every later byte.
 */
#include "tools/writer/LargePlant.h"

#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"
#include "tools/writer/LargePlantSupports.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <utility>

namespace tvw {
namespace {

struct PipeSize {
    const char* name;
    float outsideDiameter;
    float wallThickness;
};

// Largest first: branches only ever step down in size.
const PipeSize kSizes[] = {
    {"DN400 406.4x8.8", 406.4f, 8.8f}, {"DN300 323.9x7.1", 323.9f, 7.1f}, {"DN250 273.0x6.3", 273.0f, 6.3f},
    {"DN200 219.1x6.3", 219.1f, 6.3f}, {"DN150 168.3x4.5", 168.3f, 4.5f}, {"DN100 114.3x3.6", 114.3f, 3.6f},
    {"DN80 88.9x3.2", 88.9f, 3.2f},    {"DN50 60.3x2.9", 60.3f, 2.9f},
};
constexpr int kSizeCount = static_cast<int>(sizeof kSizes / sizeof kSizes[0]);

const char kCarbonSteel[] = "P265GH";
const char kStainless[] = "X6CrNiMoTi17-12-2";
const char kGroup[] = "PIPING";

const Triple kUp{0, 0, 1};

Triple along(const Triple& p, const Triple& d, double t) { return {p.x + d.x * t, p.y + d.y * t, p.z + d.z * t}; }

bool isVertical(const Triple& d) { return d.z != 0; }

// std::mt19937 gives the same sequence everywhere; the mapping to ranges is our
// own so that the plant does not depend on the library's distributions.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // Takes the engine's 32-bit value modulo n, which gives 0 to n - 1, so n must be above zero.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    // Dividing by 2^32 maps the value into [0, 1), so the result lies in [lo, hi): an engine value
    // of 2^31 with lo 30 and hi 600 gives 315.
    double uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(engine_()) / 4294967296.0); }

private:
    std::mt19937 engine_;
};

// The end of a pipe inside a branch: where a side branch may leave at a tee.
struct TeePlace {
    std::string label;
    Triple at;
    Triple direction;
    // Index into kSizes of the pipe that ends here.
    int size = 0;
};

// A pipe end that may carry a support, with the pipe's direction.
struct SupportPlace {
    std::string label;
    Triple direction;
    // True for a branch's last pipe and for a start that is not at a tee; these places become
    // anchors.
    bool branchEnd = false;
};

class Generator {
public:
    explicit Generator(const LargePlantOptions& o) : o_(o), random_(o.seed) {}

    ResultsFileWriter run(LargePlantSummary& s)
    {
        // s.tees is read before p moves into the builder; node and entry counts come from the
        // builder, and the byte count is taken only after every section is written.
        PlantLayout p = plantTables();
        layOutBranches(p, s);
        s.tees = static_cast<std::int32_t>(p.tees.size());
        const PlantBuilder builder(std::move(p));
        s.nodes = static_cast<std::int32_t>(builder.labels().size());
        s.entries = static_cast<std::int32_t>(builder.entries().size());

        ResultsFileWriter w = builder.write();
        writeSupports(w, builder, s);
        writeResults(w, s);
        s.bytes = static_cast<std::int64_t>(w.bytes().size());
        return w;
    }

private:
    PlantLayout plantTables() const
    {
        PlantLayout p;
        p.systems = {"HEADER", "UNIT-A", "UNIT-B", "UNIT-C"};
        p.materials = {kCarbonSteel, kStainless};
        // Each size gets a section named after it, in carbon steel except the last one, DN50,
        // which is stainless.
        for (int i = 0; i < kSizeCount; ++i)
            p.sections.push_back({kSizes[i].name, kSizes[i].outsideDiameter, kSizes[i].wallThickness,
                                  i == kSizeCount - 1 ? kStainless : kCarbonSteel, false});
        p.modes = {"Operating", "Sustained"};
        p.loadGroups = {kGroup};
        return p;
    }

    std::string newLabel() { return std::to_string(10 * ++labelCount_); }

    // A bend's outgoing direction: square to the incoming one, now and then up
    // or down a level, back to the horizontal after a vertical run.
    Triple turn(const Triple& d, double z)
    {
        // From a vertical run, one of four flat directions is picked. From a flat run, 20 draws in
        // 100 go vertical, up below z = 8000 and down at or above it. Otherwise the run turns to
        // the other horizontal axis with a random sign, e.g. from (1, 0, 0) to (0, 1, 0) or (0,
        // -1, 0).
        if (isVertical(d)) {
            static const Triple kFlat[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
            return kFlat[random_.below(4)];
        }
        if (random_.below(100) < 20)
            return z < 8000 ? kUp : Triple{0, 0, -1};
        double sign = random_.below(2) ? 1 : -1;
        return d.x != 0 ? Triple{0, sign, 0} : Triple{sign, 0, 0};
    }

    // Side branches leave square to their header, mostly flat, sometimes upwards.
    Triple sideDirection(const Triple& d)
    {
        // A vertical header sends the branch along +x or -x; a flat one sends it up on 3 draws in
        // 10, else along the other horizontal axis with a random sign.
        if (isVertical(d))
            return {random_.below(2) ? 1.0 : -1.0, 0, 0};
        if (random_.below(10) < 3)
            return kUp;
        double sign = random_.below(2) ? 1 : -1;
        return d.x != 0 ? Triple{0, sign, 0} : Triple{sign, 0, 0};
    }

    // Tracks the running end point and the current size. The draw r picks the kind: below 27 a
    // bend, 27 to 30 a reducer while a smaller size exists, up to 40 a valve (at DN50 the reducer
    // draws become valves too), 41 to 44 an expansion joint, 45 to 49 a rigid element, 50 and
    // above a pipe.
    void walk(PlantBranch& b, int count, Triple dir, int size, std::vector<TeePlace>& places,
              LargePlantSummary& s)
    {
        Triple at = b.start;
        bool first = true;  // no bend straight out of a start or a tee
        for (int i = 0; i < count; ++i) {
            const PipeSize& z = kSizes[size];
            const bool last = i == count - 1;
            // The last element draws 99, so every branch ends in a pipe; the first draws 27 to 99,
            // so it is never a bend.
            std::uint32_t r = last ? 99 : first ? 27 + random_.below(73) : random_.below(100);
            first = false;
            PlantElement e;
            double length = 0;
            bool pipe = false;
            if (r < 27) {
                Triple out = turn(dir, at.z);
                const double radius = 1.5 * z.outsideDiameter;
                // About one bend in ten is mitred and passes 1 and 3 where plain bends pass 0 and
                // 0.
                const bool mitred = random_.below(10) == 0;
                e = plantBend(newLabel(), dir, out, radius, z.name, mitred ? 1 : 0, mitred ? 3 : 0);
                // The same tangent length the builder uses for a square bend.
                const double t = std::tan(std::acos(0.0) / 2) * radius;
                // acos(0) is pi/2, so t is tan(pi/4) times the radius, which is the radius itself.
                // A DN400 bend of radius 609.6 moves the end 609.6 along the old direction, then
                // 609.6 along the new one.
                at = along(along(at, dir, t), out, t);
                dir = out;
                ++s.bends;
            } else if (r < 31 && size + 1 < kSizeCount) {
                // E.g. DN400: 0.8 x 406.4 + 80 = 405.12, rounded to 405. The size then steps down,
                // so later elements use the smaller section.
                length = std::round(0.8 * z.outsideDiameter + 80);
                e = plantReducer(newLabel(), dir, length, z.name, kSizes[size + 1].name);
                ++size;
                ++s.reducers;
            } else if (r < 41) {
                length = std::round(1.2 * z.outsideDiameter + 100);
                e = plantValve(newLabel(), dir, length, z.name, "V-" + std::to_string(s.valves + 1));
                e.flangeEnds = static_cast<std::int32_t>(random_.below(3));
                if (random_.below(2))
                    e.actuator = {0, 0, 1};
                ++s.valves;
            } else if (r < 45) {
                length = std::round(350 + z.outsideDiameter);
                e = plantExpansionJoint(newLabel(), dir, length, z.name, "EJ-" + std::to_string(s.expansionJoints + 1));
                ++s.expansionJoints;
            } else if (r < 50) {
                length = std::round(120 + 0.5 * z.outsideDiameter);
                e = plantRigid(newLabel(), dir, length, z.name, s.rigids % 2);
                ++s.rigids;
            } else {
                // uniform gives 30 up to just below 600, so pipe lengths run from 300 to 6000 in
                // steps of 10.
                length = 10 * std::round(random_.uniform(30, 600));
                e = plantPipe(newLabel(), dir, length, z.name);
                pipe = true;
                ++s.pipes;
            }
            e.loadGroup = kGroup;
            // A bend has already moved the end point to its far tangent point; every other element
            // moves it by its length.
            if (e.kind != PlantElementKind::Bend)
                at = along(at, dir, length);
            if (pipe) {
                // A branch's last pipe is not a tee place, but it is still a support place, marked
                // as a branch end.
                if (!last)
                    places.push_back({e.node, at, dir, size});
                supports_.push_back({e.node, dir, last});
            }
            b.elements.push_back(std::move(e));
        }
    }

    // Branch b looks only at the places of branches 0 to b - 1, which are complete by then. Branch
    // 0 is in system 0, and later branches cycle through systems 1 to 3.
    void layOutBranches(PlantLayout& p, LargePlantSummary& s)
    {
        const int branches = o_.branches;
        std::vector<std::vector<TeePlace>> places(static_cast<std::size_t>(branches));
        for (int b = 0; b < branches; ++b) {
            PlantBranch branch;
            branch.system = b == 0 ? 0 : 1 + (b - 1) % 3;
            Triple dir{1, 0, 0};
            int size = 0;
            // A side branch leaves an earlier one at a pipe end not yet taken; the
            // header, and a branch that finds no free pipe end, start on their own.
            const TeePlace* tee = nullptr;
            TeePlace taken;
            if (b > 0) {
                // The scan starts at a random earlier branch and steps downward with wrap-around:
                // with b = 5 and first = 2 it visits 2, 1, 0, 4, 3.
                auto first = static_cast<int>(random_.below(static_cast<std::uint32_t>(b)));
                for (int k = 0; k < b && !tee; ++k) {
                    auto& list = places[static_cast<std::size_t>((first + b - k) % b)];
                    if (list.empty())
                        continue;
                    std::size_t i = random_.below(static_cast<std::uint32_t>(list.size()));
                    // The place is moved into taken before it is removed, so tee stays valid.
                    // Removal swaps in the last place and pops, which does not keep the list's
                    // order.
                    taken = std::move(list[i]);
                    if (i + 1 != list.size())
                        list[i] = std::move(list.back());
                    list.pop_back();
                    tee = &taken;
                }
            }
            if (tee) {
                branch.startNode = tee->label;
                branch.start = tee->at;
                dir = sideDirection(tee->direction);
                // The branch keeps the tee's size or steps one smaller. E.g. a tee at DN80 (index
                // 6) plus 1 gives 7, which resets to index 2, 3 or 4.
                size = tee->size + static_cast<int>(random_.below(2));
                // Deep in the tree the small lines would run out of sizes to step
                // down to; such a branch stands for the header of another unit.
                if (size >= kSizeCount - 1)
                    size = 2 + static_cast<int>(random_.below(3));
                p.tees.push_back(tee->label);
            } else {
                branch.startNode = newLabel();
                branch.start = {0, 5000.0 * b, 0};
                supports_.push_back({branch.startNode, dir, true});
            }
            // Elements are split evenly, and the first elements % branches branches get one more:
            // 2005 over 20 gives five branches of 101 and fifteen of 100.
            int count = o_.elements / branches + (b < o_.elements % branches ? 1 : 0);
            walk(branch, count, dir, size, places[static_cast<std::size_t>(b)], s);
            p.branches.push_back(std::move(branch));
        }
    }

    void writeSupports(ResultsFileWriter& w, const PlantBuilder& builder, LargePlantSummary& s) const
    {
        std::vector<SupportSpot> spots;
        spots.reserve(supports_.size());
        // Nodes are passed 0-based, one less than nodeIndex; direction indices are passed as
        // returned.
        for (const SupportPlace& place : supports_)
            spots.push_back({builder.nodeIndex(place.label) - 1, builder.directionIndex(place.direction),
                             place.branchEnd});
        writeLargePlantSupports(w, spots, builder.directionIndex(kUp), s);
    }

    static std::string caseName(int lc)
    {
        static const char* const kNames[] = {"Sustained", "Operating", "Expansion", "Occasional", "Hydrotest"};
        // lc 1 to 5 take the fixed names, e.g. 3 is Expansion; from 6 on the name is Case 6 and so
        // on. lc must be at least 1.
        return lc <= 5 ? kNames[lc - 1] : "Case " + std::to_string(lc);
    }

    // Smooth made-up movements along the node numbering; form f and load case lc
    // each get their own shape and size.
    std::vector<float> movements(int lc, int values, std::int32_t items) const
    {
        // Values are stored form by form, then node by node, with 6 values per node, or else 3.
        // Amplitude 2 + 3f + lc gives 3 for form 0 of case 1, and the phase grows by only 0.0007
        // per node.
        std::vector<float> v;
        v.reserve(static_cast<std::size_t>(o_.formsPerKind) * static_cast<std::size_t>(items) *
                  static_cast<std::size_t>(values));
        for (int f = 0; f < o_.formsPerKind; ++f) {
            const double amplitude = 2.0 + 3.0 * f + lc;
            for (std::int32_t n = 0; n < items; ++n) {
                const double a = 0.0007 * n + 0.9 * f + 0.3 * lc;
                v.push_back(static_cast<float>(amplitude * std::sin(a)));
                v.push_back(static_cast<float>(amplitude * std::cos(1.3 * a)));
                v.push_back(static_cast<float>(-0.5 * amplitude * (1 + std::sin(0.5 * a))));
                if (values == 6) {
                    v.push_back(static_cast<float>(1e-3 * std::sin(2 * a)));
                    v.push_back(static_cast<float>(1e-3 * std::cos(3 * a)));
                    v.push_back(static_cast<float>(5e-4 * std::sin(a)));
                }
            }
        }
        return v;
    }

    results::DisplacementForms forms(int lc, int values, std::int32_t items, const char* prefix) const
    {
        results::DisplacementForms d;
        d.itemCount = items;
        for (int f = 0; f < o_.formsPerKind; ++f) {
            d.namePieces.push_back(f);
            d.names.push_back(std::string(prefix) + " " + std::to_string(f + 1));
        }
        d.values = movements(lc, values, items);
        return d;
    }

    std::vector<results::StressValues> stresses(std::int32_t count, float allowable)
    {
        std::vector<results::StressValues> v(static_cast<std::size_t>(count));
        for (auto& r : v) {
            // About one record in five hundred is over its allowable stress.
            float ratio = random_.below(500) == 0 ? 1.05f : static_cast<float>(random_.uniform(0.1, 0.95));
            // The ratio times the allowable, 0.8 and 0.6 of that, then the allowable itself:
            // allowable 137 with ratio 0.5 gives 68.5, 54.8, 41.1, 137.
            r = {ratio * allowable, 0.8f * ratio * allowable, 0.6f * ratio * allowable, allowable};
        }
        return v;
    }

    void writeResults(ResultsFileWriter& w, const LargePlantSummary& s)
    {
        // With no load cases, neither RESL nor any per-case section is written.
        if (o_.loadCases == 0)
            return;
        std::vector<results::LoadCaseEntry> cases;
        for (int lc = 1; lc <= o_.loadCases; ++lc)
            cases.push_back({caseName(lc), 0});
        w.section("RESL", results::reslBody(cases));
        const std::int32_t items = s.nodes;
        for (int lc = 1; lc <= o_.loadCases; ++lc) {
            results::beginLoadCase(w, lc);
            if (o_.results & LargePlantDisplacements)
                w.section("DSPL", results::dsplBody(forms(lc, 6, items, "Displacements")));
            if (o_.results & LargePlantAccelerations)
                w.section("ACCE", results::acceBody(forms(lc, 3, items, "Accelerations")));
            if (o_.results & LargePlantStresses)
                for (int t = 0; t < o_.stressTables; ++t) {
                    results::StressTableData table;
                    // Table t has allowable 137 + 10t, e.g. 147 for the second; each table holds
                    // one record per pipe, bend, reducer and tee.
                    const float allowable = 137.0f + 10.0f * t;
                    table.pipes = stresses(s.pipes, allowable);
                    table.bends = stresses(s.bends, allowable);
                    table.reducers = stresses(s.reducers, allowable);
                    table.tees = stresses(s.tees, allowable);
                    table.title = caseName(lc) + " table " + std::to_string(t + 1);
                    w.section("STRS", results::strsBody(table));
                }
            if (o_.results & LargePlantEigen) {
                std::vector<std::string> names;
                // Names come out as Mode 1 1.500000 Hz, Mode 2 2.250000 Hz and so on, because
                // to_string prints six decimals.
                for (int f = 0; f < o_.formsPerKind; ++f)
                    names.push_back("Mode " + std::to_string(f + 1) + " " + std::to_string(1.5 + 0.75 * f) + " Hz");
                w.section("FREQ", results::vectorFormsBody(o_.formsPerKind, items, movements(lc, 3, items), names));
            }
        }
    }

    const LargePlantOptions o_;
    Random random_;
    std::int32_t labelCount_ = 0;
    // Filled during layout in walk order, and turned into indices only once the builder exists.
    std::vector<SupportPlace> supports_;
};

} // namespace

// Rejects fewer than one branch, fewer elements than branches, load cases outside 0 to 999999, and
// negative form or table counts. The summary is copied out only when a pointer is given.
ResultsFileWriter largePlant(const LargePlantOptions& options, LargePlantSummary* summary)
{
    if (options.branches < 1 || options.elements < options.branches)
        throw std::invalid_argument("a plant needs at least one branch and one element per branch");
    if (options.loadCases < 0 || options.loadCases > 999999)
        throw std::invalid_argument("load cases must be between 0 and 999999");
    if (options.formsPerKind < 0 || options.stressTables < 0)
        throw std::invalid_argument("forms and stress tables cannot be negative");
    LargePlantSummary s;
    ResultsFileWriter w = Generator(options).run(s);
    if (summary)
        *summary = s;
    return w;
}

bool saveLargePlant(const std::string& path, const LargePlantOptions& options, LargePlantSummary* summary)
{
    return largePlant(options, summary).save(path);
}

} // namespace tvw
