#include "geometry/supports/LoadSupports.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

using namespace tv;

namespace {
constexpr float kPi = 3.14159265f;

const unsigned char kWeightRows[] = {0x08, 0x00, 0x1C, 0x00, 0x3E, 0x00, 0x7F, 0x00, 0xFF, 0x80, 0x7F,
                                     0x00, 0x3E, 0x00, 0x1C, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0x00, 0x00};
const GlyphBitmap kWeightGlyph{10, 12, 4.0f, 4.0f, kWeightRows};

const SVec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

float component(const SVec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void drawSegments(const std::vector<Segment>& segments, float width)
{
    glLineWidth(width);
    glBegin(GL_LINES);
    for (const Segment& s : segments) {
        glVertex3f(s.first.x, s.first.y, s.first.z);
        glVertex3f(s.second.x, s.second.y, s.second.z);
    }
    glEnd();
    glLineWidth(1.0f);
}
} // namespace

namespace tv {
std::vector<Segment> axisArrows(const SVec3& q, float l, const SVec3& components, bool backBarbs)
{
    std::vector<Segment> out;
    for (int a = 0; a < 3; ++a) {
        const float c = component(components, a);
        if (c == 0.0f)
            continue;
        const SVec3 e = kAxes[a], u = kAxes[(a + 1) % 3], v = kAxes[(a + 2) % 3];
        const SVec3 tip = q + e * l;
        out.push_back({q, tip});
        const bool back = backBarbs && c < 0.0f;
        const SVec3 from = back ? q : tip;
        const SVec3 base = back ? q + e * (0.2f * l) : q + e * (0.8f * l);
        for (const auto& [su, sv] : {std::pair{1.0f, 1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}})
            out.push_back({from, base + (u * su + v * sv) * (0.05f * l)});
    }
    return out;
}
} // namespace tv

// --- local weight ---------------------------------------------------------------

void ForceSpt::BuildSymbol(float limit)
{
    NormaliseDirection();
    const float r = Limited(limit, 2.0f) ? 1.5f * limit / 2.0f : 1.5f * size;
    mesh.reset(145, 516);
    SymbolBuilder b = Builder(mesh);
    auto add = [&](const SVec3& local) { b.point(position + local, normalisedOrSame(local)); };
    add({0.0f, 0.0f, r});
    for (int j = 1; j <= 11; ++j) {
        const float phi = j * kPi / 12.0f;
        for (int k = 0; k <= 12; ++k) {
            const float theta = k * kPi / 6.0f;
            add({r * std::sin(phi) * std::sin(theta), r * std::sin(phi) * std::cos(theta), r * std::cos(phi)});
        }
    }
    add({0.0f, 0.0f, -r});
    for (int e = 15; e <= 143; ++e)
        b.quad(e - 14, e - 1, e, e - 13);
    indexCount = 516;
    ApplyStoredScale();
}

void ForceSpt::DrawGlyph(float) { gl::bitmapGlyph(kWeightGlyph, position + offset, {1.0f, 0.0f, 0.0f}); }

void ForceSpt::DrawSolid(float)
{
    if (indexCount == 0 || mesh.vertexCount() < 145)
        return;
    gl::colour({0.8f, 0.0f, 0.0f});
    auto vertex = [&](int i) {
        const SVec3 v = mesh.vertex(i), n = mesh.normal(i);
        glNormal3f(n.x, n.y, n.z);
        glVertex3f(v.x, v.y, v.z);
    };
    glBegin(GL_TRIANGLE_FAN);
    vertex(0);
    for (int i = 1; i <= 12; ++i)
        vertex(i);
    vertex(1);
    glEnd();
    gl::quads(mesh, 0, 516);
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 144; i >= 131; --i)
        vertex(i);
    glEnd();
}

// --- forces -------------------------------------------------------------------

bool ForceLoad::HasResult() const
{
    return !(result.x == kNoValue && result.y == kNoValue && result.z == kNoValue);
}

void ForceLoad::DrawGlyph(float)
{
    gl::colour({1.0f, 0.0f, 0.0f});
    drawSegments(axisArrows(position + offset, ArrowLength(), values, true), 1.0f);
}

void ForceLoad::DrawSolid(float)
{
    if (!HasResult())
        return;
    const SVec3 v = normalisedOrSame(result);
    if (v.length() <= kTinyLength)
        return;
    const float l = ArrowLength();
    const float shaft = l / 30.0f;
    const SVec3 from = position + offset;
    const SVec3 neck = from + v * (0.75f * l);
    const SVec3 tip = from + v * l;
    if (auto tube = makeSupportTube(3)) {
        // Point 0 only gives the extrusion its leading direction.
        tube->AddPoint(from.x - v.x, from.y - v.y, from.z - v.z, 12, shaft);
        tube->AddPoint(from.x, from.y, from.z, 12, shaft);
        tube->AddPoint(neck.x, neck.y, neck.z, 12, shaft);
        tube->AddPoint(neck.x, neck.y, neck.z, 12, 3.0f * shaft);
        tube->AddPoint(tip.x, tip.y, tip.z, 12, 0.0f);
        tube->Flush();
        return;
    }
    gl::lighting(false);
    gl::colour({0.95f, 0.17f, 0.2f});
    gl::line(from, tip, 3.0f);
    gl::lighting(true);
}

void MassSpt::BuildSymbol(float limit)
{
    NormaliseDirection();
    // Without a result the arrow follows the force's own direction.
    const SVec3 v = normalisedOrSame(HasResult() ? result : direction);
    const float s = size;
    mesh.reset(40, 10);
    SymbolBuilder b = Builder(mesh);
    b.axis = v;
    b.point(position + v * (3.0f * s), v);
    b.ring(1.5f * s, 1.1f * s);
    b.ring(1.6f * s, 0.55f * s);
    b.ring(0.0f, 0.55f * s);
    indexCount = 10;
    ApplyStoredScale();
}

// --- movement indicator -----------------------------------------------------------

void ToutSpt::DrawGlyph(float)
{
    const float l = 2.0f * size * scale;
    const SVec3 q = position + offset;
    gl::colour({0.0f, 0.0f, 1.0f});
    const struct {
        float from, to, width;
    } parts[] = {{0.0f, 0.7f, 1.0f}, {0.7f, 0.8f, 5.0f}, {0.8f, 0.9f, 3.0f}, {0.9f, 1.0f, 1.0f}};
    for (int a = 0; a < 3; ++a) {
        if (component(direction, a) == 0.0f)
            continue;
        for (const auto& p : parts)
            gl::line(q + kAxes[a] * (p.from * l), q + kAxes[a] * (p.to * l), p.width);
    }
}

void ToutSpt::DrawSolid(float)
{
    const float l = 2.0f * size * scale;
    const SVec3 q = position + offset;
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gl::colour({0.0f, 0.0f, 1.0f});
    for (int a = 0; a < 3; ++a) {
        if (component(direction, a) == 0.0f)
            continue;
        glPushMatrix();
        glTranslatef(q.x, q.y, q.z);
        // The quadric's cylinder runs along z.
        if (a == 0)
            glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
        else if (a == 1)
            glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        gluCylinder(quadric, l / 40.0f, l / 40.0f, l, 8, 2);
        glPopMatrix();
    }
    gluDeleteQuadric(quadric);
}

// --- DXF ---------------------------------------------------------------------------

namespace {
void writeSegments(SupportDxfSink& out, const char* layer, const std::vector<Segment>& segments)
{
    for (const Segment& s : segments)
        out.Line(layer, s.first, s.second, 2, 0.0f);
}
} // namespace

void ForceSpt::WriteDxf(SupportDxfSink& out, float x) const
{
    out.Insert("VALV_BL", "Valves", position, SVec3{x, x, x} * (1.0f / 15.0f), false);
}

void ForceLoad::WriteDxf(SupportDxfSink& out, float x) const
{
    writeSegments(out, "ForceBIN", axisArrows(position + offset, 2.0f * x, values, true));
}

void MassSpt::WriteDxf(SupportDxfSink& out, float) const
{
    if (mesh.vertexCount() < 40)
        return;
    for (int k = 1; k <= 12; ++k) {
        out.Line("Mass", mesh.vertex(0), mesh.vertex(k), 2, 0.0f);
        out.Line("Mass", mesh.vertex(k), mesh.vertex(k + 1), 2, 0.0f);
    }
    writeRingWalk(out, "Mass", mesh, 14, 25, 13);
}

void ToutSpt::WriteDxf(SupportDxfSink& out, float x) const
{
    writeSegments(out, "ForceBIN", axisArrows(position + offset, 2.0f * x, direction, false));
}
