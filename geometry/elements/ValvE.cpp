/*
 * Valve elements with two flange radii and a length. Equal radii draw a tube, bowed when the bow
 * style copied in SetMeshDetail is set; unequal radii draw a valve cone. The element also keeps an
 * actuator vector, a fixed-size name and its own copy of result text.
 */
#include "geometry/elements/ValvE.h"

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
    // Setting the size also restores the valve type.
    type = tv::kValve;
}

void ValvE::SetActuator(const Vec3& a)
{
    constexpr float kSmallestNormal = 1.1754943508e-38f;
    constexpr float kReplacement = 2.3509887e-38f;
    float c[3] = {a.x, a.y, a.z};
    // Nonzero components smaller in magnitude than kSmallestNormal become kReplacement, which is
    // positive, so their sign is lost.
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
    // At most 79 characters are copied, stopping at an embedded NUL; the fill before the loop
    // zeroes everything after them.
    for (std::size_t i = 0; i < text.size() && i < 79 && text[i] != '\0'; ++i)
        name[i] = text[i];
}

void ValvE::SetResultText(std::string_view text)
{
    // Each call replaces the previous buffer with a fresh copy plus a trailing zero. NULs inside
    // the text are copied unchanged.
    ownedBuffer.reset(new std::uint8_t[text.size() + 1]);
    std::copy(text.begin(), text.end(), ownedBuffer.get());
    ownedBuffer[text.size()] = 0;
}

void ValvE::SetMeshDetail(int sides)
{
    // bow is refreshed only for equal radii, the only case in which FillMesh reads it.
    if (firstFlangeRadius == secondFlangeRadius)
        bow = bowStyle;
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

