/*
 * Turns the support and load tables into support objects tied to model elements. createSupports
 * runs one SupportFactory, whose Run walks the tables in a fixed order; each step makes one
 * support per record and hands it to Place, which finds the element through attachToNode, fills in
 * label, position, direction, size and name, and appends the support to the output. Seismic then
 * tags the entry just appended with its results block, record number and seismic value, so it is
 * only called right after a Place that returned non-null. lastAttachment keeps the most recent
 * successful attachment for steps that adjust the support afterwards. Records whose node or DIRV
 * vector cannot be resolved produce no entry.
 */
#include "model/SupportAttachment.h"

#include "geometry/supports/SupportRecords.h"
#include "geometry/supports/Supports.h"
#include "model/Plant.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// attachmentSize treats a radius below this threshold as zero.
constexpr float kZero = 1.1920929e-7f;

SVec3 toSVec(const Vec3& v) { return {v.x, v.y, v.z}; }

// Column k of a table, or the fallback when the column is shorter than the
// record count claims.
template <class T> T column(const std::vector<T>& v, std::int32_t k, T fallback = T{})
{
    // Node columns pass -1 as the fallback, so a short node column gives a node that attachToNode
    // rejects and the record is dropped.
    return k >= 0 && static_cast<std::size_t>(k) < v.size() ? v[static_cast<std::size_t>(k)] : fallback;
}

SVec3 triple(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

// One factory serves one Run: the references stay bound to the plant and tables, and the queued
// supports are moved out at the end.
class SupportFactory {
public:
    SupportFactory(const Plant& m, const BinFileTables& tables)
        : model(m), g(tables.geometry), s(tables.supports)
    {
    }

    std::vector<PendingSupport> Run()
    {
        // The call order fixes the order of the output; each step calls Seismic only after its own
        // Place, because Seismic writes to out.back().
        Movements();
        Weights();
        Forces();
        Anchors();
        Welds();
        Springs();
        RodHangers();
        Struts();
        Dampers();
        Snubbers();
        Gaps();
        MassForces();
        Restraints();
        // The queue is moved out of the factory; createSupports builds a fresh temporary factory
        // for each call.
        return std::move(out);
    }

private:
    // A DIRV vector by 0-based index; nothing outside the table.
    std::optional<SVec3> Dirv(int index) const
    {
        // A missing direction column falls back to -1 and lands here, so struts, snubbers, gaps,
        // mass forces and the DIRV restraints of such a record get no vector.
        if (index < 0 || static_cast<std::size_t>(index) >= g.directions.size())
            return std::nullopt;
        const GeoVec3& v = g.directions[static_cast<std::size_t>(index)];
        // Each component is cast to float for the support vector.
        return SVec3{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
    }

    // Fills the common data of a support on node `node` and queues it; a
    // support that cannot be attached is dropped.
    SupportBase* Place(std::unique_ptr<SupportBase> support, std::int32_t node, const SupportNameText* names,
                       std::int32_t namePos)
    {
        // A maker that returned nothing (makeRestraint for an unknown DIRV vector, for example)
        // leaves the queue unchanged and returns null, so the caller skips Seismic.
        if (!support)
            return nullptr;
        const std::optional<SupportAttachment> a = attachToNode(model, g, node);
        if (!a)
            return nullptr;
        support->SetLabel(a->at->WideLabel(), 8);
        support->SetPosition(toSVec(a->at->Start()));
        // The direction and size come from the source element, which is the element before a
        // branch-end point, while the position and label come from the element found for the node.
        support->SetDirection(toSVec(a->source->Direction()));
        support->SetSize(attachmentSize(*a));
        // The rigid mark is set only for a rigid source element without a tube body.
        support->SetRigidMark(a->source->Type() == kRigid && !a->source->HasTubeBody());
        // Weights and forces pass no name table and keep no name.
        if (names)
            support->SetName(names->nameAt(namePos));
        PendingSupport p;
        // The narrow label is what Weights passes to LargestMeasureAt to find the elements at the
        // same node.
        p.label = a->at->NarrowLabel();
        p.support = std::move(support);
        out.push_back(std::move(p));
        // Updated only on success, so Anchors can read it right after a non-null Place.
        lastAttachment = *a;
        // The pointer stays valid when later supports are queued, because growing the vector moves
        // the unique_ptr and not the support it owns.
        return out.back().support.get();
    }

    // The results block and the seismic value of the kinds that have both.
    void Seismic(SupportResultKind kind, std::int32_t record, std::int32_t value)
    {
        // Precondition: the last queued support belongs to this record.
        PendingSupport& p = out.back();
        p.resultKind = kind;
        p.record = record;
        p.seismicKind = true;
        p.support->SetSeismicValue(value);
    }

    void Movements()
    {
        const auto& t = s.tout;
        for (std::int32_t k = 0; k < t.count; ++k)
            if (column(t.type, k) == 1)
                Place(std::make_unique<MovementIndicatorSpt>(), column(t.node, k, -1), &t.names, column(t.namePos, k, -1));
    }

    void Weights()
    {
        const auto& t = s.weights;
        for (std::int32_t k = 0; k < t.count; ++k) {
            auto w = std::make_unique<ForceSpt>();
            w->SetValues(triple(column(t.values, k)));
            const std::int32_t node = column(t.node, k, -1);
            // The size from attachmentSize is replaced by the largest size measure at the node;
            // out.back() is the weight that was just placed.
            if (SupportBase* placed = Place(std::move(w), node, nullptr, -1))
                placed->SetSize(LargestMeasureAt(out.back().label));
        }
    }

    // The largest size measure of the elements at a node, and of the element
    // before each branch-end point there.
    float LargestMeasureAt(const std::string& label) const
    {
        // Stays 0 when the label lookup yields nothing.
        float largest = 0.0f;
        if (const auto list = model.ElementsWithLabel(label)) {
            for (std::int32_t i : list) {
                const Element* e = model.GetElement(i);
                largest = std::max(largest, e->GetSizeMeasure());
                // A branch-end point also offers the element before it; for example, a branch-end
                // point of measure 0.1 after a pipe of measure 0.2 gives 0.2. Index 0 has no
                // element before it.
                if (e->Type() == kBranchEnd && i > 0)
                    largest = std::max(largest, model.GetElement(i - 1)->GetSizeMeasure());
            }
        }
        return largest;
    }

    void Forces()
    {
        const auto& t = s.forces;
        for (std::int32_t k = 0; k < t.count; ++k) {
            auto f = std::make_unique<ForceBINSpt>();
            f->SetValues(triple(column(t.values, k)));
            // Forces get neither a name nor a results block.
            Place(std::move(f), column(t.node, k, -1), nullptr, -1);
        }
    }

    void Anchors()
    {
        const auto& t = s.anchors;
        for (std::int32_t k = 0; k < t.count; ++k) {
            SupportBase* a = Place(makeAnchorSupport(column(t.supportAsAnchor, k)), column(t.node, k, -1), &t.names,
                                   column(t.namePos, k, -1));
            if (!a)
                continue;
            // An anchor at the end of a bend follows the direction the bend leaves in.
            const Element* src = lastAttachment.source;
            // viaPrevious means the node's element was a branch-end point and the source is the
            // element before it.
            if (lastAttachment.viaPrevious && src->Type() == kBend) {
                // With no end direction the support keeps the direction Place took from the bend.
                if (const float* d = src->GetEndDirection())
                    a->SetDirection({d[0], d[1], d[2]});
            }
            // Reached only for placed anchors, because of the continue above.
            Seismic(SupportResultKind::ANCH, k, column(t.seismic, k));
        }
    }

    void Welds()
    {
        const auto& t = s.welds;
        for (std::int32_t k = 0; k < t.count; ++k)
            Place(std::make_unique<WeldSpt>(), column(t.node, k, -1), &t.names, column(t.namePos, k, -1));
    }

    void Springs()
    {
        const auto& t = s.springs;
        for (std::int32_t k = 0; k < t.count; ++k) {
            const auto data = column(t.springData, k);
            // The maker gets the record's countSide value and the second entry of its spring data.
            if (Place(makeSpringSupport(column(t.countSide, k), data[1]), column(t.node, k, -1), &t.names,
                      column(t.namePos, k, -1)))
                Seismic(SupportResultKind::SPRH, k, column(t.seismic, k));
        }
    }

    void RodHangers()
    {
        const auto& t = s.rodHangers;
        for (std::int32_t k = 0; k < t.count; ++k)
            if (Place(makeRodHanger(column(t.rodCount, k)), column(t.node, k, -1), &t.names, column(t.namePos, k, -1)))
                Seismic(SupportResultKind::RODH, k, column(t.seismic, k));
    }

    void Struts()
    {
        const auto& t = s.struts;
        for (std::int32_t k = 0; k < t.count; ++k) {
            const std::optional<SVec3> d = Dirv(column(t.direction, k, -1));
            // The record is skipped before a support is made, so nothing is queued for it.
            if (!d)
                continue;  // a strut without its own axis is left out
            auto strut = std::make_unique<StrtSpt>();
            // The DIRV vector becomes the strut's own vector; its direction is still the pipe's,
            // set by Place.
            strut->SetStrutVector(*d);
            strut->SetValues(triple(column(t.values, k)));
            if (Place(std::move(strut), column(t.node, k, -1), &t.names, column(t.namePos, k, -1)))
                Seismic(SupportResultKind::STRT, k, column(t.seismic, k));
        }
    }

    void Dampers()
    {
        const auto& t = s.dampers;
        for (std::int32_t k = 0; k < t.count; ++k) {
            if (!Place(std::make_unique<DamperSpt>(), column(t.node, k, -1), &t.names, column(t.namePos, k, -1)))
                continue;
            // Every placed damper gets its results block and record number; the seismic flag and
            // value are cleared afterwards when the switch is not 1.
            Seismic(SupportResultKind::DAMP, k, column(t.seismic, k));
            // Only a damper whose switch is 1 has a seismic value.
            if (column(t.seismicSwitch, k) != 1) {
                out.back().seismicKind = false;
                out.back().support->SetSeismicValue(0);
            }
        }
    }

    void Snubbers()
    {
        const auto& t = s.snubbers;
        for (std::int32_t k = 0; k < t.count; ++k) {
            const std::optional<SVec3> d = Dirv(column(t.direction, k, -1));
            if (!d)
                continue;
            auto snubber = std::make_unique<SnubberSpt>();
            // The snubber points against its DIRV vector.
            snubber->SetKindVector(-d->x, -d->y, -d->z);
            snubber->SetValues(triple(column(t.values, k)));
            if (Place(std::move(snubber), column(t.node, k, -1), &t.names, column(t.namePos, k, -1)))
                Seismic(SupportResultKind::SNUB, k, column(t.seismic, k));
        }
    }

    void Gaps()
    {
        const auto& t = s.gaps;
        for (std::int32_t k = 0; k < t.count; ++k) {
            const std::optional<SVec3> d = Dirv(column(t.direction, k, -1));
            if (!d)
                continue;
            auto gap = std::make_unique<GapSpt>();
            // Unlike the snubber, the gap takes the DIRV vector unchanged.
            gap->SetKindVector(d->x, d->y, d->z);
            if (Place(std::move(gap), column(t.node, k, -1), &t.names, column(t.namePos, k, -1)))
                Seismic(SupportResultKind::DGAP, k, column(t.seismic, k));
        }
    }

    void MassForces()
    {
        const auto& t = s.massForces;
        for (std::int32_t k = 0; k < t.count; ++k) {
            const std::optional<SVec3> d = Dirv(column(t.direction, k, -1));
            if (!d)
                continue;
            // The arrow of this force follows its own DIRV vector, not the pipe.
            if (SupportBase* m = Place(std::make_unique<MassSpt>(), column(t.node, k, -1), &t.names,
                                       column(t.namePos, k, -1)))
                m->SetDirection(*d);
        }
    }

    void Restraints()
    {
        const auto& t = s.restraints;
        // The lookup captures this and is used only inside this loop, while the factory exists.
        const DirectionLookup dirv = [this](int index) { return Dirv(index); };
        for (std::int32_t k = 0; k < t.count; ++k) {
            // Fields missing from a short column are value-initialised by column's default
            // fallback.
            RestraintRecord r;
            r.type = column(t.type, k);
            r.direction = column(t.direction, k);
            r.sense = column(t.sense, k);
            // Nothing comes back when the record names a DIRV vector that does not exist.
            if (Place(makeRestraint(r, dirv), column(t.node, k, -1), &t.names, column(t.namePos, k, -1)))
                Seismic(SupportResultKind::RSTR, k, column(t.seismic, k));
        }
    }

    const Plant& model;
    const GeometryTables& g;
    const SupportTables& s;
    std::vector<PendingSupport> out;
    SupportAttachment lastAttachment;
};

} // namespace

std::optional<SupportAttachment> attachToNode(const Plant& model, const GeometryTables& g, std::int32_t node)
{
    // A node outside 0..labelCount-1 has no label and gives nothing.
    if (node < 0 || node >= g.labelCount)
        return std::nullopt;
    const std::int32_t i = model.FindElementByLabel(g.nodeLabel(node));
    const Element* at = model.GetElement(i);
    if (!at)
        return std::nullopt;
    SupportAttachment a;
    a.element = i;
    a.at = at;
    // The source defaults to the found element itself.
    a.source = at;
    // At index 0 a branch-end point has no element before it and stays its own source.
    if (at->Type() == kBranchEnd && i > 0) {
        a.source = model.GetElement(i - 1);
        a.viaPrevious = true;
    }
    return a;
}

float attachmentSize(const SupportAttachment& a)
{
    const Element* e = a.source;
    const bool reducer = e->Type() == kReducer || e->Type() == kJacketReducer;
    // A reducer reached through a branch-end point gives its end radius; for example, a reducer
    // with radii 0.15 and 0.1 gives 0.1, and gives 0.15 when found directly.
    float size = a.viaPrevious && reducer ? e->GetEndRadius() : e->GetRadius();
    if (size < kZero)
        size = std::max(e->GetRadius(), e->GetEndRadius());
    return size;
}

std::vector<PendingSupport> createSupports(const Plant& model, const BinFileTables& t)
{
    // The temporary factory's references into model and t live only for this call.
    return SupportFactory(model, t).Run();
}

} // namespace tv
