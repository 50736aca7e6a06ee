/*
 * Draws the stress and HELB legends in window coordinates with bitmap-font display lists, and
 * keeps the two legend positions and the gradient legend's size factor. Draw first checks for a
 * changed window size and resets the positions then, even on frames where no legend shows, so the
 * positions are set before a legend is placed at the first one.
 */
#include "render/scene/LegendLayer.h"

#include "model/Plant.h"
#include "display/StressColours.h"
#include "text/TextLanguage.h"
#include "resultsfile/TextCodec.h"
#include "render/scene/WindowCoordinates.h"

#include <QGuiApplication>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// Each byte of the converted text calls the list at fontBase plus that byte; a text that converts
// to nothing is skipped.
void text(int x, int y, const std::string& utf8, unsigned fontBase)
{
    // The font lists hold the 8-bit code page.
    const std::string ansi = utf8ToAnsi(utf8);
    if (ansi.empty())
        return;
    glRasterPos2i(x, y);
    glListBase(fontBase);
    glCallLists(static_cast<GLsizei>(ansi.size()), GL_UNSIGNED_BYTE, ansi.data());
}

} // namespace

void DrawLegendLayout(const LegendLayout& layout, int x, int y, unsigned fontBase, const StressRgb& textColour,
                      bool helbMarkers)
{
    glColor3f(textColour[0], textColour[1], textColour[2]);
    text(x + layout.title.dx, y + layout.title.dy, layout.title.text, fontBase);
    text(x + layout.rule.dx, y + layout.rule.dy, layout.rule.text, fontBase);
    // Point size 10 makes each row's colour swatch; it is put back to 1 after the rows.
    glPointSize(10.0f);
    for (const LegendRow& row : layout.rows) {
        glColor3f(row.colour[0], row.colour[1], row.colour[2]);
        if (helbMarkers) {
            glRasterPos2i(x + row.pointDx, y + row.pointDy);
            glBitmap(kHelbMarkerWidth, kHelbMarkerHeight, 6.0f, 5.0f, 0.0f, 0.0f, kHelbMarker);
            // After a HELB marker the row's label is written in black; plain swatch rows use the
            // text colour.
            glColor3f(0.0f, 0.0f, 0.0f);
        } else {
            glBegin(GL_POINTS);
            glVertex2i(x + row.pointDx, y + row.pointDy);
            glEnd();
            glColor3f(textColour[0], textColour[1], textColour[2]);
        }
        text(x + row.label.dx, y + row.label.dy, row.label.text, fontBase);
    }
    glPointSize(1.0f);
}

bool LegendLayer::ShowsLegend(const Plant& model, const ResultChoice& choice)
{
    // Uses the same test as Draw, so a move goes to the first position exactly when Draw shows a
    // legend there.
    return choice.mode == ResultStress || (!model.Breaks().empty() && choice.selectedBreak >= 0);
}

void LegendLayer::MoveFirst(int dx, int dy)
{
    first.x += dx;
    first.y += dy;
}

void LegendLayer::MoveSecond(int dx, int dy)
{
    second.x += dx;
    second.y += dy;
}

void LegendLayer::ChangeSizeFactor(int steps)
{
    // Counted in tenths so that repeated steps land on the bounds exactly.
    const int tenths = static_cast<int>(std::lround(sizeFactor * 10.0f)) + steps;
    // From 1.0 with steps = -5: 10 - 5 = 5, clamped to 6, giving 0.6.
    sizeFactor = static_cast<float>(std::clamp(tenths, 6, 10)) / 10.0f;
}

void LegendLayer::Resized(int width, int, bool keep)
{
    // A window 1000 pixels wide puts the first legend at (650, 15).
    if (!keep || first.x == LegendPosition::kUnset)
        first = {width - 350, 15, 100};
    if (!keep || second.x == LegendPosition::kUnset)
        second = {0, 0, 100};
}

void LegendLayer::Draw(const Plant& model, const ResultChoice& choice, const SceneParams& scene, int width, int height)
{
    if (width != lastWidth || height != lastHeight) {
        const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
        // Positions are kept only if Ctrl and Shift are both held at the moment the new size is
        // seen.
        Resized(width, height, (mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier));
        lastWidth = width;
        lastHeight = height;
    }
    const bool stress = choice.mode == ResultStress;
    const bool helb = !model.Breaks().empty() && choice.selectedBreak >= 0;
    if (!stress && !helb)
        return;

    GLfloat clear[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // The text is the inverse of the clear colour: a white background (1, 1, 1) gives black text.
    const StressRgb textColour{1.0f - clear[0], 1.0f - clear[1], 1.0f - clear[2]};

    const WindowCoordinates window(width, height, 10.0, -10.0);

    const bool russian = russianTexts();
    // A zero legend font base falls back to the scene's font.
    const unsigned font = scene.legendFontBase != 0 ? scene.legendFontBase : scene.fontBase;
    if (stress) {
        const StressScale& s = choice.stress.scale;
        // A calculated scale labels its ends with the maximum start and end values; otherwise the
        // relative legend is used.
        const LegendLayout l = s.calculated
                                   ? CalculatedLegend(s, StressMaxStartLabel(model, choice), StressMaxEndLabel(model, choice), russian)
                                   : RelativeLegend(s, russian);
        DrawLegendLayout(l, first.x, first.y, font, textColour, false);
    }
    // The HELB legend is also placed at the first position.
    if (helb)
        DrawLegendLayout(HelbLegend(russian), first.x, first.y, font, textColour, true);

}

} // namespace tv
