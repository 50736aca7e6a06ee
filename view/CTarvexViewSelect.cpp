// The highlight of the elements picked in the Select mode (SelectTool); the
// selection is the document's and is drawn in every mode.

#include "document/CTarvexVDoc.h"
#include "geometry/elements/BendE.h"
#include "model/SelectElementsContainer.h"
#include "view/CTarvexView.h"

#include <GL/gl.h>

#include <vector>

// Draws the document's element selection as thick red lines over the model, with lighting switched
// off for the pass and switched back on only if it was on before. It draws nothing when there is
// no document, the selection is empty, or the selection belongs to an element access other than
// the current model's. Each shown coarse element that any selection item contains gets one segment
// from start to end point; a bend instead gets segments joining consecutive ring centres, and
// branch ends are skipped. All segments go into one GL_LINES batch.
void CTarvexView::DrawSelectedElements()
{
    if (!doc)
        return;
    const auto& selection = doc->ElementSelection();
    if (selection.Items().empty() || selection.Model() != &doc->Model().ElementAccess())
        return;
    const CModel& model = doc->Model();
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    glColor3f(0.85f, 0.1f, 0.1f);
    glBegin(GL_LINES);
    for (int i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetCoarseElement(i);
        if (!e || !e->shown || e->Type() == tv::kBranchEnd)
            continue;
        bool selected = false;
        for (const auto& item : selection.Items())
            selected = selected || item->Contains(i);
        if (!selected)
            continue;
        if (e->IsBend()) {
            // Through the centres of the bend's rings.
            const std::vector<tv::Vec3> centres = static_cast<const BendE&>(*e).RingCentres();
            for (std::size_t k = 1; k < centres.size(); ++k) {
                glVertex3f(centres[k - 1].x, centres[k - 1].y, centres[k - 1].z);
                glVertex3f(centres[k].x, centres[k].y, centres[k].z);
            }
        } else {
            const tv::Vec3 end = e->EndPoint();
            glVertex3f(e->Start().x, e->Start().y, e->Start().z);
            glVertex3f(end.x, end.y, end.z);
        }
    }
    glEnd();
    glLineWidth(1.0f);
    if (lit)
        glEnable(GL_LIGHTING);
}
