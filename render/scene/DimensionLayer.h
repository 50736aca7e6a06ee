#pragma once
// The dimensions' part of the frame: extension and dimension lines, arrow marks
// and texts of every dimension of the list, and their anchor points for picking.
// The scene calls it from its dimension hooks; the view tells it which dimension
// is under the cursor.

#include "model/dims/Dimension.h"
#include "render/fonts/OutlineFont.h"

#include <QFont>

#include <array>
#include <cstdint>

namespace tv {

class DimensionLayer {
public:
    explicit DimensionLayer(DimensionList* list = nullptr) : list(list) {}

    void SetList(DimensionList* l) { list = l; }
    DimensionList* List() const { return list; }

    // The colour of dimensions not under the cursor ("Dimensions color").
    void SetColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) { colour = {r, g, b}; }
    std::array<std::uint8_t, 3> Colour() const { return colour; }
    // The font of the texts; its pixel height is the text size. The lists are
    // rebuilt on the next frame.
    void SetFont(const QFont& f, bool outlines);
    int FontSize() const { return fontSize; }
    // The dimension under the cursor (drawn red), -1 for none.
    void SetHovered(int id) { hovered = id; }
    int Hovered() const { return hovered; }

    // Draws every visible dimension with the current matrices (lighting off).
    void Draw();
    // Each dimension's anchor points as points named by its identifier; false
    // when there is nothing to pick.
    bool DrawAnchors() const;

private:
    void EnsureFont();
    void DrawText(const Dimension& d, const DimensionShape& s, const std::string& text, int down);

    DimensionList* list;
    std::array<std::uint8_t, 3> colour{238, 0, 0};
    int hovered = -1;
    QFont font{"Arial"};
    bool outlines = false;
    int fontSize = 19;
    OutlineFont glFont;
    const void* fontContext = nullptr;
    bool fontDirty = true;
};

} // namespace tv
