/*
 * Keeps a valve's two flange radii, length, actuator vector, name, result text and flag bytes, and
 * turns them into a drawing. FillMesh builds a tube, bowed when the bow byte is set, for equal
 * flanges, or a cone for unequal ones. FittingsFor picks which ball, stem and wheel go at the
 * middle and how finely they are faceted, and AppendFittings adds them to a batch. The bow byte
 * follows bowStyle only when SetMeshDetail runs, so a SetBowStyle call shows only after the next
 * SetMeshDetail.
 */
#include "geometry/elements/ValveElement.h"

#include "geometry/elements/SolidShapes.h"

#include <algorithm>
#include <cmath>

using tv::Vec3;

// The element type is set here and again in SetValveSize.
ValveElement::ValveElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kValve; }

void ValveElement::SetRadii(float r1, float r2)
{
    firstFlangeRadius = r1;
    secondFlangeRadius = r2;
}

float ValveElement::GetSizeMeasure() const { return 2.0f * std::max(firstFlangeRadius, secondFlangeRadius); }

void ValveElement::SetValveSize(float r1, float r2, float len)
{
    firstFlangeRadius = r1;
    secondFlangeRadius = r2;
    length = len;
    type = tv::kValve;
}

void ValveElement::SetActuator(const Vec3& a)
{
    // Nonzero components smaller in magnitude than the smallest normal float are raised to
    // kReplacement with their sign dropped; exact zeros are kept, so a zero actuator stays zero
    // for FittingsFor.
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

void ValveElement::SetName(std::string_view text)
{
    std::fill(std::begin(name), std::end(name), '\0');
    // The buffer is zeroed first so the kept text is always terminated; copying stops at 79
    // characters or at an embedded NUL, e.g. "ab\0cd" keeps "ab".
    for (std::size_t i = 0; i < text.size() && i < 79 && text[i] != '\0'; ++i)
        name[i] = text[i];
}

void ValveElement::SetResultText(std::string_view text)
{
    // Each call replaces the buffer with a fresh one of size + 1 bytes; the trailing zero lets
    // ResultText hand it out as a C string.
    ownedBuffer.reset(new std::uint8_t[text.size() + 1]);
    std::copy(text.begin(), text.end(), ownedBuffer.get());
    ownedBuffer[text.size()] = 0;
}

void ValveElement::SetMeshDetail(int sides)
{
    if (firstFlangeRadius == secondFlangeRadius)
        bow = bowStyle;
    Element::SetMeshDetail(sides);
}

void ValveElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    // Bow counts only for equal flanges; unequal flanges always give the cone.
    if (firstFlangeRadius == secondFlangeRadius)
        BuildTubeMesh(mesh, MeshBaseColour(), firstFlangeRadius, secondFlangeRadius, length, sides, start, direction,
                      bow != 0);
    else
        BuildValveCone(mesh, MeshBaseColour(), firstFlangeRadius, secondFlangeRadius, length, sides, start,
                       direction);
}

void ValveElement::GrowRadius()
{
    // Both radii scale by the same factor, so equal flanges stay equal and the tube-or-cone choice
    // in FillMesh does not change; length is left as it is.
    firstFlangeRadius *= 2.0f;
    secondFlangeRadius *= 2.0f;
}

void ValveElement::ShrinkRadius()
{
    firstFlangeRadius *= 0.5f;
    secondFlangeRadius *= 0.5f;
}

ValveElement::Fittings ValveElement::FittingsFor(const tv::ElementDrawSettings& draw, bool fewest) const
{
    Fittings f;
    const bool actuatorZero = actuator.x == 0.0f && actuator.y == 0.0f && actuator.z == 0.0f;
    // A bow whose actuator is exactly zero and not marked missing gets nothing beyond its tube.
    if (IsBow() && actuatorZero && !ActuatorMissing()) {
        f.tubeOnly = true;
        return f;
    }
    f.ball = !IsBow() || ActuatorMissing();
    // Short valves get a torus: with firstFlangeRadius 1, a length of 4 gives a torus and a length
    // of 5 a sphere.
    f.ballIsTorus = !(length > 4.4f * firstFlangeRadius);
    // Facet counts step with draw detail: pipeSides 40 with bendSegments 20 gives ballFacets 24
    // and leaves wheelFacets at its default of 18.
    if (draw.pipeSides >= 72 && draw.bendSegments >= 36)
        f.ballFacets = 48;
    else if (draw.pipeSides >= 36 && draw.bendSegments >= 18)
        f.ballFacets = 24;
    f.wheel = !ActuatorMissing() && !actuatorZero;
    if (draw.pipeSides >= 72 && draw.bendSegments >= 36)
        f.wheelFacets = 36;
    else if (draw.pipeSides < 30 || draw.bendSegments < 18)
        f.wheelFacets = 6;
    // fewest overrides every count chosen above.
    if (fewest) {
        f.ballFacets = 6;
        f.wheelFacets = 3;
        f.stemSlices = 4;
        f.stemStacks = 1;
    }
    return f;
}

void ValveElement::AppendFittings(tv::MeshBatch& batch, const Fittings& f) const
{
    if (f.tubeOnly)
        return;
    const float r = firstFlangeRadius;
    tv::Placement middle;
    middle.Translate(Start() + Direction() * (0.5f * length));
    if (f.ball) {
        if (f.ballIsTorus) {
            tv::Placement along = middle;
            along.TurnZOnto(Direction());
            tv::AppendTorus(batch, along, r, 0.4f * length, f.ballFacets, f.ballFacets, kFittingColour);
        } else {
            tv::AppendSphere(batch, middle, 2.3f * r, f.ballFacets, f.ballFacets, kFittingColour);
        }
    }
    if (!f.wheel)
        return;
    tv::Placement stem = middle;
    // The stem runs from the middle along the actuator for its full length; the wheel is then
    // built at the stem's tip.
    stem.TurnZOnto(actuator);
    tv::AppendCylinder(batch, stem, 0.5f * r, 0.5f * r, tv::length(actuator), f.stemSlices, f.stemStacks,
                       kFittingColour);
    stem.Translate(Vec3(0.0f, 0.0f, tv::length(actuator)));
    // Four tori at 0, 90, 180 and 270 degrees about the stem, each moved 1.2 r out from it, make
    // the hand wheel.
    for (int q = 0; q < 4; ++q) {
        tv::Placement spoke = stem;
        spoke.Rotate(90.0f * static_cast<float>(q), Vec3(0.0f, 0.0f, 1.0f));
        spoke.Translate(Vec3(1.2f * r, 0.0f, 0.0f));
        tv::AppendTorus(batch, spoke, r, 2.0f * r / 7.0f, f.wheelFacets, f.wheelFacets, kFittingColour);
    }
}
