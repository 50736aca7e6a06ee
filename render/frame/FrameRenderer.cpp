/*
 * Draws one frame into the current OpenGL context. InitContext must run first in each context: it
 * sets the common state, builds the two bitmap fonts and then the overlay lists that use the axis
 * font. Draw clears the target and paints the marker and the axes tripod in their own corner
 * viewports. It then loads the scene projection, fills one SceneParams for the frame and calls the
 * layers in a fixed order. Most layers reload the modelview with a shift toward the viewer so they
 * win the depth test against the model. A null scene or caption layer leaves those parts out.
 */
#include "render/frame/FrameRenderer.h"

#include "camera/Camera.h"
#include "display/DisplayState.h"
#include "model/DisplacementOptions.h"
#include "model/FormAnimation.h"
#include "render/frame/CameraMatrices.h"
#include "render/scene/CaptionLayer.h"

#include <QGuiApplication>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

namespace tv {

namespace {

// The overlays' display lists, built once per context.
constexpr GLuint AxesList = 1000;
// BuildOverlayLists tests for AxesList to build both lists only once per context.
constexpr GLuint MarkerList = 2000;

// An arrow along +Z: a shaft of radius 0.07 from 0 to 0.6, then a cone from 0.6 to a tip at 1.0.
// The tip is where the axis letters are placed.
void Arrow(GLUquadric* q)
{
    gluCylinder(q, 0.07, 0.07, 0.6, 8, 2);
    glPushMatrix();
    glTranslated(0.0, 0.0, 0.6);
    gluCylinder(q, 0.15, 0.0, 0.4, 8, 2);
    glPopMatrix();
}

// Both positions have w = 0, so the lights are directional.
void SetupLights()
{
    const GLfloat specular0[] = {1.0f, 1.0f, 1.0f, 0.23f};
    const GLfloat position0[] = {-0.5f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular0);
    glLightfv(GL_LIGHT0, GL_POSITION, position0);
    const GLfloat diffuse1[] = {0.23f, 0.23f, 0.23f, 0.2f};
    const GLfloat specular1[] = {0.2f, 0.2f, 0.2f, -0.5f};
    const GLfloat position1[] = {-0.5f, 1.0f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse1);
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular1);
    glLightfv(GL_LIGHT1, GL_POSITION, position1);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
}

}  // namespace

// --- context ------------------------------------------------------------------

void FrameRenderer::InitContext()
{
    // The clear colour comes from the settings, with alpha 0.
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    SetCommonState();
    // The fonts are built before the overlay lists, because the axes list compiles a call with the
    // axis font's list base.
    axisFont.Build(AxisLabelFont());
    labelFont.Build(QGuiApplication::font());
    BuildOverlayLists();
    SetupLights();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The renderer string is null without a current context, which leaves the flag false.
    amdRenderer = renderer && std::string(renderer).find("AMD") != std::string::npos;
    // The recorded polygon state is replayed into the new context, so it matches what earlier
    // commands set.
    glState.Replay();
}

void FrameRenderer::ReleaseContext()
{
    axisFont.Release();
    labelFont.Release();
}

void FrameRenderer::SetCommonState()
{
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // This is the reversed depth range that the orthographic projection also uses.
    glDepthRange(1.0, 0.0);
    const GLfloat ambient[] = {0.66f, 0.702f, 0.7412f, 1.0f};
    const GLfloat diffuse[] = {0.515f, 0.515f, 0.515f, 1.0f};
    const GLfloat specular[] = {0.15f, 0.15f, 0.15f, 1.0f};
    const GLfloat emission[] = {0.01f, 0.01f, 0.01f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128.0f);
    // Unpacked pixel rows are read byte-packed, without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void FrameRenderer::BuildOverlayLists()
{
    // A context that already has the lists keeps them.
    if (glIsList(AxesList))
        return;
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);

    glNewList(AxesList, GL_COMPILE);
    glColor3f(0.0f, 0.0f, 0.0f);
    glListBase(axisFont.Base());
    glRasterPos3f(1.0f, 0.0f, 0.0f);
    // The single byte indexes list base + 'X', drawing the letter at the raster position set just
    // before.
    glCallLists(1, GL_UNSIGNED_BYTE, "X");
    glRasterPos3f(0.0f, 1.0f, 0.0f);
    glCallLists(1, GL_UNSIGNED_BYTE, "Y");
    glRasterPos3f(0.0f, 0.0f, 1.0f);
    glCallLists(1, GL_UNSIGNED_BYTE, "Z");
    glColor3f(0.5f, 0.5f, 0.5f);
    // The arrows run as follows. Blue runs along Z. The -90 degree turn about X maps local Z to +Y
    // for the green arrow. The further 90 degrees about local Y maps it to +X for the red one.
    gluSphere(q, 0.12, 8, 8);
    glPushMatrix();
    glColor3f(0.0f, 0.0f, 1.0f);
    Arrow(q);
    glRotated(-90.0, 1.0, 0.0, 0.0);
    glColor3f(0.0f, 1.0f, 0.0f);
    Arrow(q);
    glRotated(90.0, 0.0, 1.0, 0.0);
    glColor3f(1.0f, 0.0f, 0.0f);
    Arrow(q);
    glPopMatrix();
    glEndList();

    glNewList(MarkerList, GL_COMPILE);
    glPushMatrix();
    glTranslated(0.9, 0.0, 0.0);
    gluSphere(q, 0.2, 8, 8);
    glRotated(-90.0, 1.0, 0.0, 0.0);
    glTranslated(0.0, 0.0, 0.3);
    gluCylinder(q, 0.1, 0.25, 0.7, 8, 2);
    glTranslated(0.0, 0.0, 0.8);
    gluSphere(q, 0.25, 8, 8);
    glPopMatrix();
    glEndList();

    // The quadric is only needed while compiling; the lists keep the geometry.
    gluDeleteQuadric(q);
}

void FrameRenderer::SetSettings(const ViewSettings& s)
{
    settings = s;
    const auto background = ColourChannels(s.backgroundColour);
    // Only the background's colour channels are used; alpha is always 0.
    clearColour = {background[0], background[1], background[2], 0.0f};
    baseLineColour = ColourChannels(s.lineModelColour);
    nodeLabelColour = ColourChannels(s.labelColour);
}

// --- the frame ------------------------------------------------------------------

void FrameRenderer::DrawBackground(const Camera& camera, bool showMarker, const FrameState& state) const
{
    // The clear uses whatever clear colour Draw set just before.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int w = camera.width;
    const int h = camera.height;
    if (showMarker) {
        glEnable(GL_LIGHTING);
        // The marker viewport is 80 by 100 pixels in the top-right corner, e.g. at (720, 500) in
        // an 800 by 600 view.
        glViewport(w - 80, h - 100, 80, 100);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.5, 1.5, -1.5, 1.5, 1.5, -1.5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDepthRange(1.0, 0.0);
        glColor3f(1.0f, 0.0f, 0.0f);
        glCallList(MarkerList);
    }
    if (state.axesVisible) {
        glEnable(GL_LIGHTING);
        // The tripod gets the camera's rotation only, with no pan or centre, so it turns with the
        // model but stays at (axesX, axesY).
        glViewport(state.axesX, state.axesY, 100, 100);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.5, 1.5, -1.5, 1.5, 1.5, -1.5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        ApplyViewRotation(camera);
        glDepthRange(1.0, 0.0);
        glCallList(AxesList);
        if (!camera.orthographic)
            glDepthRange(0.0, 1.0);
    }
    // The full viewport, projection and rotation are restored; the translation by minus the centre
    // is left to the caller.
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyProjection(camera);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ApplyViewRotation(camera);
    // The depth test is reset to GL_LESS because some layers switch to GL_ALWAYS.
    glDepthFunc(GL_LESS);
}

void FrameRenderer::Draw(const Camera& camera, const DisplayState& display, const FrameState& state)
{
    // A white frame clears with opaque white; the settings' clear colour is restored once the
    // frame is done.
    if (state.white)
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    else
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    // The marker is shown only when the scene exists and asks for it.
    DrawBackground(camera, layers && layers->ShowsMarker(), state);
    glTranslated(-camera.centre[0], -camera.centre[1], -camera.centre[2]);

    // The scale is kept in a member, where the marks layers and SymbolPixelScale read it.
    symbolPixelScale = static_cast<float>(camera.PixelScale());
    // One SceneParams is filled per frame. Layers that need a different style or font copy it
    // rather than change it.
    Pass f{camera, display, state, SceneParams{}};
    SceneParams& params = f.params;
    params.drawStyle = state.drawStyle;
    params.symbolPixelScale = symbolPixelScale;
    params.orthographic = camera.orthographic;
    params.fontBase = LabelFontBase();
    params.legendFontBase = AxisFontBase();
    params.caps = settings.caps;
    params.teeFlag = display.teeFlag;
    params.displacement = display.displacement;
    params.stressMode = display.result.mode == ResultStress;
    params.showInternalNodes = settings.showInternalNodes;
    params.baseLineColour = baseLineColour;
    for (int k = 0; k < 3; ++k)
        params.labelShiftUnits[k] = static_cast<float>(settings.labelShift[k] / camera.pixelsPerUnit);
    params.rotating = state.rotating;
    params.background = {clearColour[0], clearColour[1], clearColour[2]};

    // The order matters: later layers draw over earlier ones and rely on the matrices and state
    // each layer leaves.
    DrawModelLayer(f);
    DrawSelectionLayer(f);
    // While an animation runs, node points, intersections and labels are left out.
    if (!state.animationRunning) {
        DrawNodePointsLayer(f);
        DrawIntersectionLayer(f);
        DrawLabelsLayer(f);
    }
    // The client arrays are switched off after the scene layers. DrawMarkedEntries turns them back
    // on locally for its meshes.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    if (state.marksShown)
        DrawMarksLayer(f);
    if (display.dimensionsShown)
        DrawDimensionsLayer(f);
    DrawResultLayer(f);
    // Annotations and legends get the window size, for their own pixel placement.
    if (layers)
        layers->DrawAnnotations(params, camera.width, camera.height);
    DrawMarkedObjectsLayer(f);
    DrawCaptionsLayer(f);
    if (layers) {
        // Legends are drawn unlit.
        glDisable(GL_LIGHTING);
        layers->DrawLegends(params, camera.width, camera.height);
    }
    if (state.white)
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
}

QImage FrameRenderer::ReadPixels(int x, int y, int width, int height)
{
    // A zero or negative size returns an empty image.
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    // QImage rows are padded to 4 bytes, as the default pack alignment pads them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // RGB888 rows are 4-byte aligned, e.g. width 3 gives 9 bytes padded to 12, as pack alignment 4
    // expects.
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.bits());
    // OpenGL rows come bottom-up, so the image is flipped vertically.
    return image.mirrored(false, true);
}

void FrameRenderer::DrawModel(const Pass& f, int style)
{
    // Any solid style falls back to the line style while only the line model is drawn.
    if (f.state.lineModelOnly && style > StyleLine)
        style = StyleLine;
    glColor3f(0.6f, 0.6f, 0.6f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Lighting with per-vertex colours applies only to the solid style outside fast drawing. Other
    // styles take the flat line colour.
    if (style == StyleSolid && !f.state.fastDrawing) {
        glEnable(GL_LIGHTING);
        glEnableClientState(GL_COLOR_ARRAY);
    } else {
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_COLOR_ARRAY);
        glColor3f(baseLineColour[0], baseLineColour[1], baseLineColour[2]);
    }
    glLineWidth(1.0f);
    glPointSize(1.0f);
    // The GL state is set even when there is no scene to draw.
    if (!layers)
        return;
    SceneParams scene = f.params;
    scene.drawStyle = style;
    layers->DrawModel(scene);
}

void FrameRenderer::DrawModelLayer(const Pass& f)
{
    // Under the deformed shape of modes 1 and 6 the undeformed model is drawn
    // only as the displacement options ask.
    const int m = f.display.result.mode;
    const int drawStyle = f.state.drawStyle;
    if (f.state.animationRunning) {
        const AnimationSettings& animation = f.display.animation;
        if (!animation.onlyAnimation)
            DrawModel(f, animation.show3DOriginal ? StyleSolid : StyleLine);
        return;
    }
    // For modes 1 and 6, the undeformed model is drawn only when showUndeformed is set, and as
    // lines for mode 1 with undeformedAsLines.
    if (m == 1 || m == 6) {
        const DisplacementOptions& options = f.display.displacement;
        if (options.showUndeformed)
            DrawModel(f, m == 1 && options.undeformedAsLines ? StyleLine : drawStyle);
        return;
    }
    DrawModel(f, drawStyle);
}

void FrameRenderer::DrawSelectionLayer(const Pass& f)
{
    if (!layers)
        return;
    // The selection moves toward the viewer by a tenth of the smallest element size, e.g. 5 units
    // for a size of 50.
    LoadOffsetModelview(f.camera, 0.1 * layers->SmallestElementSize());
    layers->DrawSelection(f.params);
    DrawSelectedElements(f);
}

void FrameRenderer::DrawNodePointsLayer(const Pass& f)
{
    if (f.display.pointsValue < 0 || !layers)
        return;
    const double offset = layers->DepthOffset();
    // In the orthographic projection, points pass the depth test wherever they lie.
    if (f.camera.orthographic)
        glDepthFunc(GL_ALWAYS);
    // Solid styles shift the points by 10 times the depth offset; the line style shifts them by 1
    // unit.
    LoadOffsetModelview(f.camera, f.state.drawStyle > StyleLine ? 10.0 * offset : 1.0);
    layers->DrawNodePoints(f.params);
    glDepthFunc(GL_LESS);
}

void FrameRenderer::DrawIntersectionLayer(const Pass& f)
{
    if (!layers || !f.display.pointsOfIntersection)
        return;
    const double offset = layers->DepthOffset();
    double shift = 1.0;
    // Solid styles shift intersections by 10 times the depth offset in orthographic and by 1 times
    // it in perspective; the line style shifts them by 1 unit.
    if (f.state.drawStyle > StyleLine)
        shift = f.camera.orthographic ? 10.0 * offset : offset;
    LoadOffsetModelview(f.camera, shift);
    layers->DrawIntersectionPoints(f.params);
}

void FrameRenderer::DrawLabelsLayer(const Pass& f)
{
    const DisplayState& d = f.display;
    // The layer returns when no kind of label is asked for.
    if (!layers || (d.labelsValue < 0 && !d.supportLabels && !d.supportMarkerTexts))
        return;
    glDisable(GL_LIGHTING);
    SceneParams scene = f.params;
    // Bold labels use the axis font, which is the semi-bold one.
    scene.fontBase = settings.boldLabels ? AxisFontBase() : LabelFontBase();
    const bool orthographic = f.camera.orthographic;
    const double offset = layers->DepthOffset();
    const double labelOffset = f.state.drawStyle > StyleLine ? 10.0 * offset : 1.0;
    if (d.labelsValue >= 0) {
        glColor3f(nodeLabelColour[0], nodeLabelColour[1], nodeLabelColour[2]);
        // Some AMD drivers hide labels behind the model in the orthographic projection.
        if (orthographic && amdRenderer)
            glDepthFunc(GL_ALWAYS);
        LoadOffsetModelview(f.camera, labelOffset);
        layers->DrawLabels(scene);
        glDepthFunc(GL_LESS);
    }
    if (d.supportLabels) {
        glColor3f(1.0f, 0.0f, 0.0f);
        // Support labels stand farther out, by 15 times or 1 times the offset plus 20 units.
        LoadOffsetModelview(f.camera, (orthographic ? 15.0 * offset : offset) + 20.0);
        layers->DrawSupportLabels(scene, false);
    }
    if (d.supportMarkerTexts) {
        glColor3f(nodeLabelColour[0], nodeLabelColour[1], nodeLabelColour[2]);
        LoadOffsetModelview(f.camera, labelOffset);
        layers->DrawSupportLabels(scene, true);
    }
    // Lighting is turned back on only where DrawModel lit the model.
    if (f.state.drawStyle == StyleSolid && !f.state.fastDrawing)
        glEnable(GL_LIGHTING);
}

void FrameRenderer::DrawMarksLayer(const Pass& f)
{
    // The hovered and the first picked objects get a green sphere at their point.
    if (!layers || symbolPixelScale <= 0.0f)
        return;
    // The hovered and then the picked object each get a sphere; an index of -1, or one with no
    // node point, is skipped.
    const int objects[2] = {f.state.hoveredObject, f.state.pickedObject};
    GLUquadric* q = nullptr;
    for (int index : objects) {
        std::array<double, 3> p{};
        if (index < 0 || !layers->NodePoint(index, p))
            continue;
        // The quadric is created only once a sphere is actually drawn.
        if (!q)
            q = gluNewQuadric();
        glColor3f(0.0f, 0.8f, 0.0f);
        LoadOffsetModelview(f.camera, 0.0);
        glTranslated(p[0], p[1], p[2]);
        // Example: at 2 pixels per unit the radius is 7 / 3, about 2.33 units, or about 4.7 pixels
        // on screen.
        gluSphere(q, 7.0 / (symbolPixelScale * 1.5), 20, 20);
    }
    if (q)
        gluDeleteQuadric(q);
}

void FrameRenderer::DrawDimensionsLayer(const Pass& f)
{
    if (!layers)
        return;
    // Fill mode is forced for the dimensions, and the recorded polygon state is replayed
    // afterwards.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    LoadSceneModelview(f.camera);
    layers->DrawDimensions(f.params);
    glState.Replay();
}

void FrameRenderer::DrawResultLayer(const Pass& f)
{
    const int m = f.display.result.mode;
    // Only result modes 1, 2, 3, 4 and 6 draw anything.
    if (!layers || !(m == 1 || m == 2 || m == 3 || m == 4 || m == 6))
        return;
    LoadOffsetModelview(f.camera, ResultLayerOffset(f, m));
    layers->DrawResults(f.params, m);
}

double FrameRenderer::ResultLayerOffset(const Pass& f, int m) const
{
    // The deformed shape lies over the undeformed model it is drawn with.
    if (f.state.drawStyle == StyleLine || (m == 1 && f.display.displacement.undeformedAsLines))
        return 1.0;
    return layers ? 3.0 * layers->DepthOffset() : 0.0;
}

void FrameRenderer::DrawMarkedObjectsLayer(const Pass& f)
{
    // The marked node is drawn first; it makes its own checks for the model and the scene.
    DrawMarkedNode(f);
    if (!layers)
        return;
    LoadSceneModelview(f.camera);
    layers->DrawMarkedObjects(f.params);
    DrawMarkedEntries(f);
    // The line width is reset after the marked entries, which drew with wider lines.
    glLineWidth(1.0f);
}

void FrameRenderer::DrawCaptionsLayer(const Pass& f)
{
    // Captions follow the model: the layer projects their points with the scene's matrices.
    const Camera& camera = f.camera;
    // Earlier layers left offset modelviews behind, so the full scene matrices are reloaded here
    // even when there are no captions.
    glViewport(0, 0, camera.width, camera.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyProjection(camera);
    LoadSceneModelview(camera);
    if (!captions)
        return;
    // The frame flag is passed every frame, before drawing.
    captions->SetFramed(f.state.captionFrame);
    captions->Draw(camera.width, camera.height);
}

}  // namespace tv
