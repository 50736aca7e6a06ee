/*
 * Draws the deformed shape of the selected result (displacement, acceleration, eigen, complex or
 * time-history form) as lines or as GLE tubes, plus a gradient legend for displacements and
 * accelerations. shownForm resolves the chosen form, its display ratio, the phase and the
 * deflection tables, and each draw call rebuilds it. Draw picks lines or tubes from the draw style
 * and from rotation. DrawTubes feeds elements into a GlePolyCone buffer and closes a run wherever
 * consecutive elements do not join.
 */
#include "render/scene/DeformedShapeLayer.h"

#include "geometry/elements/BendElement.h"
#include "model/Plant.h"
#include "model/DeflectionTable.h"
#include "model/DeformationColours.h"
#include "model/DisplacementOptions.h"
#include "display/FormAnimator.h"
#include "model/GradientLegend.h"
#include "render/elements/ElementPainter.h"
#include "render/gle/GlePolyCone.h"
#include "resultsfile/TextCodec.h"
#include "render/scene/DrawStyle.h"
#include "render/scene/WindowCoordinates.h"

#include <GL/gl.h>

#include <cmath>

namespace tv {

namespace {

// The shown form of a mode with what its drawing needs: the translation of every
// element position at the display ratio (times the eigen sign or animation
// factor, or at the complex phase), and the deflection tables of modes 1 and 6.
struct ShownForm {
    // shownForm sets at most one of the two pointers, according to the mode.
    const VectorForm* form = nullptr;
    const ComplexForm* complexForm = nullptr;
    // Modes 1 and 6: whose deflection tables, and of which set.
    const Plant* tables = nullptr;
    bool accelerationTables = false;
    // Stays -1 until pick accepts a selection.
    std::int32_t index = -1;
    float ratio = 0.0f;
    // The set's largest value for this form, or 0 when the list of largest values is shorter than
    // the index.
    float largest = 0.0f;
    // The defaults give the real part alone, as at phase 0.
    double cosPhase = 1.0, sinPhase = 0.0;

    bool Valid() const { return (form != nullptr || complexForm != nullptr) && std::isfinite(ratio); }
    Vec3 Shift(std::int32_t i) const
    {
        Vec3 t;
        // A complex vector is real times cos plus imaginary times sin; at phase 90° only the
        // imaginary part v[3..5] remains.
        if (complexForm) {
            const float* v = complexForm->At(i);
            // A position without a vector is drawn unmoved.
            if (!v)
                return Vec3();
            t = Vec3(static_cast<float>(v[0] * cosPhase + v[3] * sinPhase),
                     static_cast<float>(v[1] * cosPhase + v[4] * sinPhase),
                     static_cast<float>(v[2] * cosPhase + v[5] * sinPhase));
        } else {
            const float* v = form->At(i);
            if (!v)
                return Vec3();
            t = Vec3(v[0], v[1], v[2]);
        }
        // A non-finite component gives a zero shift instead of passing NaN into vertices.
        if (!std::isfinite(t.x) || !std::isfinite(t.y) || !std::isfinite(t.z))
            return Vec3();
        return t * ratio;
    }
    const RotationRecord::DeflectionTable* Table(std::int32_t i) const
    {
        // tables is set only for displacements and accelerations, so the other modes never get a
        // table.
        return tables ? tables->DeflectionTableOf(accelerationTables, i, index) : nullptr;
    }
};

template <class Set> bool pick(const Set& set, const FormView& view, ShownForm& s)
{
    const std::int32_t f = view.selected;
    // An out-of-range selection or a form without a ratio leaves s untouched, so Valid stays
    // false.
    if (f < 0 || static_cast<std::size_t>(f) >= set.forms.size() || !view.HasRatio(f))
        return false;
    s.index = f;
    s.ratio = view.ratios[static_cast<std::size_t>(f)];
    return true;
}

ShownForm shownForm(const Plant& model, const ResultChoice& choice, int mode, const FormAnimator* animator)
{
    ShownForm s;
    const bool animating = animator && animator->Running();
    switch (mode) {
    case ResultDisplacement:
    case ResultAcceleration: {
        const bool acc = mode == ResultAcceleration;
        const VectorForms& set = acc ? model.Accelerations() : model.Displacements();
        const std::vector<float>& largest = acc ? model.AccelerationLargest() : model.DisplacementLargest();
        if (!pick(set, acc ? choice.forms.accelerations : choice.forms.displacements, s))
            return s;
        s.form = &set.forms[s.index];
        s.tables = &model;
        s.accelerationTables = acc;
        s.largest = static_cast<std::size_t>(s.index) < largest.size() ? largest[s.index] : 0.0f;
        break;
    }
    case ResultEigen:
        if (!pick(model.Eigen(), choice.forms.eigen, s))
            return s;
        s.form = &model.Eigen().forms[s.index];
        // The animator's factor replaces the stored eigen sign while animation runs.
        s.ratio *= animating ? animator->EigenFactor() : static_cast<float>(choice.eigenSign);
        break;
    case ResultComplex: {
        if (!pick(model.Complex(), choice.forms.complex, s))
            return s;
        s.complexForm = &model.Complex().forms[s.index];
        // The stored phase is converted from degrees, so 90 becomes π/2; the animator's phase is
        // used as it is returned.
        const double p = animating ? animator->ComplexPhase()
                                   : choice.complexPhase * 3.14159265358979323846 / 180.0;
        s.cosPhase = std::cos(p);
        s.sinPhase = std::sin(p);
        break;
    }
    case ResultTimeHistory:
        if (!pick(model.TimeHistory(), choice.forms.frames, s))
            return s;
        s.form = &model.TimeHistory().forms[s.index];
        break;
    default:
        break;
    }
    return s;
}

bool finite(const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The stations of a table as shifts from the undeformed centre line; false when
// a station is not a finite point.
bool stationShifts(const RotationRecord::DeflectionTable& t, const Element& e, float ratio, Vec3 out[])
{
    for (int k = 0; k < kDeflectionStations; ++k) {
        out[k] = StationShift(t, k, e.Direction(), e.GetLength(), ratio);
        if (!finite(out[k]))
            return false;
    }
    return true;
}

// Consecutive elements join when the first ends where the second starts.
bool connected(const Element* previous, const Element& e)
{
    if (!previous || previous->Type() == kBranchEnd)
        return false;
    const Vec3 gap = previous->EndPoint() - e.Start();
    // The tolerance grows with the distance from the origin: a start at length 1000 allows a gap
    // of 0.1001.
    return length(gap) <= 1e-4f * (1.0f + length(e.Start()));
}

void valueColour(float value, float maximum, bool smooth, float rgb[3])
{
    // Adapts the gradient function to the buffer's value-scale callback.
    GradientColourFloat(value, maximum, smooth, rgb);
}

} // namespace

void DeformedShapeLayer::Draw(const SceneParams& scene, int mode) const
{
    // The form is resolved here only to check that something can be drawn.
    if (!shownForm(model, choice, mode, animator).Valid() || model.ElementCount() == 0)
        return;
    const bool forms = mode == ResultEigen || mode == ResultComplex || mode == ResultTimeHistory;
    // Eigen, complex and time-history forms always switch to lines while rotating.
    const bool linesWhileRotating = forms || scene.displacement.linesWhileRotating;
    if (scene.drawStyle == StyleLine || (scene.rotating && linesWhileRotating))
        DrawLines(mode, scene.displacement);
    else
        DrawTubes(mode, scene.displacement);
}

void DeformedShapeLayer::DrawLines(int mode, const DisplacementOptions& options) const
{
    const ShownForm s = shownForm(model, choice, mode, animator);
    const bool forms = mode == ResultEigen || mode == ResultComplex || mode == ResultTimeHistory;
    // Splines are used only for displacements and accelerations.
    const bool spline = options.spline && !forms;
    const std::int32_t n = model.ElementCount();
    Vec3 stations[kDeflectionStations];
    for (std::int32_t i = 0; i < n; ++i) {
        const Element* e = model.GetCoarseElement(i);
        if (!e || !e->shown || e->Type() == kBranchEnd)
            continue;
        // Element i starts at the shift of position i and ends at that of position i + 1.
        const Vec3 ds = s.Shift(i), de = s.Shift(i + 1);
        if (!spline) {
            tv::render::DrawDeformedLine(*e, ds, de, forms);
            continue;
        }
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        glColor3f(0.0f, 0.6f, 0.0f);
        if (e->IsBend()) {
            // Through the centres of the bend's rings, moved between the two ends.
            const auto* bend = static_cast<const BendElement*>(e);
            glBegin(GL_LINE_STRIP);
            if (bend->IsMitred()) {
                const int m = bend->MitreCount();
                // m mitres give m + 2 points with f from 0 to 1; for m = 2, f is 0, 1/3, 2/3 and
                // 1.
                for (int j = 0; j <= m + 1; ++j) {
                    const float f = static_cast<float>(j) / static_cast<float>(m + 1);
                    const Vec3 p = bend->CentreLinePoint(j, 0) + ds + (de - ds) * f;
                    glVertex3fv(p.data());
                }
            } else {
                constexpr int kPoints = 15;
                for (int k = 0; k < kPoints; ++k) {
                    // Fifteen points with f stepping by 1/14 move the arc gradually from the start
                    // shift to the end shift.
                    const float f = static_cast<float>(k) / static_cast<float>(kPoints - 1);
                    const Vec3 p = bend->CentreLinePoint(k, kPoints) + ds + (de - ds) * f;
                    glVertex3fv(p.data());
                }
            }
            glEnd();
        } else if (const auto* table = s.Table(i); table && stationShifts(*table, *e, s.ratio, stations)) {
            glBegin(GL_LINE_STRIP);
            glVertex3fv((e->Start() + ds).data());
            for (int k = 0; k < kDeflectionStations; ++k) {
                const float x = static_cast<float>(StationDistance(k, e->GetLength()));
                glVertex3fv((e->Start() + e->Direction() * x + stations[k]).data());
            }
            glEnd();
        } else {
            tv::render::DrawDeformedLine(*e, ds, de, false);
        }
        glLineWidth(1.0f);
    }
}

void DeformedShapeLayer::DrawTubes(int mode, const DisplacementOptions& options) const
{
    const ShownForm s = shownForm(model, choice, mode, animator);
    const std::int32_t n = model.ElementCount();
    const bool forms = mode == ResultEigen || mode == ResultComplex || mode == ResultTimeHistory;
    // Forms are red, displacements green.
    GlePolyCone buffer(4096, forms ? 2 : 1);
    // Detail is set from the element count only for models under 6000 elements.
    if (n < 6000)
        buffer.SetDetail(n);
    const int gradient = forms ? GradientNone : choice.gradientMode;
    if (gradient != GradientNone) {
        // The points carry ratio-scaled lengths; so does the maximum.
        buffer.SetValueBase(std::fabs(s.largest * s.ratio), gradient == GradientSmooth);
        buffer.SetValueScale(valueColour);
    }
    Vec3 stations[kDeflectionStations];
    const Element* previous = nullptr;
    bool previousSkipped = false;
    for (std::int32_t i = 0; i < n; ++i) {
        const Element* e = model.GetElement(i);
        if (!e)
            continue;
        const int type = e->Type();
        // A zero-length flexible or cold-spring element is skipped, and the element after it
        // starts a new run.
        if ((type == kFlexible || type == kColdSpring) && e->GetLength() < kResultZero) {
            previous = e;
            previousSkipped = true;
            continue;
        }
        if (previousSkipped || !connected(previous, *e))
            buffer.CloseRun();
        previous = e;
        previousSkipped = false;
        // A cold spring ends the run and draws nothing itself.
        if (type == kColdSpring) {
            buffer.CloseRun();
            continue;
        }
        DeformedTubeInput in;
        in.ds = s.Shift(i);
        in.de = s.Shift(i + 1);
        in.splineMode = options.spline && !forms;
        in.tubeMode = true;
        // stations is one local array reused for every element and is passed only for this
        // element's AddDeformedTube call.
        if (const auto* table = s.Table(i); table && stationShifts(*table, *e, s.ratio, stations))
            in.stations = stations;
        e->AddDeformedTube(buffer, in);
    }
    // The final CloseRun flushes the last run before the line width is reset.
    buffer.CloseRun();
    glLineWidth(1.0f);
}

void DeformedShapeLayer::DrawLegend(const SceneParams& scene, int mode, int width, int height) const
{
    // Only displacements and accelerations have a gradient legend.
    if (mode != ResultDisplacement && mode != ResultAcceleration)
        return;
    const ShownForm s = shownForm(model, choice, mode, animator);
    if (!s.Valid() || choice.gradientMode == GradientNone || scene.drawStyle == StyleLine || width <= 0 ||
        height <= 0)
        return;
    const GradientLegendLayout l =
        LayOutGradientLegend(mode == ResultAcceleration, s.largest, width, height, 0, legendSize, legendX, legendY);

    const WindowCoordinates window(width, height, -1.0, 1.0);

    glPointSize(20.0f);
    for (const auto& row : l.classes) {
        glColor3ub(row.colour[0], row.colour[1], row.colour[2]);
        glBegin(GL_POINTS);
        for (int y : row.pointY)
            glVertex2i(row.x, y);
        glEnd();
    }
    glPointSize(1.0f);
    // The text takes the inverse of the background, so a white background (1,1,1) gives black
    // text.
    glColor3f(1.0f - scene.background[0], 1.0f - scene.background[1], 1.0f - scene.background[2]);
    auto text = [&](const GradientLegendItem& item) {
        // The text is converted because each byte selects a display list; text that converts to
        // nothing is skipped.
        const std::string ansi = utf8ToAnsi(item.text);
        if (ansi.empty())
            return;
        glRasterPos2i(item.x, item.y);
        // Each byte b calls display list fontBase + b.
        glListBase(scene.fontBase);
        glCallLists(static_cast<GLsizei>(ansi.size()), GL_UNSIGNED_BYTE, ansi.data());
    };
    text(l.unit);
    for (const auto& row : l.classes)
        text(row.label);
    text(l.last);

}

} // namespace tv
