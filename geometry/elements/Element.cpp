/*
 * Implements the base element. It gives the default answers of the virtual operations for kinds
 * without a size (zero radii, length −1, no intersection point, setters that do nothing), and it
 * also keeps the type colour table, the labels, tee codes and attached arrays. Result colours are
 * kept as paintings, each a vertex count and an RGB. They are replayed onto the mesh every time
 * MakeMesh builds it, and SetMeshDetail records the side count and drops them. MakeMesh gives an
 * empty mesh until a nonzero side count is set, and for kinds without mesh geometry.
 */
#include "geometry/elements/Element.h"

#include "geometry/elements/ElementSettings.h"

#include <algorithm>

namespace tv {

MeshColour TypeColour(int type)
{
    switch (type) {
    case kBeam: return MeshColour::rgb(0.0f, 0.7f, 0.5f);
    case kValve: return MeshColour::rgb(0.851f, 0.506f, 0.153f);
    case kExpansionJoint: return MeshColour::rgb(0.7f, 0.7f, 0.0f);
    case kRigid: return MeshColour::rgb(0.98f, 0.0f, 0.0f);
    case kFlexible: return MeshColour::rgb(0.5f, 0.0f, 1.0f);
    case kColdSpring: return MeshColour::rgb(0.0f, 0.0f, 0.8f);
    default: return kGreyMesh;
    }
}

} // namespace tv

using tv::Vec3;

Element::Element(const Vec3& s, const Vec3& d) : direction(tv::normalised(d)), start(s) {}

Element::~Element() = default;

bool Element::IsInternalNode() const { return static_cast<unsigned char>(narrowLabel[0]) == 0xA4; }
const Vec3* Element::GetIntersectionPoint() const { return nullptr; }
bool Element::IsIntersectionShown() const { return false; }
void Element::SetIntersectionShown(bool) {}
bool Element::HasTubeBody() const { return false; }

void Element::PaintColours(const float rgb[3], int rings, int verticesPerRing)
{
    if (rings < 0 || verticesPerRing <= 0)
        return;
    MeshPaint paint;
    // Computed in 64 bits because PaintWholeMesh passes 0 rings of 1 << 30 vertices; 3 rings of 8
    // vertices give 32.
    paint.count = static_cast<long long>(rings + 1) * verticesPerRing;
    std::copy(rgb, rgb + 3, paint.rgb);
    // A painting that reaches at least as far hides the earlier ones.
    paints.erase(std::remove_if(paints.begin(), paints.end(),
                                [&](const MeshPaint& p) { return p.count <= paint.count; }),
                 paints.end());
    // After the pruning every remaining painting reaches farther than the new one, so counts
    // strictly decrease along the list and the newest one is last.
    paints.push_back(paint);
}

void Element::FillMesh(tv::ElementMesh& mesh, int) const { mesh.Clear(); }
tv::MeshColour Element::MeshBaseColour() const { return tv::TypeColour(type); }
bool Element::HasMeshGeometry() const { return false; }

void Element::MakeMesh(tv::ElementMesh& out) const
{
    // Zero sides means no detail has been set yet, so the mesh stays empty just as for kinds
    // without geometry.
    if (meshSides == 0 || !HasMeshGeometry()) {
        out.Clear();
        return;
    }
    FillMesh(out, meshSides);
    for (const MeshPaint& p : paints) {
        // Never past the colour array, whatever ring layout the painter assumed.
        const int n = static_cast<int>(std::min<long long>(p.count, out.VertexCount()));
        float colour[4] = {p.rgb[0], p.rgb[1], p.rgb[2], 1.0f};
        // The alpha comes from vertex 0 of the freshly filled mesh, so a translucent mesh keeps
        // its alpha through every painting.
        if (out.ColourComponents() == 4 && out.VertexCount() > 0)
            colour[3] = out.Colours()[3];
        for (int i = 0; i < n; ++i)
            out.SetColour(i, colour);
    }
}

tv::ElementMesh Element::MakeMesh() const
{
    tv::ElementMesh mesh;
    MakeMesh(mesh);
    return mesh;
}

tv::Rgb Element::FirstColour() const
{
    // Mirrors MakeMesh's empty cases, so the answer is black exactly when MakeMesh would give no
    // vertices.
    if (meshSides == 0 || !HasMeshGeometry())
        return {};
    // The last painting wins; every painting covers vertex 0.
    if (!paints.empty()) {
        const float* c = paints.back().rgb;
        return {c[0], c[1], c[2]};
    }
    const tv::MeshColour c = MeshBaseColour();
    return {c.c[0], c.c[1], c.c[2]};
}

void Element::PaintRings(const float rgb[3], int rings, int verticesPerRing)
{
    // Only ring painting is skipped for cold springs; PaintWholeMesh reaches PaintColours directly
    // and still colours them.
    if (type == tv::kColdSpring)
        return;
    PaintColours(rgb, rings, verticesPerRing);
}

void Element::SetRadius(float) {}
void Element::SetRadii(float, float) {}
Element* Element::GetElement() { return this; }
const float* Element::GetEndDirection() const { return nullptr; }
float Element::GetEndRadius() const { return 0.0f; }
float Element::GetRadius() const { return 0.0f; }
float Element::GetLength() const { return -1.0f; }
float Element::GetSizeMeasure() const { return 0.0f; }
float Element::GetAxialLength() const { return -1.0f; }
void Element::SetPipeSize(float, float) {}
void Element::SetReducerSize(float, float, float) {}
void Element::SetValveSize(float, float, float) {}
void Element::SetExpansionJointSize(float, float) {}
void Element::SetRigidSize(float, float, int) {}
void Element::SetBendGeometry(const Vec3&, float, float) {}
int Element::SetBeamRound(float, float) { return 0; }
int Element::SetBeamSection(float, float, float, float) { return 0; }
void Element::SetFlexSize(float, float) {}
void Element::SetColdSpringSize(float, float) {}
void Element::SetMeshDetail(int sides)
{
    meshSides = sides;
    paints.clear();
}
// The base kind has no segments, so only the side count is kept.
void Element::SetBendMeshDetail(int, int sides) { Element::SetMeshDetail(sides); }
void Element::GrowRadius() {}
void Element::ShrinkRadius() {}

Vec3 Element::EndPoint() const
{
    // A branch-end point has no length of its own, so its end is its start.
    if (type == tv::kBranchEnd)
        return start;
    if (IsBend()) {
        // A bend ends at its tangent intersection plus the outgoing direction times the tangent
        // length; without both values it falls back to the straight end.
        const Vec3* ip = GetIntersectionPoint();
        const float* o = GetEndDirection();
        if (ip && o)
            return *ip + Vec3(o[0], o[1], o[2]) * GetLength();
    }
    return start + direction * GetLength();
}

void Element::SetLabel(std::u16string_view wide, std::string_view narrow)
{
    // Clearing both buffers first keeps no characters from a longer earlier label. Copying stops
    // after 8 characters or at a NUL, so the ninth entry stays a terminator.
    std::fill(std::begin(wideLabel), std::end(wideLabel), u'\0');
    std::fill(std::begin(narrowLabel), std::end(narrowLabel), '\0');
    for (std::size_t i = 0; i < wide.size() && i < 8 && wide[i] != u'\0'; ++i)
        wideLabel[i] = wide[i];
    for (std::size_t i = 0; i < narrow.size() && i < 8 && narrow[i] != '\0'; ++i)
        narrowLabel[i] = narrow[i];
}

void Element::AddTeeCode(std::int32_t code)
{
    // Adding the start code and then the end code gives kTeeAtBoth, and adding the same code twice
    // keeps it.
    if (type == tv::kBranchEnd)
        teeCode = tv::kTeeAtEnd;
    else if (teeCode == 0)
        teeCode = code;
    else if (teeCode != code)
        teeCode = tv::kTeeAtBoth;
}

void Element::SetExtraArray(int slot, std::unique_ptr<float[]> data)
{
    // Data for a slot outside 0 to 2 is freed when the parameter goes out of scope.
    if (slot >= 0 && slot < 3)
        extra[slot] = std::move(data);
}

const float* Element::ExtraArray(int slot) const
{
    return slot >= 0 && slot < 3 ? extra[slot].get() : nullptr;
}
