/*
 * Makes the Qt font used for axis labels and turns a font into 256 consecutive GL display lists,
 * one per character code. Each list draws the glyph as a 1-bit glBitmap and moves the raster
 * position right by its advance. Build releases any earlier lists first and returns the base name,
 * or 0 when no lists could be made; callers reach a character's list at the base plus its code.
 * Release deletes the lists and zeroes the base.
 */
#include "render/fonts/BitmapFont.h"

#include "render/fonts/CharacterText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <GL/gl.h>

#include <string>
#include <vector>

namespace tv {

QFont AxisLabelFont()
{
    QFont font("Arial");
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

unsigned BitmapFont::Build(const QFont& font)
{
    Release();
    const GLuint first = glGenLists(256);
    if (first == 0)
        return 0;
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    ascent = metrics.ascent();
    const int descent = height - ascent;

    // Rows are packed with one-byte alignment so each row is exactly rowBytes long; the caller's
    // alignment is restored after all 256 lists are built.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<GLubyte> bits;
    for (int code = 0; code < 256; ++code) {
        const QString text = CharacterText(code);
        const int advance = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
        glNewList(first + code, GL_COMPILE);
        if (advance > 0 && height > 0) {
            // Render the glyph and keep its covered pixels as a 1-bit bitmap, bottom row first.
            QImage glyph(advance, height, QImage::Format_Grayscale8);
            glyph.fill(0);
            {
                QPainter painter(&glyph);
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(0, ascent, text);
            }
            // Example: a glyph 10 pixels wide needs (10 + 7) / 8 = 2 bytes per row, and pixel 9
            // sets bit 0x80 >> 1 = 0x40 in the second byte.
            const int rowBytes = (advance + 7) / 8;
            bits.assign(static_cast<std::size_t>(rowBytes) * height, 0);
            for (int row = 0; row < height; ++row) {
                const uchar* line = glyph.constScanLine(height - 1 - row);
                for (int x = 0; x < advance; ++x)
                    if (line[x] >= 128)
                        bits[static_cast<std::size_t>(row) * rowBytes + x / 8] |= static_cast<GLubyte>(0x80 >> (x % 8));
            }
            // A y origin of descent puts the baseline at the raster position, and the advance
            // moves the raster position on for the next character.
            glBitmap(advance, height, 0.0f, static_cast<GLfloat>(descent), static_cast<GLfloat>(advance), 0.0f,
                     bits.data());
        } else if (advance > 0) {
            // A character with an advance but no height only moves the raster position; one with
            // no text gets an empty list.
            glBitmap(0, 0, 0.0f, 0.0f, static_cast<GLfloat>(advance), 0.0f, nullptr);
        }
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    base = first;
    return base;
}

void BitmapFont::Release()
{
    if (base != 0)
        glDeleteLists(base, 256);
    base = 0;
}

}  // namespace tv
