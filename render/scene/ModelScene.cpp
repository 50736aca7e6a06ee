#include "render/scene/ModelScene.h"
#include "render/scene/DimensionLayer.h"

#include "geometry/elements/Element.h"
#include "geometry/elements/ElementSettings.h"
#include "geometry/elements/ScreenProjection.h"
#include "geometry/elements/ValveElement.h"
#include "model/Plant.h"
#include "render/elements/BatchDraw.h"
#include "render/elements/ElementPainter.h"
#include "render/supports/SupportGl.h"
#include "render/supports/SupportPainter.h"
#include "render/tees/TeePainter.h"
#include "display/StressColours.h"
#include "render/scene/HelbMarks.h"
#include "text/TextLanguage.h"
#include "resultsfile/TextCodec.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace tv {

namespace {

bool Finite(const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Label text without the trailing spaces of its 8-character field.
std::size_t LabelLength(const char* label)
{
    std::size_t n = std::strlen(label);
    while (n > 0 && label[n - 1] == ' ')
        --n;
    return n;
}

void CallText(unsigned fontBase, const char* text, std::size_t length)
{
    if (length == 0)
        return;
    glListBase(fontBase);
    glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
}

} // namespace

std::array<float, 3> LineModelColour(int type, const std::array<float, 3>& base)
{
    if (type == kBeam)
        return {0.0f, 0.7f, 0.5f};
    if (type == kRigid)
        return {0.98f, 0.67f, 0.09f};
    return base;
}

ModelScene::ModelScene(Plant& m, const DisplayState* d) : model(m), display(d ? d : &ownDisplay), deformedShape(m, display->result) {}

void ModelScene::Refresh()
{
    ++geometryVersion;
    const int n = model.ElementCount();
    double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    double hi[3] = {-lo[0], -lo[1], -lo[2]};
    bool any = false;
    auto take = [&](const Vec3& p) {
        if (!Finite(p))
            return;
        const double v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
        any = true;
    };
    smallestSize = 10000.0f;
    hasValves = false;
    bool smallestFound = false;
    for (int i = 0; i < n; ++i) {
        const Element* e = model.GetElement(i);
        if (!e)
            continue;
        take(e->Start());
        take(e->EndPoint());
        const int type = e->Type();
        if (type == kValve)
            hasValves = true;
        if (type != kBranchEnd && type != kBeam) {
            const float s = e->GetSizeMeasure();
            if (std::isfinite(s) && (!smallestFound || s < smallestSize)) {
                smallestSize = s;
                smallestFound = true;
            }
        }
    }
    hasFaultySupports = false;
    for (const auto& s : model.Supports())
        if (s->Faulty() != 0)
            hasFaultySupports = true;

    const float radius = std::isfinite(model.LargestRadius()) ? std::max(0.0f, model.LargestRadius()) : 0.0f;
    hasBounds = any;
    if (any) {
        double extent = 0.0;
        for (int k = 0; k < 3; ++k) {
            centre[k] = 0.5 * (lo[k] + hi[k]);
            extent = std::max(extent, hi[k] - lo[k]);
        }
        // The tubes stick out of the centre lines by their radius (the largest
        // size measure is a diameter).
        size = extent + radius;
        if (!(size > 0.0) || !std::isfinite(size))
            size = 1.0;
    } else {
        size = 0.0;
        centre = {0.0, 0.0, 0.0};
    }
    // Points and labels sit this far in front of the tube surfaces (ten times in 3D).
    depthOffset = radius > 0.0f ? 0.1f * radius : static_cast<float>(0.001 * size);
    valvePhase = true;
}

void ModelScene::ApplyMeshSettings(const ElementDrawSettings& draw, float defaultRadius)
{
    model.SetMeshSettings(draw.pipeSides, draw.bendSegments, defaultRadius, draw.valvesAsBow);
    const int n = model.ElementCount();
    if (n == 0)
        return;
    // Without cross-sections the radii follow the new default radius.
    model.ApplyDefaultRadii();
    for (int i = 0; i < n; ++i) {
        Element* fine = model.GetElement(i);
        Element* coarse = model.GetCoarseElement(i);
        if (!fine || !coarse)
            continue;
        model.ApplyMeshDetail(*fine, true);
        model.ApplyMeshDetail(*coarse, false);
    }
    Refresh();
}

// --- queries ----------------------------------------------------------------------

bool ModelScene::Bounds(double& s, std::array<double, 3>& c) const
{
    if (!hasBounds || model.ElementCount() == 0)
        return false;
    s = size;
    c = centre;
    return true;
}

bool ModelScene::ShowsMarker() const { return model.MarkerFlag(); }

bool ModelScene::NodePoint(int index, std::array<double, 3>& point) const
{
    const Element* e = model.GetCoarseElement(index);
    if (!e || !e->shown || !Finite(e->Start()))
        return false;
    point = {e->Start().x, e->Start().y, e->Start().z};
    return true;
}

int ModelScene::NodeCount() const { return model.ElementCount(); }

std::string ModelScene::NodeLabel(int index) const
{
    const Element* e = model.GetCoarseElement(index);
    if (!e)
        return std::string();
    return std::string(e->NarrowLabel(), LabelLength(e->NarrowLabel()));
}

void ModelScene::ToggleBlinkPhase()
{
    if (display->blinkState & 2)
        model.ToggleSupportBlink();
    if (display->blinkState & 1)
        valvePhase = !valvePhase;
    else
        valvePhase = true;
}

void ModelScene::ResetBlinkPhase()
{
    model.StopSupportBlink();
    valvePhase = true;
}

bool ModelScene::Drawn(const Element* e) const
{
    return e && e->shown && (valvePhase || e->Type() != kValve);
}

bool ModelScene::NodeVisible(int index, bool internalNodes) const
{
    const Element* e = model.GetCoarseElement(index);
    return e && e->shown && (internalNodes || !e->IsInternalNode()) && Finite(e->Start());
}

// --- the model ------------------------------------------------------------------

void ModelScene::DrawModel(const SceneParams& scene)
{
    if (model.ElementCount() == 0)
        return;
    if (scene.drawStyle == 0)
        DrawLineModel(scene);
    else
        DrawVolumeModel(scene);
    DrawHelbMarks(model, display->result.selectedBreak);
}

namespace {

// Mixes the bytes of a value into the digest, eight at a time.
template <class T> void mix(std::uint64_t& h, const T& v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t k = 0; k < sizeof(T); k += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p + k, std::min<std::size_t>(8, sizeof(T) - k));
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
}

// Bends drawn small leave out ring centres that lie within a quarter of a pixel
// of their chords. The scale is taken in steps of a square root of two, so
// zooming within a step keeps the batch (and strays at most about a third of a
// pixel); a perspective view, whose scale varies with depth, keeps every ring.
int DetailLevel(const SceneParams& scene)
{
    const float s = scene.symbolPixelScale;
    if (!scene.orthographic || !(s > 0.0f) || !std::isfinite(s))
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::floor(2.0 * std::log2(static_cast<double>(s))));
}

float DetailTolerance(int level)
{
    if (level == std::numeric_limits<int>::min())
        return 0.0f;
    return static_cast<float>(0.25 / std::exp2(0.5 * level));
}

} // namespace

std::uint64_t ModelScene::DisplayDigest(const SceneParams& scene, int detail) const
{
    std::uint64_t h = 14695981039346656037ull;
    mix(h, geometryVersion);
    mix(h, static_cast<const void*>(&model));
    mix(h, scene.stressMode);
    mix(h, scene.teeFlag);
    mix(h, scene.fontBase);
    mix(h, scene.baseLineColour);
    mix(h, display->elementDraw.lineWidth);
    mix(h, detail);
    const int n = model.ElementCount();
    mix(h, n);
    for (int i = 0; i < n; ++i) {
        const Element* e = model.GetCoarseElement(i);
        if (!e)
            continue;
        mix(h, e->shown);
        mix(h, e->axesShown);
        mix(h, e->axesScale);
        mix(h, e->axesOffset);
        mix(h, e->TeeCode());
        mix(h, e->teeSize);
        mix(h, e->IsIntersectionShown());
        mix(h, e->Type());
        const Rgb c = e->FirstColour();
        mix(h, c);
        // Both copies' paintings: the solid style draws the fine copy and, where
        // thinner than a pixel, the coarse one.
        for (const Element* copy : {e, static_cast<const Element*>(model.GetElement(i))})
            if (copy)
                for (const Element::MeshPaint& p : copy->Paints()) {
                    mix(h, p.count);
                    mix(h, Rgb{p.rgb[0], p.rgb[1], p.rgb[2]});
                }
    }
    return h;
}

std::uint64_t ModelScene::LineModelKey(const SceneParams& scene) const
{
    return DisplayDigest(scene, DetailLevel(scene));
}

void ModelScene::DrawLineModel(const SceneParams& scene)
{
    // Colour classes of a result display can change along an element; that
    // picture is drawn directly. Otherwise the plain segments of the plant come
    // from a display list of a few line batches, rebuilt whenever the key
    // changes, and the few elements whose outline follows the view direction
    // (reducers, valves, joints ...) or shows local axes are drawn each frame.
    if (scene.stressMode) {
        DrawLineElements(scene);
        DrawSupports(true, scene.symbolPixelScale);
        return;
    }
    const std::uint64_t key = LineModelKey(scene);
    if (key != lineListKey || !lineListValid) {
        RebuildLineBatch(scene);
        lineListKey = key;
        lineListValid = true;
        lineListCompiled = false;
    }
    CallCachedList(lineList, lineListContext, lineListCompiled, [this] { render::Draw(lineBatch); });
    // The outlines that follow the view are batched anew each frame.
    viewBatch.Clear();
    const ScreenProjection view = render::CurrentProjection();
    const float tolerance = DetailTolerance(DetailLevel(scene));
    for (std::size_t k = 0; k < directElements.size(); ++k) {
        const Element* e = model.GetCoarseElement(directElements[k]);
        if (!Drawn(e))
            continue;
        const auto c = LineModelColour(e->Type(), scene.baseLineColour);
        if (e->axesShown ||
            !e->AppendLine(viewBatch, Rgb{c[0], c[1], c[2]}, display->elementDraw, scene.teeFlag, tolerance, &view,
                           &directMeshes[k]))
            DrawLineElement(*e, scene);
    }
    render::Draw(viewBatch);
    DrawSupports(true, scene.symbolPixelScale);
}

void ModelScene::RebuildLineBatch(const SceneParams& scene)
{
    lineBatch.Clear();
    directElements.clear();
    directMeshes.clear();
    const float tolerance = DetailTolerance(DetailLevel(scene));
    const int n = model.ElementCount();
    for (int i = 0; i < n; ++i) {
        const Element* e = model.GetCoarseElement(i);
        if (!e || e->Type() == kBranchEnd)
            continue;
        const auto c = LineModelColour(e->Type(), scene.baseLineColour);
        if (e->axesShown ||
            !e->AppendLine(lineBatch, Rgb{c[0], c[1], c[2]}, display->elementDraw, scene.teeFlag, tolerance))
            directElements.push_back(i);
    }
    // The outlines drawn anew each frame keep the meshes they are picked from
    // (the coarse copies: a few vertices each) until the next rebuild.
    directMeshes.resize(directElements.size());
    for (std::size_t k = 0; k < directElements.size(); ++k)
        model.GetCoarseElement(directElements[k])->MakeMesh(directMeshes[k]);
}

void ModelScene::DrawLineElement(const Element& e, const SceneParams& scene) const
{
    const auto c = LineModelColour(e.Type(), scene.baseLineColour);
    glColor3f(c[0], c[1], c[2]);
    render::DrawElementLine(e, display->elementDraw, scene.stressMode, scene.teeFlag);
    if (e.axesShown) {
        render::DrawLocalAxes(e, scene.fontBase);
        glDisable(GL_LIGHTING);
    }
}

void ModelScene::DrawLineElements(const SceneParams& scene) const
{
    const int n = model.ElementCount();
    for (int i = 0; i < n; ++i) {
        const Element* e = model.GetCoarseElement(i);
        if (!Drawn(e) || e->Type() == kBranchEnd)
            continue;
        DrawLineElement(*e, scene);
    }
}

void ModelScene::DrawVolumeModel(const SceneParams& scene)
{
    const int n = model.ElementCount();
    const bool solid = scene.drawStyle == 3;
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    auto afterElement = [&](const Element* e) {
        // An element may switch the colour array or lighting for itself; the
        // wireframe styles keep one line colour.
        if (!solid) {
            glDisableClientState(GL_COLOR_ARRAY);
            glColor3f(scene.baseLineColour[0], scene.baseLineColour[1], scene.baseLineColour[2]);
        }
        if (e->axesShown) {
            render::DrawLocalAxes(*e, scene.fontBase);
            if (!lit)
                glDisable(GL_LIGHTING);
        }
    };
    const int detail = DetailLevel(scene);
    const float tolerance = DetailTolerance(detail);
    auto draw = [&](int i) {
        int sides = 0;
        const Element* e = tv::VolumeCopy(model, i, tolerance, sides);
        const bool coarse = e != model.GetElement(i);
        render::DrawElement(*e, display->elementDraw, scene.caps, sides,
                            coarse ? model.GetCoarseElement(i - 1) : model.GetElement(i - 1),
                            coarse ? model.GetCoarseElement(i + 1) : model.GetElement(i + 1), coarse);
        afterElement(model.GetElement(i));
    };

    // The picture comes from buffers and display lists rebuilt when the key
    // changes: the solid style's batched elements as one triangle buffer plus
    // every other element drawn one by one into a list, the valves, which
    // blink, in a buffer and a list of their own, and the translucent jackets
    // in a third list. The stress colours, which change along an element,
    // leave every element to be drawn by itself (the key follows their
    // paintings). Elements showing their local axes are drawn each frame.
    std::uint64_t key = DisplayDigest(scene, detail);
    mix(key, scene.caps);
    mix(key, solid);
    mix(key, model.SideCount());
    // The buffers belong to the context they were made in; another one gets
    // the batch made again.
    const void* context = QOpenGLContext::currentContext();
    if (context != solidBufferContext || !bufferCallsFound) {
        solidBuffer.Forget();
        valveBuffer.Forget();
        solidBufferContext = context;
        bufferCalls = render::GlBufferCalls::Find(glLookup ? glLookup : [](const char* name) -> render::GlFunction {
            QOpenGLContext* current = QOpenGLContext::currentContext();
            return current ? current->getProcAddress(name) : nullptr;
        });
        bufferCallsFound = true;
        solidValid = false;
    }
    if (key != solidKey || !solidValid) {
        SolidBatchOptions options;
        options.draw = display->elementDraw;
        options.caps = scene.caps;
        options.tolerance = tolerance;
        options.solid = solid && !scene.stressMode;
        options.thinLines = solid;
        BuildSolidBatches(model, options, solidBatches);
        solidUploaded = solidBuffer.Upload(solidBatches.solid, bufferCalls);
        if (solidUploaded)
            solidBatches.solid = MeshBatch();
        valvesUploaded = valveBuffer.Upload(solidBatches.valves, bufferCalls);
        if (valvesUploaded)
            solidBatches.valves = MeshBatch();
        solidKey = key;
        solidValid = true;
        solidCompiled = false;
        valveCompiled = false;
        jacketCompiled = false;
    }
    auto drawDirect = [&](bool valves) {
        for (const int i : solidBatches.direct) {
            const Element* e = model.GetElement(i);
            if (e->shown && !e->axesShown && (e->Type() == kValve) == valves)
                draw(i);
        }
    };
    if (solidUploaded)
        solidBuffer.Draw();
    CallCachedList(solidList, solidListContext, solidCompiled, [&] {
        if (!solidUploaded)
            render::Draw(solidBatches.solid);
        drawDirect(false);
        render::DrawDashed(solidBatches.dashedLines);
        render::DrawUnlit(solidBatches.thinLines);
    });
    if (valvePhase && valvesUploaded)
        valveBuffer.Draw();
    if (valvePhase)
        CallCachedList(valveList, valveListContext, valveCompiled, [&] {
            if (!valvesUploaded)
                render::Draw(solidBatches.valves);
            drawDirect(true);
            render::DrawUnlit(solidBatches.thinValveLines);
        });
    for (const int i : solidBatches.direct)
        if (Drawn(model.GetElement(i)) && model.GetElement(i)->axesShown)
            draw(i);
    // The translucent jackets go last so that what lies inside shows through.
    CallCachedList(jacketList, jacketListContext, jacketCompiled, [&] {
        for (int i = 0; i < n; ++i) {
            const Element* e = model.GetElement(i);
            if (Drawn(e) && !e->axesShown && e->Type() >= kJacketPipe)
                draw(i);
        }
    });
    for (int i = 0; i < n; ++i) {
        const Element* e = model.GetElement(i);
        if (Drawn(e) && e->axesShown && e->Type() >= kJacketPipe)
            draw(i);
    }
    DrawSupports(false, scene.symbolPixelScale);
    if (scene.teeFlag)
        DrawTees(scene);
}

template <class Draw>
void ModelScene::CallCachedList(unsigned& list, const void*& listContext, bool& compiled, Draw draw)
{
    // A list belongs to the context it was made in.
    const void* context = QOpenGLContext::currentContext();
    if (context != listContext) {
        list = 0;
        listContext = context;
        compiled = false;
    }
    if (list == 0)
        list = glGenLists(1);
    if (list != 0 && compiled) {
        glCallList(list);
    } else if (list != 0) {
        glNewList(list, GL_COMPILE_AND_EXECUTE);
        draw();
        glEndList();
        compiled = true;
    } else {
        draw();
    }
}

void ModelScene::DrawSupports(bool lineModel, float pixelScale)
{
    if (model.SupportCount() == 0)
        return;
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    const GLboolean colourArray = glIsEnabled(GL_COLOR_ARRAY);
    // The symbols set their own arrays; a colour array left on would read past them.
    glDisableClientState(GL_COLOR_ARRAY);
    for (const auto& s : model.Supports()) {
        if (s->IsShown())
            render::DrawSupport(*s, lineModel, pixelScale);
    }
    glDisable(GL_LIGHTING);
    for (const auto& s : model.Supports()) {
        if (s->IsShown() && s->Faulty() != 0 && !s->IsBlinkedOut())
            gl::faultMarker(s->Position());
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    if (colourArray)
        glEnableClientState(GL_COLOR_ARRAY);
    if (lit)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
}

void ModelScene::DrawTees(const SceneParams& scene)
{
    if (model.Tees().empty())
        return;
    const TeePipe::ElementPredicate shown = [this](std::int32_t i) {
        const Element* e = model.GetElement(i);
        return e != nullptr && e->shown != 0;
    };
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (const auto& tee : model.Tees()) {
        render::DrawTee(*tee, shown);
        if (scene.drawStyle != 3) {
            glDisableClientState(GL_COLOR_ARRAY);
            glColor3f(scene.baseLineColour[0], scene.baseLineColour[1], scene.baseLineColour[2]);
        }
    }
}

// --- points and labels ------------------------------------------------------------

void ModelScene::DrawNodePoints(const SceneParams& scene)
{
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    glPointSize(5.0f);
    glColor3f(scene.baseLineColour[0], scene.baseLineColour[1], scene.baseLineColour[2]);
    glBegin(GL_POINTS);
    const int n = model.ElementCount();
    for (int i = 0; i < n; ++i) {
        if (NodeVisible(i, scene.showInternalNodes))
            glVertex3fv(model.GetCoarseElement(i)->Start().data());
    }
    glEnd();
    glPointSize(1.0f);
    if (lit)
        glEnable(GL_LIGHTING);
}

void ModelScene::DrawIntersectionPoints(const SceneParams&)
{
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    glPointSize(5.0f);
    glColor3f(0.0f, 0.5f, 0.9f);
    glBegin(GL_POINTS);
    const int n = model.ElementCount();
    for (int i = 0; i < n; ++i) {
        const Element* e = model.GetElement(i);
        if (!e || !e->shown || !e->IsBend())
            continue;
        if (const Vec3* p = e->GetIntersectionPoint())
            if (Finite(*p))
                glVertex3fv(p->data());
    }
    glEnd();
    glPointSize(1.0f);
    if (lit)
        glEnable(GL_LIGHTING);
}

void ModelScene::DrawLabels(const SceneParams& scene)
{
    const Vec3 shift(scene.labelShiftUnits[0], scene.labelShiftUnits[1], scene.labelShiftUnits[2]);
    const int n = model.ElementCount();
    for (int i = 0; i < n; ++i) {
        if (!NodeVisible(i, scene.showInternalNodes))
            continue;
        const Element* e = model.GetCoarseElement(i);
        const Vec3 p = e->Start() + shift;
        glRasterPos3f(p.x, p.y, p.z);
        CallText(scene.fontBase, e->NarrowLabel(), LabelLength(e->NarrowLabel()));
    }
}

void ModelScene::DrawSupportLabels(const SceneParams& scene, bool markerTexts)
{
    const Vec3 shift(scene.labelShiftUnits[0], scene.labelShiftUnits[1], scene.labelShiftUnits[2]);
    const SVec3 sshift(shift.x, shift.y, shift.z);
    const TeePipe::ElementPredicate shown = [this](std::int32_t i) {
        const Element* e = model.GetElement(i);
        return e != nullptr && e->shown != 0;
    };
    if (markerTexts) {
        // The short kind name of every shown support, in the text language.
        for (const auto& s : model.Supports()) {
            if (!s->IsShown())
                continue;
            std::string text;
            s->GetShortName(text, russianTexts() ? 2 : 1);
            const std::string ansi = utf8ToAnsi(text);
            const SVec3 p = s->Position() + sshift;
            glRasterPos3f(p.x, p.y, p.z);
            CallText(scene.fontBase, ansi.data(), ansi.size());
        }
        if (scene.teeFlag)
            for (const auto& tee : model.Tees())
                render::DrawTeeMarker(*tee, shown);
        return;
    }
    for (const auto& s : model.Supports()) {
        if (!s->IsShown() || s->Name().empty())
            continue;
        const std::string text = " " + s->Name() + " ";
        const SVec3 p = s->Position() + sshift;
        glRasterPos3f(p.x, p.y, p.z);
        CallText(scene.fontBase, text.data(), text.size());
    }
    if (scene.teeFlag)
        for (const auto& tee : model.Tees())
            render::DrawTeeLabel(*tee, shown, scene.fontBase, shift);
}

// --- picking --------------------------------------------------------------------

void ModelScene::DrawForPicking(bool elements)
{
    const int n = model.ElementCount();
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    if (!elements) {
        glDisableClientState(GL_VERTEX_ARRAY);
        for (int i = 0; i < n; ++i) {
            if (!NodeVisible(i, true))
                continue;
            glLoadName(static_cast<GLuint>(i));
            glBegin(GL_POINTS);
            glVertex3fv(model.GetCoarseElement(i)->Start().data());
            glEnd();
        }
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    for (int i = 0; i < n; ++i) {
        const Element* e = model.GetCoarseElement(i);
        if (!e || !e->shown || e->Type() == kBranchEnd)
            continue;
        glLoadName(static_cast<GLuint>(i));
        // The centre line catches picks in the line model, the coarse tube in 3D.
        glBegin(GL_LINES);
        glVertex3fv(e->Start().data());
        glVertex3fv(e->EndPoint().data());
        glEnd();
        const ElementMesh mesh = e->MakeMesh();
        if (!mesh.Empty() && mesh.IndexCount() > 0) {
            glVertexPointer(3, GL_FLOAT, 0, mesh.Vertices());
            glDrawElements(GL_QUADS, mesh.IndexCount(), GL_UNSIGNED_INT, mesh.Indices());
        }
    }
    glDisableClientState(GL_VERTEX_ARRAY);
}

// --- stress and HELB --------------------------------------------------------------

bool ModelScene::HelbCaseChosen() const { return !model.Breaks().empty() && display->result.selectedBreak >= 0; }

void ModelScene::ToggleHelbPhase() { ToggleHelbMarks(model, display->result); }

bool ModelScene::MoveLegend(int dx, int dy)
{
    if (LegendLayer::ShowsLegend(model, display->result)) {
        legends.MoveFirst(dx, dy);
        return true;
    }
    // Displacements and accelerations place their gradient legend at the second position.
    const int mode = display->result.mode;
    if (mode != ResultDisplacement && mode != ResultAcceleration)
        return false;
    legends.MoveSecond(dx, dy);
    return true;
}

bool ModelScene::ResizeGradientLegend(int steps)
{
    const int mode = display->result.mode;
    if (mode != ResultDisplacement && mode != ResultAcceleration)
        return false;
    legends.ChangeSizeFactor(steps);
    return true;
}

// --- results ---------------------------------------------------------------------

void ModelScene::DrawResults(const SceneParams& scene, int resultDisplayMode)
{
    deformedShape.Draw(scene, resultDisplayMode);
    // The supports stand on the deformed tubes.
    if (resultDisplayMode == ResultDisplacement && scene.drawStyle != 0)
        DrawSupports(false, scene.symbolPixelScale);
}

void ModelScene::DrawLegends(const SceneParams& scene, int width, int height)
{
    // Placing the legends for the window size is the legend layer's, also for
    // the gradient legend of the deformed shapes, which sits at the second
    // position with the layer's size factor.
    legends.Draw(model, display->result, scene, width, height);
    const int mode = display->result.mode;
    if (mode == ResultDisplacement || mode == ResultAcceleration) {
        const LegendPosition& at = legends.second;
        deformedShape.legendX = at.x == LegendPosition::kUnset ? 0 : at.x;
        deformedShape.legendY = at.y == LegendPosition::kUnset ? 0 : at.y;
        deformedShape.legendSize = legends.SizeFactor();
        deformedShape.DrawLegend(scene, mode, width, height);
    }
}


} // namespace tv

// --- dimensions --------------------------------------------------------------------

namespace tv {

void ModelScene::DrawDimensions(const SceneParams&)
{
    if (dimensionLayer)
        dimensionLayer->Draw();
}

bool ModelScene::DrawDimensionAnchors() { return dimensionLayer && dimensionLayer->DrawAnchors(); }

} // namespace tv
