// The element pictures that the drawing pass gathers into batches: the line
// model's segments and the solid model's triangles of the plain tubes. Each
// gives what the element-by-element drawing gives for the same element.

#include "geometry/elements/BeamElement.h"
#include "geometry/elements/BendElement.h"
#include "geometry/elements/ElementSettings.h"
#include "geometry/elements/LineBatch.h"
#include "geometry/elements/MeshBatch.h"
#include "geometry/elements/ScreenProjection.h"
#include "geometry/elements/ValveElement.h"

#include <algorithm>
#include <cmath>
#include <vector>

using tv::Vec3;

namespace {

// An exact comparison, so only a first colour of exactly 0.6 grey counts.
bool IsGrey(const tv::Rgb& c) { return c.r == 0.6f && c.g == 0.6f && c.b == 0.6f; }

} // namespace

void Element::AppendCentreLine(tv::LineBatch& batch, float tolerance) const
{
    if (!shown || type == tv::kBranchEnd)
        return;
    // The first mesh colour, so the line matches the colour the solid picture starts with.
    const tv::Rgb c = FirstColour();
    if (IsBend()) {
        // This overload makes the mesh itself to find the ring centres.
        const std::vector<Vec3> centres = static_cast<const BendElement*>(this)->RingCentres();
        batch.Strip(1.0f, centres.data(), centres.size(), c, tolerance);
    } else {
        batch.Segment(1.0f, start, EndPoint(), c);
    }
}

bool Element::AppendLine(tv::LineBatch& batch, const tv::Rgb& colour, const tv::ElementDrawSettings& draw,
                         bool teeMarks, float tolerance,
                         const tv::ScreenProjection* view, const tv::ElementMesh* madeMesh) const
{
    // A hidden element or branch-end point counts as handled, with nothing added, so the caller
    // draws nothing for it.
    if (!shown || type == tv::kBranchEnd)
        return true;
    const bool beamLine = type == tv::kBeam && !HasTubeBody();
    const bool plainTube = type == tv::kPipe || type == tv::kJacketPipe || (type == tv::kBeam && !beamLine);
    const bool bend = IsBend() && !IsIntersectionShown();
    const bool silhouette = type == tv::kReducer || type == tv::kJacketReducer || type == tv::kValve ||
                            type == tv::kExpansionJoint || type == tv::kJacketExpansionJoint ||
                            type == tv::kColdSpring;
    // Kinds that take neither path are left to the line drawing; the silhouette kinds qualify only
    // when a view is given.
    if (!beamLine && !plainTube && !bend && !(silhouette && view))
        return false;

    // A valve's actuator ball at least a pixel across is drawn as a sphere, by DrawLine.
    const auto* valve = type == tv::kValve ? static_cast<const ValveElement*>(this) : nullptr;
    // A drawn valve with equal radii has an actuator ball.
    const bool valveBall = valve && valve->IsDrawn() && valve->GetRadius() == valve->GetEndRadius();
    Vec3 ballCentre;
    if (valveBall) {
        ballCentre = start + direction * (0.5f * valve->GetLength()) + valve->Actuator();
        // A valve reaches this point only as a silhouette kind with a view, so `view` is non-null.
        // When the ball at a tenth of the length covers any sphere slice, the line drawing draws
        // it instead.
        if (tv::SphereSlices(view->PixelRadius(ballCentre, 0.1f * valve->GetLength())) > 0)
            return false;
    }

    // Width and colour follow DrawLine without the result colours.
    const float width = draw.lineWidth;
    tv::Rgb c = colour;
    // Only the outlines that follow the view and the bends need the mesh.
    tv::ElementMesh ownMesh;
    // Only bends and view-dependent outlines read vertices, so straight kinds never build a mesh.
    if (!madeMesh && (bend || (silhouette && view)))
        MakeMesh(ownMesh);
    const tv::ElementMesh& mesh = madeMesh ? *madeMesh : ownMesh;
    auto V = [&](int i) { return mesh.Vertex(i); };
    // Closes four vertices into a loop of four segments.
    auto loop = [&](int p, int q, int r, int t) {
        batch.Segment(width, V(p), V(q), c);
        batch.Segment(width, V(q), V(r), c);
        batch.Segment(width, V(r), V(t), c);
        batch.Segment(width, V(t), V(p), c);
    };

    if (beamLine) {
        const auto* beam = static_cast<const BeamElement*>(this);
        const Vec3 end = start + direction * beam->GetLength();
        // A beam without result colours is drawn at double width in its body colour. With result
        // colours it is drawn at triple width, in grey when its first colour is exactly 0.6 grey
        // and in the beam type colour otherwise.
        if (!beam->ResultColoured()) {
            batch.Segment(width * 2.0f, start, end, beam->BodyColour());
        } else {
            c = IsGrey(FirstColour()) ? tv::Rgb{0.6117647f, 0.6117647f, 0.6117647f}
                                           : tv::Rgb{0.0f, 0.7f, 0.5f};
            batch.Segment(width * 3.0f, start, end, c);
        }
    } else if (plainTube) {
        batch.Segment(width, start, start + direction * GetLength(), c);
    } else if (bend) {
        // Ring centres within `tolerance` of their chords are left out of the strip.
        const std::vector<Vec3> centres = static_cast<const BendElement*>(this)->RingCentres(mesh);
        batch.Strip(width, centres.data(), centres.size(), c, tolerance);
    } else {
        // The chosen pair is the one of ring 0 that lies wider apart on screen.
        const bool pair02 = SilhouettePair02(mesh, *view);
        switch (type) {
        case tv::kReducer:
        case tv::kJacketReducer:
            // The outline loops through the chosen pair and the same pair ten indices on.
            if (pair02)
                loop(0, 2, 12, 10);
            else
                loop(1, 3, 13, 11);
            break;
        case tv::kValve:
            if (!valve->IsDrawn())
                break;
            if (valveBall) {
                // The ball valve also draws the actuator from the middle of the valve and marks
                // the ball's centre as a point in the valve colour.
                if (pair02)
                    loop(0, 2, 10, 12);
                else
                    loop(1, 3, 11, 13);
                const Vec3 M = start + direction * (0.5f * valve->GetLength());
                batch.Segment(width, M, M + valve->Actuator(), c);
                const tv::Rgb ball{0.851f, 0.506f, 0.153f};
                batch.Point(1.0f, ballCentre, ball);
            } else {
                // Without a ball the outline is a triangle of vertex 0 and either vertices 1 and 3
                // or vertices 2 and 4.
                const Vec3 tri[3] = {V(0), V(pair02 ? 1 : 2), V(pair02 ? 3 : 4)};
                batch.Segment(width, tri[0], tri[1], c);
                batch.Segment(width, tri[1], tri[2], c);
                batch.Segment(width, tri[2], tri[0], c);
            }
            break;
        case tv::kColdSpring: {
            // Two segments, the second fifteen vertices after the first, one for each collar.
            const int k = pair02 ? 0 : 1;
            batch.Segment(width, V(k), V(k + 2), c);
            batch.Segment(width, V(15 + k), V(15 + k + 2), c);
            break;
        }
        default: {   // expansion joints
            const int k = pair02 ? 0 : 1;
            // This reads rings of 5 vertices: an outer loop from ring 0 to ring 14 and crossings
            // on the even rings 2 to 12. With k = 0 the loop is 0, 2, 72, 70 and the crossings run
            // 10–12 up to 60–62.
            const int ring = 5;
            loop(k, k + 2, 14 * ring + k + 2, 14 * ring + k);
            for (int u = 2; u <= 12; u += 2)
                batch.Segment(width, V(u * ring + k), V(u * ring + k + 2), c);
            break;
        }
        }
    }

    // Tee marks are black and three times the line width.
    if (teeMarks) {
        Vec3 ends[4];
        const int marks = TeeMarks(ends);
        for (int k = 0; k < marks; ++k)
            batch.Segment(width * 3.0f, ends[2 * k], ends[2 * k + 1], tv::Rgb{0.0f, 0.0f, 0.0f});
    }
    return true;
}

void Element::AppendDashedLine(tv::LineBatch& batch) const
{
    batch.Segment(kDashedLineWidth, start, start + direction * GetLength(), kDashedLineColour);
}

bool Element::AppendSolid(tv::MeshBatch& batch, bool caps, int sides, const tv::ElementDrawSettings& draw,
                          bool subPixel, tv::ElementMesh* scratch) const
{
    // Hidden elements count as handled with nothing added.
    if (!shown)
        return true;
    // Only these kinds are batched; jacket kinds, beams, flexible elements and branch ends return
    // false for the per-element drawing.
    switch (type) {
    case tv::kPipe:
    case tv::kReducer:
    case tv::kExpansionJoint:
    case tv::kColdSpring:
    case tv::kValve:
        break;
    case tv::kBend:
        // A bend showing its intersection point is drawn element by element.
        if (IsIntersectionShown())
            return false;
        break;
    case tv::kRigid:
        // Without a tube body a rigid element is a dashed line.
        if (!HasTubeBody())
            return false;
        break;
    default:
        return false;
    }
    // A valve that is not drawn is handled with nothing added.
    if (type == tv::kValve && !static_cast<const ValveElement*>(this)->IsDrawn())
        return true;
    tv::ElementMesh ownMesh;
    tv::ElementMesh& mesh = scratch ? *scratch : ownMesh;
    MakeMesh(mesh);
    // An empty mesh counts as handled except for rigid elements, which then go to the per-element
    // drawing.
    if (mesh.Empty())
        return type != tv::kRigid;
    // The pictures of the element painters, in their order: the mesh quads,
    // then the end cap and the start cap.
    const bool longEnough = GetLength() >= 0.1f;
    switch (type) {
    case tv::kPipe:
    case tv::kReducer:
    case tv::kRigid:
        batch.Quads(mesh);
        // A rigid element always closes its ends.
        if (caps || type == tv::kRigid) {
            if (longEnough)
                batch.Polygon(mesh, 2 * sides + 2, sides, direction);
            batch.Polygon(mesh, 0, sides, -direction);
        }
        break;
    case tv::kBend: {
        batch.Quads(mesh);
        if (caps) {
            if (longEnough) {
                const auto* b = static_cast<const BendElement*>(this);
                const float* o = b->GetEndDirection();
                // The bend's end cap faces its outgoing direction, from the vertex EndCapVertex
                // gives.
                batch.Polygon(mesh, b->EndCapVertex(sides), sides, Vec3(o[0], o[1], o[2]));
            }
            batch.Polygon(mesh, 0, sides, -direction);
        }
        break;
    }
    case tv::kExpansionJoint:
        // Expansion joints are never capped.
        batch.Quads(mesh);
        break;
    case tv::kColdSpring: {
        // Both collars are closed at both ends whatever the caps flag says.
        batch.Quads(mesh);
        // Rings of sides + 1 vertices: 12 sides put the caps at vertices 0, 13, 26 and 39,
        // alternately facing back and forward.
        const int ring = sides + 1;
        if (longEnough) {
            batch.Polygon(mesh, ring, sides, direction);
            batch.Polygon(mesh, 3 * ring, sides, direction);
        }
        batch.Polygon(mesh, 0, sides, -direction);
        batch.Polygon(mesh, 2 * ring, sides, -direction);
        break;
    }
    case tv::kValve: {
        const auto* valve = static_cast<const ValveElement*>(this);
        const float r1 = valve->GetRadius(), r2 = valve->GetEndRadius();
        // A tapered valve is drawn as a fan or as quads, with one cap at vertex 1 that faces along
        // the direction only when r1 is 0 and r2 is not.
        if (r1 != r2) {
            if (tv::ValveConeIsFan(r1, r2))
                batch.Fan(mesh, 0, mesh.IndexCount());
            else
                batch.Quads(mesh);
            if (valve->GetLength() >= 0.1f)
                batch.Polygon(mesh, 1, sides, r2 == 0.0f || r1 != 0.0f ? -direction : direction);
            break;
        }
        // A straight valve adds its fittings, chosen from the draw settings and the sub-pixel
        // flag.
        batch.Quads(mesh);
        valve->AppendFittings(batch, valve->FittingsFor(draw, subPixel));
        break;
    }
    default:
        break;
    }
    return true;
}

Element::CapChoice Element::CapsFor(bool caps, const Element* previous, const Element* next) const
{
    CapChoice c;
    const bool longEnough = GetLength() >= 0.1f;
    // The jacket kinds are the type range 10 to 14, tested by value; the caps flag plays no part
    // for them.
    if (type >= tv::kJacketPipe && type <= tv::kJacketRigid) {
        c.end = longEnough && (next == nullptr || next->Type() == tv::kBranchEnd);
        c.start = previous == nullptr || previous->Type() == tv::kBranchEnd;
        return c;
    }
    switch (type) {
    case tv::kRigid:
        // A rigid element is capped only with a tube body, whatever the flag.
        c.start = HasTubeBody();
        c.end = HasTubeBody() && longEnough;
        break;
    case tv::kPipe:
    case tv::kBend:
    case tv::kReducer:
        c.start = caps;
        c.end = caps && longEnough;
        break;
    case tv::kBeam:
        c.start = caps && HasTubeBody();
        // A beam's end cap also requires its start cap.
        c.end = c.start && longEnough;
        break;
    default:
        break;
    }
    return c;
}

bool Element::SilhouettePair02(const tv::ElementMesh& mesh, const tv::ScreenProjection& view) const
{
    // Projects the four first vertices and compares the larger screen-axis gap of 0–2 against that
    // of 1–3; a tie answers false.
    double w[4][3] = {};
    for (int i = 0; i < 4; ++i)
        view.Project(mesh.Vertex(i), w[i]);
    const double a = std::max(std::fabs(w[0][0] - w[2][0]), std::fabs(w[0][1] - w[2][1]));
    const double b = std::max(std::fabs(w[1][0] - w[3][0]), std::fabs(w[1][1] - w[3][1]));
    return a > b;
}

int Element::TeeMarks(Vec3 (&ends)[4]) const
{
    if (teeCode == 0)
        return 0;
    // For a bend the end mark follows the outgoing direction, so it lies on the outgoing tangent.
    const float mark = teeSize / 3.0f;
    const Vec3 end = EndPoint();
    Vec3 endDir = direction;
    if (const float* o = IsBend() ? GetEndDirection() : nullptr)
        endDir = Vec3(o[0], o[1], o[2]);
    int n = 0;
    // kTeeAtStart gives only the start mark and kTeeAtEnd only the end mark; any other nonzero
    // code gives both, start first.
    if (teeCode != tv::kTeeAtEnd) {
        ends[2 * n] = start;
        ends[2 * n + 1] = start + direction * mark;
        ++n;
    }
    if (teeCode != tv::kTeeAtStart) {
        ends[2 * n] = end - endDir * mark;
        ends[2 * n + 1] = end;
        ++n;
    }
    return n;
}
