// The symbol scale mode's band: which supports stand inside it, found by a
// selection pass over the supports' positions.

#include "view/MainView.h"

#include "document/Document.h"
#include "geometry/supports/SupportBase.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

// Returns the sorted, duplicate-free indices of the supports picked inside the band. It returns an
// empty list when no model is loaded or when the band is too small.
std::vector<int> MainView::SupportsInBand()
{
    std::vector<int> hits;
    if (!ModelLoaded())
        return hits;
    const QPoint a = BandStart(), b = BandEnd();
    const int w = std::abs(b.x() - a.x());
    const int h = std::abs(b.y() - a.y());
    // A band under 26 pixels on either side counts as a click, the same threshold SelectTool
    // applies with w > 25.
    if (w < 26 || h < 26)
        return hits;
    const int count = doc->Model().SupportCount();
    // The pick region is centred on the band's midpoint. Names at or beyond the support count are
    // dropped, so no name can index past the model.
    for (const unsigned name : SelectNames((a.x() + b.x()) / 2, (a.y() + b.y()) / 2, w, h, PickTarget::Supports))
        if (name < static_cast<unsigned>(count))
            hits.push_back(static_cast<int>(name));
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

// Draws each support as a 5-pixel point named by its index, which are the names SupportsInBand
// reads back. The point size is reset to 1 afterwards.
void MainView::DrawSupportsForPicking()
{
    if (!doc)
        return;
    glPointSize(5.0f);
    const Plant& model = doc->Model();
    for (int i = 0; i < model.SupportCount(); ++i) {
        const tv::SVec3 p = model.Support(i)->Position();
        glLoadName(static_cast<GLuint>(i));
        glBegin(GL_POINTS);
        glVertex3f(p.x, p.y, p.z);
        glEnd();
    }
    glPointSize(1.0f);
}
