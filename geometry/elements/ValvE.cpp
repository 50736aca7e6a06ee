#include "geometry/elements/ValvE.h"

#include "geometry/elements/ElementSettings.h"
#include "geometry/elements/GlDraw.h"

#include <algorithm>
#include <cmath>

using tv::Vec3;

ValvE::ValvE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kValve; }

void ValvE::SetRadii(float r1, float r2)
{
    firstFlangeRadius = r1;
    secondFlangeRadius = r2;
}

float ValvE::GetSizeMeasure() const { return 2.0f * std::max(firstFlangeRadius, secondFlangeRadius); }

void ValvE::SetValveSize(float r1, float r2, float len)
{
    firstFlangeRadius = r1;
    secondFlangeRadius = r2;
    length = len;
    type = tv::kValve;
}

void ValvE::SetActuator(const Vec3& a)
{
    constexpr float kSmallestNormal = 1.1754943508e-38f;
    constexpr float kReplacement = 2.3509887e-38f;
    float c[3] = {a.x, a.y, a.z};
    for (float& v : c)
        if (v != 0.0f && std::fabs(v) < kSmallestNormal)
            v = kReplacement;
    actuator = Vec3(c[0], c[1], c[2]);
    // The test is on the vector as read, before the replacement.
    const float sum = std::fabs(a.x) + std::fabs(a.y) + std::fabs(a.z);
    actuatorMissing = (sum != 0.0f && sum < 2.4685380246e-38f) ? 1 : 0;
}

void ValvE::SetName(std::string_view text)
{
    std::fill(std::begin(name), std::end(name), '\0');
    for (std::size_t i = 0; i < text.size() && i < 79 && text[i] != '\0'; ++i)
        name[i] = text[i];
}

void ValvE::SetResultText(std::string_view text)
{
    ownedBuffer.reset(new std::uint8_t[text.size() + 1]);
    std::copy(text.begin(), text.end(), ownedBuffer.get());
    ownedBuffer[text.size()] = 0;
}

void ValvE::SetMeshDetail(int sides)
{
    if (firstFlangeRadius == secondFlangeRadius)
        bow = tv::elementDrawSettings().valvesAsBow ? 1 : 0;
    Element::SetMeshDetail(sides);
}

void ValvE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    if (firstFlangeRadius == secondFlangeRadius)
        BuildTubeMesh(mesh, MeshBaseColour(), firstFlangeRadius, secondFlangeRadius, length, sides, start, direction,
                      bow != 0);
    else
        BuildValveCone(mesh, MeshBaseColour(), firstFlangeRadius, secondFlangeRadius, length, sides, start,
                       direction);
}

void ValvE::GrowRadius()
{
    firstFlangeRadius *= 2.0f;
    secondFlangeRadius *= 2.0f;
}

void ValvE::ShrinkRadius()
{
    firstFlangeRadius *= 0.5f;
    secondFlangeRadius *= 0.5f;
}

void ValvE::Draw(bool, int sides, const Element*, const Element*) const
{
    if (!shown || !IsDrawn())
        return;
    const tv::ElementMesh mesh = MakeMesh();
    if (mesh.Empty())
        return;
    if (firstFlangeRadius != secondFlangeRadius) {
        if (tv::ValveConeIsFan(firstFlangeRadius, secondFlangeRadius)) {
            tv::gl::DrawArrays(mesh, GL_TRIANGLE_FAN, 0, mesh.IndexCount(), true);
        } else {
            tv::gl::DrawIndexed(mesh, GL_QUADS, true);
        }
        if (length >= 0.1f)
            DrawCap(mesh, 1, sides, secondFlangeRadius == 0.0f || firstFlangeRadius != 0.0f ? -direction : direction);
        return;
    }
    DrawMeshQuads(mesh, true);
    const bool actuatorZero = actuator.x == 0.0f && actuator.y == 0.0f && actuator.z == 0.0f;
    if (bow && actuatorZero && !actuatorMissing)
        return;
    DrawBodyAndActuator();
}

void ValvE::DrawBodyAndActuator() const
{
    const tv::ElementDrawSettings& set = tv::elementDrawSettings();
    const float r = firstFlangeRadius;
    const Vec3 M = start + direction * (0.5f * length);
    glDisableClientState(GL_COLOR_ARRAY);
    glColor3f(0.85f, 0.5f, 0.15f);

    if (!bow || actuatorMissing) {
        int k = 12;
        if (set.pipeSides >= 72 && set.bendSegments >= 36)
            k = 48;
        else if (set.pipeSides >= 36 && set.bendSegments >= 18)
            k = 24;
        glPushMatrix();
        glTranslatef(M.x, M.y, M.z);
        if (length > 4.4f * r) {
            tv::gl::Sphere(2.3f * r, k, k);
        } else {
            tv::gl::TurnZOnto(direction);
            tv::gl::Torus(r, 0.4f * length, k, k);
        }
        glPopMatrix();
    }

    const bool actuatorZero = actuator.x == 0.0f && actuator.y == 0.0f && actuator.z == 0.0f;
    if (!actuatorMissing && !actuatorZero) {
        const float height = tv::length(actuator);
        int facets = 18;
        if (set.pipeSides >= 72 && set.bendSegments >= 36)
            facets = 36;
        else if (set.pipeSides < 30 || set.bendSegments < 18)
            facets = 6;
        glPushMatrix();
        glTranslatef(M.x, M.y, M.z);
        tv::gl::TurnZOnto(actuator);
        tv::gl::Cylinder(0.5f * r, 0.5f * r, height, 8, 2);
        // The hand wheel: four tori around the top of the stem.
        glTranslatef(0.0f, 0.0f, height);
        for (int q = 0; q < 4; ++q) {
            glPushMatrix();
            glRotatef(90.0f * static_cast<float>(q), 0.0f, 0.0f, 1.0f);
            glTranslatef(1.2f * r, 0.0f, 0.0f);
            tv::gl::Torus(r, 2.0f * r / 7.0f, facets, facets);
            glPopMatrix();
        }
        glPopMatrix();
    }
    glEnableClientState(GL_COLOR_ARRAY);
}
