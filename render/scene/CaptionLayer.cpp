/*
 * Draws captions over the model in window pixels. Draw captures this frame's OpenGL projection and
 * moves each caption with ReprojectCaption. It then switches to a pixel projection with a top-left
 * origin, draws every caption, and restores the matrices and attributes. DrawCaption renders a
 * text image only when it is missing. RenderText paints the text with Qt, thresholds it to a 1-bit
 * bitmap stored bottom-up for glBitmap, and sizes the caption's rect. SetStyle drops these images
 * so they are built again.
 */
#include "render/scene/CaptionLayer.h"

#include "model/Plant.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace tv {

void FrameProjection::Capture()
{
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // A zero-sized viewport leaves the projection invalid, and Project then rejects every point.
    valid = viewport[2] > 0 && viewport[3] > 0;
}

bool FrameProjection::Project(const Vec3& p, double& px, double& py) const
{
    // Both outputs are set to -1001 before any failure return, so a caller never reads stale
    // coordinates.
    px = py = -1001.0;
    if (!valid)
        return false;
    GLdouble wx = 0, wy = 0, wz = 0;
    if (gluProject(p.x, p.y, p.z, modelview, projection, viewport, &wx, &wy, &wz) != GL_TRUE)
        return false;
    if (!std::isfinite(wx) || !std::isfinite(wy) || !std::isfinite(wz))
        return false;
    // Coordinates are made relative to the viewport's origin, y upward.
    px = wx - viewport[0];
    py = wy - viewport[1];
    // Inside the view volume: the raster position of the point would be valid.
    return wz >= 0.0 && wz <= 1.0 && px >= 0.0 && px <= viewport[2] && py >= 0.0 && py <= viewport[3];
}

void CaptionLayer::SetStyle(const CaptionStyle& s)
{
    style = s;
    if (list)
        for (Caption& c : *list)
            c.image = CaptionImage();
}

bool CaptionLayer::OwnerActive(const Caption& c) const { return model && CaptionOwnerActive(*model, c); }

void CaptionLayer::RenderText(Caption& c) const
{
    TrimCaptionLines(c);
    const int n = c.UsedLineCount();
    QFont font = style.font;
    font.setStyleStrategy(QFont::NoAntialias);
    // Without the face the platform's sans-serif font stands in.
    font.setStyleHint(QFont::SansSerif);
    const QFontMetrics metrics(font);
    std::vector<LineExtent> extents;
    for (int k = 0; k < n; ++k) {
        const std::string& line = c.lines[static_cast<std::size_t>(k)];
        // An empty line is measured as "W", so it still takes a line's height and some width.
        const QString text = line.empty() ? QStringLiteral("W") : QString::fromStdString(line);
        extents.push_back({metrics.horizontalAdvance(text), metrics.height()});
    }
    CaptionImage image = LayoutCaptionImage(extents);
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    // White text on black: only the red channel is read below, so any red above 127 counts as ink.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (int k = 0; k < n; ++k) {
            const QRect box(image.inset, 2 + k * image.lineHeight, image.width, image.lineHeight);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             QString::fromStdString(c.lines[static_cast<std::size_t>(k)]));
        }
    }
    // The bitmap starts cleared; only ink bits are set, using the layout's bytesPerRow as the row
    // stride.
    image.bits.assign(static_cast<std::size_t>(image.bytesPerRow) * static_cast<std::size_t>(image.height), 0);
    for (int row = 0; row < image.height; ++row) {
        // Row 0 of the bitmap is the picture's bottom row, because glBitmap reads rows from the
        // bottom up.
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(image.height - 1 - row));
        std::uint8_t* target = image.bits.data() + static_cast<std::size_t>(row) * image.bytesPerRow;
        for (int x = 0; x < image.width; ++x)
            if (qRed(source[x]) > 127)
                target[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    // The box grows right and down from its top-left corner to fit the image.
    c.rect.right = c.rect.left + image.width;
    c.rect.bottom = c.rect.top + image.height;
    c.image = std::move(image);
}

void CaptionLayer::Draw(int width, int height)
{
    // The projection is captured even when nothing is drawn, so LastProjection always belongs to
    // this frame.
    lastProjection.Capture();
    if (!list || list->empty() || width <= 0 || height <= 0)
        return;
    for (Caption& c : *list) {
        double px = 0.0, py = 0.0;
        const bool inside = lastProjection.Project(c.point, px, py);
        ReprojectCaption(c, inside, px, py, height);
    }
    // Pushing all attributes lets the disables, viewport and polygon mode below be undone by the
    // single pop at the end.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Top at 0 and bottom at height flip y, so ortho coordinates match window pixels with y
    // downward.
    glOrtho(0.0, width, height, 0.0, -10.1, 10.1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, width, height);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (Caption& c : *list)
        DrawCaption(c, height);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

void CaptionLayer::DrawCaption(Caption& c, int height)
{
    if (!c.visible || !OwnerActive(c) || !c.pointVisible)
        return;
    if (c.image.Empty())
        RenderText(c);
    const PixelRect& r = c.rect;
    if (framed && style.background) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const QColor& b = style.backgroundColour;
        if (c.ownColour)
            glColor4ub(c.colour[0], c.colour[1], c.colour[2], static_cast<GLubyte>(b.alpha()));
        else
            glColor4ub(static_cast<GLubyte>(b.red()), static_cast<GLubyte>(b.green()), static_cast<GLubyte>(b.blue()),
                       static_cast<GLubyte>(b.alpha()));
        glRecti(r.left, r.top, r.right, r.bottom);
        glDisable(GL_BLEND);
    }
    // The raster position starts inside the window and is moved to the image's
    // lower left, so that a caption partly outside the window keeps its text.
    glColor4ub(static_cast<GLubyte>(style.text.red()), static_cast<GLubyte>(style.text.green()),
               static_cast<GLubyte>(style.text.blue()), 255);
    // The zero-size glBitmap moves the raster position by an offset; with height 600, top 100 and
    // image height 20, the y offset 479.75 is added to window y 0.25, giving 480, the image's
    // bottom row, and x ends at r.left.
    glRasterPos2f(0.25f, static_cast<float>(height) - 0.25f);
    glBitmap(0, 0, 0.0f, 0.0f, static_cast<float>(r.left) - 0.25f,
             static_cast<float>(height - r.top - c.image.height) - 0.25f, nullptr);
    // Rows are unpacked with 4-byte alignment, so bytesPerRow has to match that padding for the
    // bitmap to be read straight.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBitmap(c.image.width, c.image.height, 0.0f, 0.0f, 0.0f, 0.0f, c.image.bits.data());
    if (!framed)
        return;
    glLineWidth(1.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_LINE_LOOP);
    // The half-pixel offsets put the frame lines on pixel centres.
    glVertex2f(r.left + 0.5f, r.top + 0.5f);
    glVertex2f(r.right - 0.5f, r.top + 0.5f);
    glVertex2f(r.right - 0.5f, r.bottom - 0.5f);
    glVertex2f(r.left + 0.5f, r.bottom - 0.5f);
    glEnd();
    // The leader runs from the frame's start point to the caption's anchor.
    const PixelPoint from = CaptionLeaderStart(c);
    glBegin(GL_LINES);
    glVertex2f(from.x + 0.5f, from.y + 0.5f);
    glVertex2f(c.anchor.x + 0.5f, c.anchor.y + 0.5f);
    glEnd();
}

}  // namespace tv
