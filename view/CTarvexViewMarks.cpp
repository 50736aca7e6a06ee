// The objects marked from the results table, drawn again over the model: in
// the line model as thick green outlines, in the volume model as themselves
// with a red wire outline in front.

#include "document/CTarvexVDoc.h"
#include "geometry/elements/BendE.h"
#include "geometry/elements/ScreenProjection.h"
#include "render/elements/BatchDraw.h"
#include "render/elements/ElementPainter.h"
#include "view/CTarvexView.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

bool Marks(const Element* e)
{
    return e && e->shown && (e->Type() == tv::kPipe || e->Type() == tv::kBend || e->Type() == tv::kReducer);
}

void Vertex(const tv::Vec3& p) { glVertex3f(p.x, p.y, p.z); }

// The thick outline of a marked pipe, bend or reducer.
void DrawMarkedOutline(const Element& e, const tv::ScreenProjection& view)
{
    const tv::ElementMesh mesh = e.MakeMesh();
    glLineWidth(3.0f);
    glDisable(GL_LIGHTING);
    switch (e.Type()) {
    case tv::kPipe:
        glBegin(GL_LINES);
        Vertex(e.Start());
        Vertex(e.Start() + e.Direction() * e.GetLength());
        glEnd();
        break;
    case tv::kBend: {
        const auto& bend = static_cast<const BendE&>(e);
        glColor3f(0.0f, 1.0f, 0.0f);
        glBegin(GL_LINE_STRIP);
        for (const tv::Vec3& c : bend.RingCentres(mesh))
            Vertex(c);
        glEnd();
        tv::render::DrawBendIntersection(bend);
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

} // namespace

void CTarvexView::DrawMarkedEntries()
{
    if (!doc || doc->Selection().Empty() || doc->MarkedNode() >= 0)
        return;
    const CModel& model = doc->Model();
    const Element* first = model.GetElement(0);
    const double r = first && std::isfinite(first->GetSizeMeasure()) ? first->GetSizeMeasure() : 0.0;
    // Each marked entry in the copy that holds its position (the finer one first).
    auto element = [&](int i) {
        const Element* e = model.GetElement(i);
        return e ? e : model.GetCoarseElement(i);
    };

    LoadOffsetModelview(std::min(4.0, 0.1 * r));
    glLineWidth(2.0f);
    if (Display().result.mode == ResultStress)
        glColor3f(0.0f, 0.4f, 0.0f);
    else
        glColor3f(0.0f, 1.0f, 0.0f);
    if (drawStyle == tv::StyleLine) {
        const tv::ScreenProjection view = tv::render::CurrentProjection();
        for (const int i : doc->Selection().entries)
            if (Marks(element(i)))
                DrawMarkedOutline(*element(i), view);
    } else {
        // The frame has switched the client arrays off by now; the meshes need them.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        const int sides = model.SideCount();
        for (const int i : doc->Selection().entries)
            if (Marks(element(i)))
                tv::render::DrawElement(*element(i), Display().elementDraw, settings.caps, sides, model.GetElement(i - 1),
                                        model.GetElement(i + 1));
        // A red wire outline of their front faces, nearer still.
        LoadOffsetModelview(std::min(8.0, 0.2 * r));
        const GLboolean lit = glIsEnabled(GL_LIGHTING);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisable(GL_LIGHTING);
        GLint polygonModes[2] = {GL_FILL, GL_FILL};
        glGetIntegerv(GL_POLYGON_MODE, polygonModes);
        glPolygonMode(GL_FRONT, GL_LINE);
        glColor3f(0.7f, 0.1f, 0.0f);
        for (const int i : doc->Selection().entries)
            if (Marks(element(i)))
                tv::render::DrawElement(*element(i), Display().elementDraw, false, sides, model.GetElement(i - 1),
                                        model.GetElement(i + 1));
        glPolygonMode(GL_FRONT, static_cast<GLenum>(polygonModes[0]));
        glPolygonMode(GL_BACK, static_cast<GLenum>(polygonModes[1]));
        if (lit)
            glEnable(GL_LIGHTING);
        glPopClientAttrib();
    }
    glLineWidth(1.0f);
}
