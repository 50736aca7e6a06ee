// The Select mode: a click toggles the element under the cursor (Shift: its
// branch), a band picks every element inside it; the selection is the
// program-wide container's, and the selected elements are drawn highlighted.

#include "document/CTarvexVDoc.h"
#include "geometry/elements/BendE.h"
#include "model/SelectElementsContainer.h"
#include "view/CTarvexView.h"

#include <QGuiApplication>

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

void CTarvexView::OnSelectModeRelease(int x, int y)
{
    if (mode != tv::ModeSelect || !ModelLoaded() || !doc)
        return;
    auto& selection = doc->ElementSelection();
    if (!selection.Model())
        return;
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int count = doc->Model().ElementCount();
    const int w = std::abs(BandEnd().x() - BandStart().x());
    const int h = std::abs(BandEnd().y() - BandStart().y());
    int a = 0, b = 0;
    try {
        if (w > 25 && h > 25) {
            std::vector<int> picked;
            for (unsigned name : SelectNames((BandStart().x() + BandEnd().x()) / 2, (BandStart().y() + BandEnd().y()) / 2, w, h,
                                             PickTarget::Elements))
                if (name < static_cast<unsigned>(count))
                    picked.push_back(static_cast<int>(name));
            std::sort(picked.begin(), picked.end());
            picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
            if (!ctrl || picked.empty())
                selection.Clear();
            for (const int i : picked) {
                if (shift && selection.BranchRange(i, a, b))
                    selection.AddBranch(a, b);
                else
                    selection.AddElement(i);
            }
        } else {
            const int i = PickObject(x, y);
            if (i < 0 || i >= count) {
                selection.Clear();
            } else {
                if (!ctrl)
                    selection.Clear();
                if (shift && selection.BranchRange(i, a, b))
                    selection.ToggleBranch(a, b);
                else
                    selection.ToggleElement(i);
            }
        }
    } catch (const std::exception&) {
        // An item the container cannot build leaves the selection as it was.
    }
    emit selectionChanged(QString::fromStdString(selection.DescribeSelection()));
    update();
}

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
