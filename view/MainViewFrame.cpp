// The main view's frame: what each repaint draws. The frame renderer draws the
// picture of the document's model; the view adds its tool's overlays.

#include "view/MainView.h"

#include "document/Document.h"
#include "view/ViewTool.h"

#include <QTimer>

#include <GL/gl.h>

using namespace tv;

void MainView::OnDraw()
{
    // While a rubber band is drawn the last picture stays.
    if (ButtonHeld() && (mode == ModeZoom || mode == ModeSymbolScale || mode == ModeSelect))
        return;
    if (frozen && !frozenImage.isNull()) {
        DrawImage(frozenImage);
        return;
    }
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
        if (!image.isNull())
            DrawImage(image);
    } else {
        drawing = true;
        DrawFrame(false);
        drawing = false;
    }
    if (drawingLineModelFirst) {
        drawingLineModelFirst = false;
        QTimer::singleShot(0, this, [this] {
            if (!lineModelFirst)
                return;
            lineModelFirst = false;
            update();
        });
    }
}

void MainView::DrawFrame(bool white)
{
    FrameState state = AxesState();
    state.drawStyle = drawStyle;
    state.fastDrawing = fastDrawing;
    state.rotating = fastDrawing || (ButtonHeld() && (mode == ModeRotate || mode == ModeMove));
    state.lineModelOnly = drawingLineModelFirst;
    state.animationRunning = animationRunning;
    state.marksShown = mode > 7 && mode != ModeSelect;
    state.hoveredObject = hoveredObject;
    state.pickedObject = pickedObject;
    state.white = white;
    if (doc) {
        state.captionFrame = doc->CaptionFrame();
        state.markedNode = doc->MarkedNode();
        state.markedEntries = &doc->Selection();
        state.selectedElements = &doc->ElementSelection();
    }
    frame.Draw(camera, Display(), state);
    emit frameDrawn();
    if (tool)
        tool->DrawOverlay();
    DrawOverlay();
    DrawExportRegionShade();
}

tv::CaptionList& MainView::Captions() { return doc ? doc->Captions() : ownCaptions; }

void MainView::OnViewPanned(int dx, int dy)
{
    for (tv::Caption& c : Captions())
        tv::PanCaption(c, dx, dy);
}
