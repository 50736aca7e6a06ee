// The frame's highlights of what the user picked: the elements of the Select
// mode as red lines, the node the find command marked as a green sphere, and
// the objects marked from the results table drawn again over the model (in
// the line model as thick green outlines, in the volume model as themselves
// with a red wire outline in front).

#include "camera/Camera.h"
#include "display/DisplayState.h"
#include "geometry/elements/BendElement.h"
#include "geometry/elements/ScreenProjection.h"
#include "model/Plant.h"
#include "model/PickedElements.h"
#include "model/tables/ModelSelection.h"
#include "render/elements/BatchDraw.h"
#include "render/elements/ElementPainter.h"
#include "render/frame/CameraMatrices.h"
#include "render/frame/FrameRenderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tv {

namespace {

bool Marks(const Element* e)
{
    return e && e->shown && (e->Type() == kPipe || e->Type() == kBend || e->Type() == kReducer);
}

void Vertex(const Vec3& p) { glVertex3f(p.x, p.y, p.z); }

// The thick outline of a marked pipe, bend or reducer.
void DrawMarkedOutline(const Element& e, const ScreenProjection& view)
{
    const ElementMesh mesh = e.MakeMesh();
    glLineWidth(3.0f);
    glDisable(GL_LIGHTING);
    switch (e.Type()) {
    case kPipe:
        glBegin(GL_LINES);
        Vertex(e.Start());
        Vertex(e.Start() + e.Direction() * e.GetLength());
        glEnd();
        break;
    case kBend: {
        const auto& bend = static_cast<const BendElement&>(e);
        glColor3f(0.0f, 1.0f, 0.0f);
        glBegin(GL_LINE_STRIP);
        for (const Vec3& c : bend.RingCentres(mesh))
            Vertex(c);
        glEnd();
        render::DrawBendIntersection(bend);
        glDisable(GL_LIGHTING);
        break;
    }
    default: {   // reducer: the outline whose first pair lies farther apart on screen
        const int ring[2][4] = {{0, 2, 12, 10}, {1, 3, 13, 11}};
        glBegin(GL_LINE_LOOP);
        for (const int v : ring[e.SilhouettePair02(mesh, view) ? 0 : 1])
            Vertex(mesh.Vertex(v));
        glEnd();
        break;
    }
    }
    glLineWidth(1.0f);
}

// The size measure of the model's first element, which sets how far the marks
// stand in front of the model (0 when there is none).
double FirstElementSize(const Plant& model)
{
    const Element* first = model.GetElement(0);
    return first && std::isfinite(first->GetSizeMeasure()) ? first->GetSizeMeasure() : 0.0;
}

}  // namespace

void FrameRenderer::DrawSelectedElements(const Pass& f)
{
    const PickedElements* selection = f.state.selectedElements;
    if (!model || !selection || selection->Items().empty() || selection->Model() != &model->ElementAccess())
        return;
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    glColor3f(0.85f, 0.1f, 0.1f);
    glBegin(GL_LINES);
    for (int i = 0; i < model->ElementCount(); ++i) {
        const Element* e = model->GetCoarseElement(i);
        if (!e || !e->shown || e->Type() == kBranchEnd)
            continue;
        bool selected = false;
        for (const auto& item : selection->Items())
            selected = selected || item->Contains(i);
        if (!selected)
            continue;
        if (e->IsBend()) {
            // Through the centres of the bend's rings.
            const std::vector<Vec3> centres = static_cast<const BendElement&>(*e).RingCentres();
            for (std::size_t k = 1; k < centres.size(); ++k) {
                glVertex3f(centres[k - 1].x, centres[k - 1].y, centres[k - 1].z);
                glVertex3f(centres[k].x, centres[k].y, centres[k].z);
            }
        } else {
            const Vec3 end = e->EndPoint();
            glVertex3f(e->Start().x, e->Start().y, e->Start().z);
            glVertex3f(end.x, end.y, end.z);
        }
    }
    glEnd();
    glLineWidth(1.0f);
    if (lit)
        glEnable(GL_LIGHTING);
}

void FrameRenderer::DrawMarkedNode(const Pass& f)
{
    const int node = f.state.markedNode;
    if (!model || !layers || node < 0 || !(symbolPixelScale > 0.0f))
        return;
    std::array<double, 3> p{};
    if (!layers->NodePoint(node, p))
        return;
    const double r = FirstElementSize(*model);
    LoadOffsetModelview(f.camera, f.camera.orthographic ? 3.0 * r : 1.2 * r);
    glTranslated(p[0], p[1], p[2]);
    glColor3f(0.0f, 0.8f, 0.0f);
    GLUquadric* q = gluNewQuadric();
    gluSphere(q, 7.0 / symbolPixelScale, 20, 20);
    gluDeleteQuadric(q);
}

void FrameRenderer::DrawMarkedEntries(const Pass& f)
{
    const ModelSelection* marked = f.state.markedEntries;
    if (!model || !marked || marked->Empty() || f.state.markedNode >= 0)
        return;
    const double r = FirstElementSize(*model);
    // Each marked entry in the copy that holds its position (the finer one first).
    auto element = [this](int i) {
        const Element* e = model->GetElement(i);
        return e ? e : model->GetCoarseElement(i);
    };

    LoadOffsetModelview(f.camera, std::min(4.0, 0.1 * r));
    glLineWidth(2.0f);
    if (f.display.result.mode == ResultStress)
        glColor3f(0.0f, 0.4f, 0.0f);
    else
        glColor3f(0.0f, 1.0f, 0.0f);
    if (f.state.drawStyle == StyleLine) {
        const ScreenProjection view = render::CurrentProjection();
        for (const int i : marked->entries)
            if (Marks(element(i)))
                DrawMarkedOutline(*element(i), view);
    } else {
        // The frame has switched the client arrays off by now; the meshes need them.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        const int sides = model->SideCount();
        const ElementDrawSettings& draw = f.display.elementDraw;
        for (const int i : marked->entries)
            if (Marks(element(i)))
                render::DrawElement(*element(i), draw, settings.caps, sides, model->GetElement(i - 1),
                                    model->GetElement(i + 1));
        // A red wire outline of their front faces, nearer still.
        LoadOffsetModelview(f.camera, std::min(8.0, 0.2 * r));
        const GLboolean lit = glIsEnabled(GL_LIGHTING);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisable(GL_LIGHTING);
        GLint polygonModes[2] = {GL_FILL, GL_FILL};
        glGetIntegerv(GL_POLYGON_MODE, polygonModes);
        glPolygonMode(GL_FRONT, GL_LINE);
        glColor3f(0.7f, 0.1f, 0.0f);
        for (const int i : marked->entries)
            if (Marks(element(i)))
                render::DrawElement(*element(i), draw, false, sides, model->GetElement(i - 1),
                                    model->GetElement(i + 1));
        glPolygonMode(GL_FRONT, static_cast<GLenum>(polygonModes[0]));
        glPolygonMode(GL_BACK, static_cast<GLenum>(polygonModes[1]));
        if (lit)
            glEnable(GL_LIGHTING);
        glPopClientAttrib();
    }
    glLineWidth(1.0f);
}

}  // namespace tv
