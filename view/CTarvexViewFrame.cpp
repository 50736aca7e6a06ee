// The main view's frame: what each repaint draws, layer by layer, over the
// scene the document's model makes.

#include "view/CTarvexView.h"

#include "document/CTarvexVDoc.h"
#include "model/DisplacementOptions.h"
#include "model/FormAnimation.h"
#include "view/GLStateMemory.h"
#include "view/tools/ViewTool.h"

#include <QTimer>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>

using namespace tv;

void CTarvexView::OnDraw()
{
    // While a rubber band is drawn the last picture stays.
    if (ButtonHeld() && (mode == ModeZoom || mode == ModeSymbolScale || mode == ModeSelect))
        return;
    // A frozen view redraws its saved image; with no saved image, the normal path draws.
    if (frozen && !frozenImage.isNull()) {
        DrawImage(frozenImage);
        return;
    }
    // Guards against a repaint arriving while BeginFrame is already drawing.
    if (drawing)
        return;
    // A progress bar repainted during a load repaints the window; the model
    // is half built then and the view shows only its background.
    if (doc && doc->Loading()) {
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Only this on-screen frame draws the line model in place of the solid
    // one; pictures made for export always draw what the style says.
    drawingLineModelFirst = lineModelFirst;
    if (settings.offscreenDrawing) {
        const QImage image = RenderImage(QSize(camera.width, camera.height), false);
        // A null image leaves the window undrawn for this frame.
        if (!image.isNull())
            DrawImage(image);
    } else {
        drawing = true;
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        BeginFrame(layers && layers->ShowsMarker());
        drawing = false;
    }
    if (drawingLineModelFirst) {
        drawingLineModelFirst = false;
        // After a line-model frame, a zero-delay timer clears the request and repaints, so the
        // next frame draws the full style. The check inside skips the extra repaint when the
        // request was cleared in the meantime.
        QTimer::singleShot(0, this, [this] {
            if (!lineModelFirst)
                return;
            lineModelFirst = false;
            update();
        });
    }
}

void CTarvexView::LoadOffsetModelview(double towardViewer) const
{
    // The shift toward the viewer is applied before the rotation, so it moves along the eye's
    // depth axis whatever the view angle, lifting the layer over the model.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.0, 0.0, towardViewer);
    ApplyViewRotation();
    glTranslated(-camera.centre[0], -camera.centre[1], -camera.centre[2]);
}

void CTarvexView::BeginFrame(bool showMarker)
{
    GLViewWidget::BeginFrame(showMarker);
    // Recentres the scene after the base frame setup.
    glTranslated(-camera.centre[0], -camera.centre[1], -camera.centre[2]);

    symbolPixelScale = static_cast<float>(camera.PixelScale());
    const DisplayState& d = Display();
    // params is filled once per frame and shared by every layer below.
    params.drawStyle = drawStyle;
    params.symbolPixelScale = symbolPixelScale;
    params.orthographic = camera.orthographic;
    params.fontBase = LabelFontBase();
    params.legendFontBase = AxisFontBase();
    params.caps = settings.caps;
    params.teeFlag = d.teeFlag;
    params.displacement = d.displacement;
    params.stressMode = d.result.mode == ResultStress;
    params.showInternalNodes = settings.showInternalNodes;
    params.baseLineColour = baseLineColour;
    for (int k = 0; k < 3; ++k)
        params.labelShiftUnits[k] = static_cast<float>(nodeLabelShift[k] / camera.pixelsPerUnit);
    params.rotating = fastDrawing || (ButtonHeld() && (mode == ModeRotate || mode == ModeMove));
    params.background = {clearColour[0], clearColour[1], clearColour[2]};

    // Layers are drawn in this order, each later one over the earlier ones.
    DrawModelLayer();
    DrawSelectionLayer();
    // Node points, intersections and labels are skipped while an animation runs.
    if (!animationRunning) {
        DrawNodePointsLayer();
        DrawIntersectionLayer();
        DrawLabelsLayer();
    }
    // Turns off the client arrays DrawModel enabled, before the layers that follow.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    if (mode > 7)
        DrawMarksLayer();
    if (d.dimensionsShown)
        DrawDimensionsLayer();
    DrawResultLayer();
    DrawAnnotationsLayer();
    DrawMarkedObjectsLayer();
    DrawCaptionsLayer();
    DrawLegendsLayer();
    emit frameDrawn();
    if (tool)
        tool->DrawOverlay();
    DrawOverlay();
    DrawExportRegionShade();
}

void CTarvexView::DrawModel(int style)
{
    if (drawingLineModelFirst && style > StyleLine)
        style = StyleLine;
    // This colour applies only until the style branch below sets either lighting or the base line
    // colour.
    glColor3f(0.6f, 0.6f, 0.6f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Lighting and per-vertex colours are used only for the solid style when not drawing fast;
    // every other case uses the flat base line colour.
    if (style == StyleSolid && !fastDrawing) {
        glEnable(GL_LIGHTING);
        glEnableClientState(GL_COLOR_ARRAY);
    } else {
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_COLOR_ARRAY);
        glColor3f(baseLineColour[0], baseLineColour[1], baseLineColour[2]);
    }
    glLineWidth(1.0f);
    glPointSize(1.0f);
    // The GL state above is set even when there is no layer object to draw.
    if (!layers)
        return;
    SceneParams scene = params;
    scene.drawStyle = style;
    layers->DrawModel(scene);
}

void CTarvexView::DrawModelLayer()
{
    // Under the deformed shape of modes 1 and 6 the undeformed model is drawn
    // only as the displacement options ask.
    const int m = Display().result.mode;
    // During an animation, the undeformed model is drawn only when onlyAnimation is off, and
    // show3DOriginal picks between solid and line style.
    if (animationRunning) {
        const tv::AnimationSettings& animation = Display().animation;
        if (!animation.onlyAnimation)
            DrawModel(animation.show3DOriginal ? StyleSolid : StyleLine);
        return;
    }
    if (m == 1 || m == 6) {
        const tv::DisplacementOptions& options = Display().displacement;
        // Mode 1 can draw the undeformed model as lines; mode 6 always uses the current style.
        if (options.showUndeformed)
            DrawModel(m == 1 && options.undeformedAsLines ? StyleLine : drawStyle);
        return;
    }
    DrawModel(drawStyle);
}

void CTarvexView::DrawSelectionLayer()
{
    if (!layers)
        return;
    // The selection is lifted by a tenth of the smallest element size so it shows over the model.
    LoadOffsetModelview(0.1 * layers->SmallestElementSize());
    layers->DrawSelection(params);
    DrawSelectedElements();
}

void CTarvexView::DrawNodePointsLayer()
{
    const DisplayState& d = Display();
    // A negative pointsValue turns node points off.
    if (d.pointsValue < 0 || !layers)
        return;
    const double offset = layers->DepthOffset();
    // In orthographic view the depth test is bypassed for the points, and it is restored to
    // GL_LESS afterwards.
    if (camera.orthographic)
        glDepthFunc(GL_ALWAYS);
    LoadOffsetModelview(drawStyle > StyleLine ? 10.0 * offset : 1.0);
    layers->DrawNodePoints(params);
    glDepthFunc(GL_LESS);
}

void CTarvexView::DrawIntersectionLayer()
{
    if (!layers || !Display().pointsOfIntersection)
        return;
    const double offset = layers->DepthOffset();
    double shift = 1.0;
    // Line style uses a fixed shift of 1.0; other styles use ten times the depth offset in
    // orthographic view and one times it in perspective.
    if (drawStyle > StyleLine)
        shift = camera.orthographic ? 10.0 * offset : offset;
    LoadOffsetModelview(shift);
    layers->DrawIntersectionPoints(params);
}

void CTarvexView::DrawLabelsLayer()
{
    const DisplayState& d = Display();
    // Returns when no label kind is enabled.
    if (!layers || (d.labelsValue < 0 && !d.supportLabels && !d.supportMarkerTexts))
        return;
    glDisable(GL_LIGHTING);
    SceneParams scene = params;
    // Bold labels use the axis font base.
    scene.fontBase = settings.boldLabels ? AxisFontBase() : LabelFontBase();
    const double offset = layers->DepthOffset();
    const double labelOffset = drawStyle > StyleLine ? 10.0 * offset : 1.0;
    if (d.labelsValue >= 0) {
        glColor3f(nodeLabelColour[0], nodeLabelColour[1], nodeLabelColour[2]);
        // Some AMD drivers hide labels behind the model in the orthographic projection.
        if (camera.orthographic && amdRenderer)
            glDepthFunc(GL_ALWAYS);
        LoadOffsetModelview(labelOffset);
        layers->DrawLabels(scene);
        glDepthFunc(GL_LESS);
    }
    if (d.supportLabels) {
        glColor3f(1.0f, 0.0f, 0.0f);
        // Support labels are red and lifted further than the node labels.
        LoadOffsetModelview((camera.orthographic ? 15.0 * offset : offset) + 20.0);
        layers->DrawSupportLabels(scene, false);
    }
    if (d.supportMarkerTexts) {
        glColor3f(nodeLabelColour[0], nodeLabelColour[1], nodeLabelColour[2]);
        LoadOffsetModelview(labelOffset);
        layers->DrawSupportLabels(scene, true);
    }
    // Restores lighting, turned off above, for the solid non-fast style that DrawModel lit.
    if (drawStyle == StyleSolid && !fastDrawing)
        glEnable(GL_LIGHTING);
}

void CTarvexView::DrawMarksLayer()
{
    // The hovered and the first picked objects get a green sphere at their point.
    if (!layers || mode == ModeSelect || symbolPixelScale <= 0.0f)
        return;
    const int objects[2] = {hoveredObject, pickedObject};
    GLUquadric* q = nullptr;
    for (int index : objects) {
        std::array<double, 3> p{};
        if (index < 0 || !layers->NodePoint(index, p))
            continue;
        // The quadric is made only once a point is found, and it is freed after both objects.
        if (!q)
            q = gluNewQuadric();
        glColor3f(0.0f, 0.8f, 0.0f);
        LoadOffsetModelview(0.0);
        glTranslated(p[0], p[1], p[2]);
        // The radius shrinks as the pixel scale grows; for example, a scale of 2 gives 7 / 3,
        // about 2.33 units.
        gluSphere(q, 7.0 / (symbolPixelScale * 1.5), 20, 20);
    }
    if (q)
        gluDeleteQuadric(q);
}

void CTarvexView::DrawDimensionsLayer()
{
    if (!layers)
        return;
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    LoadSceneModelview();
    layers->DrawDimensions(params);
    // Replays the stored GL state after the layer draws with fill mode and lighting set here.
    GLState().Replay();
}

void CTarvexView::DrawResultLayer()
{
    const int m = Display().result.mode;
    // Only result modes 1, 2, 3, 4 and 6 draw a result layer.
    if (!layers || !(m == 1 || m == 2 || m == 3 || m == 4 || m == 6))
        return;
    LoadOffsetModelview(ResultLayerOffset(m));
    layers->DrawResults(params, m);
}

double CTarvexView::ResultLayerOffset(int m) const
{
    // The deformed shape lies over the undeformed model it is drawn with.
    if (drawStyle == StyleLine || (m == 1 && Display().displacement.undeformedAsLines))
        return 1.0;
    return layers ? 3.0 * layers->DepthOffset() : 0.0;
}

void CTarvexView::DrawAnnotationsLayer()
{
    if (layers)
        layers->DrawAnnotations(params, camera.width, camera.height);
}

void CTarvexView::DrawMarkedObjectsLayer()
{
    DrawMarkedNode();
    if (!layers)
        return;
    LoadSceneModelview();
    layers->DrawMarkedObjects(params);
    DrawMarkedEntries();
    glLineWidth(1.0f);
}

tv::CaptionList& CTarvexView::Captions() { return doc ? doc->Captions() : ownCaptions; }

void CTarvexView::OnViewPanned(int dx, int dy)
{
    // Every caption moves by the same pixel delta as the view.
    for (tv::Caption& c : Captions())
        tv::PanCaption(c, dx, dy);
}

void CTarvexView::DrawCaptionsLayer()
{
    // Captions follow the model: the layer projects their points with the scene's matrices.
    glViewport(0, 0, camera.width, camera.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyProjection();
    LoadSceneModelview();
    // Without a document, captions are drawn framed.
    captionLayer.SetFramed(doc ? doc->CaptionFrame() : true);
    captionLayer.Draw(camera.width, camera.height);
}

void CTarvexView::DrawLegendsLayer()
{
    if (!layers)
        return;
    glDisable(GL_LIGHTING);
    layers->DrawLegends(params, camera.width, camera.height);
}
