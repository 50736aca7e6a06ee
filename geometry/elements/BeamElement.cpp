/*
 * Builds beam geometry in one of two forms. Round sections (shape 0 or 6) become tubes of radius
 * halfSize, and other shapes become extruded profiles from width, height and handed. The setters
 * pick the form, and the mesh calls then draw the matching one.
 */
#include "geometry/elements/BeamElement.h"

#include <algorithm>

using tv::Vec3;

BeamElement::BeamElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kBeam; }

// The colour arguments are ignored; painting only switches off result colouring.
void BeamElement::PaintRings(const float*, int, int) { resultColoured = 0; }

float BeamElement::GetSizeMeasure() const { return 2.0f * std::max(width, height); }

int BeamElement::SetBeamRound(float r, float len)
{
    halfSize = r;
    length = len;
    type = tv::kBeam;
    sectionShape = 0;
    return 3;
}

int BeamElement::SetBeamSection(float w, float h, float len, float hand)
{
    width = w;
    height = h;
    length = len;
    handed = hand;
    // For a section, halfSize is half the larger side; for example, 0.2 by 0.5 gives 0.25.
    halfSize = 0.5f * std::max(w, h);
    type = tv::kBeam;
    sectionShape = 1;
    return 3;
}

void BeamElement::SetMeshDetail(int sides)
{
    type = tv::kBeam;
    stationVertices = 0;
    // A profile is built into a throwaway mesh only to learn its outline vertices per station; a
    // tube leaves the count at 0.
    if (!HasTubeBody()) {
        tv::ElementMesh profile;
        stationVertices = BuildBeamProfile(profile, MeshBaseColour(), sectionShape, width, height, length, handed,
                                           start, direction);
    }
    Element::SetMeshDetail(sides);
}

tv::MeshColour BeamElement::MeshBaseColour() const { return tv::MeshColour::rgb(bodyColour.r, bodyColour.g, bodyColour.b); }

void BeamElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    if (HasTubeBody())
        BuildTubeMesh(mesh, MeshBaseColour(), halfSize, halfSize, length, sides, start, direction, false);
    else
        BuildBeamProfile(mesh, MeshBaseColour(), sectionShape, width, height, length, handed, start, direction);
}

void BeamElement::GrowRadius()
{
    // Only tubes change size; a profile beam's width and height stay as set.
    if (HasTubeBody())
        halfSize *= 2.0f;
}

void BeamElement::ShrinkRadius()
{
    if (HasTubeBody())
        halfSize *= 0.5f;
}

