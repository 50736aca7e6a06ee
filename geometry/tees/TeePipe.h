#pragma once
// A tee: a node where three or more pipe ends meet. It keeps the element ends
// that meet there, finds the straight through-runs among them and builds a solid
// body for every branch (the render layer draws them).

#include "geometry/Vec3.h"
#include "geometry/tees/TeeRenderers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TeePipe {
public:
    // Decides whether the tee of an element is drawn (the drawing pass passes
    // tests such as whether the element is shown).
    using ElementPredicate = std::function<bool(std::int32_t elementIndex)>;

    TeePipe(float size, const tv::Vec3& position, std::string_view label);

    // One element end at the node: the element's direction when it starts here, its
    // negation when it ends here (endsHere).
    void AddItem(std::int32_t elementIndex, const tv::Vec3& direction, float length, bool endsHere, float radius);
    // Size above zero and at least two branches with a radius and a direction.
    bool IsValid() const;
    // Pairs the collinear branches into collars and gives every other branch a stub.
    bool Build();

    // True when the predicate holds for one of the tee's elements (always without one).
    bool AnyHolds(const ElementPredicate& predicate) const;

    // Two directions are collinear (parallel or opposite) when every component of
    // their cross product is below 5.9604645e-7 once both are normalised.
    static bool Collinear(const tv::Vec3& a, const tv::Vec3& b);

    void SetPaint(bool on, float r, float g, float b);
    // The paint colour replaces the bodies' own colours while painting is on.
    bool Painted() const { return paint; }
    const float* PaintColour() const { return paintColour; }
    float Size() const { return size; }
    const tv::Vec3& Position() const { return position; }
    const char* Label() const { return label; }
    const std::vector<std::shared_ptr<TeeItem>>& Items() const { return items; }
    const std::vector<std::shared_ptr<IRendererTeePipeItems>>& Renderers() const { return renderers; }
    const std::vector<std::int32_t>& ElementIndices() const { return elementIndices; }

private:
    float size;
    tv::Vec3 position;
    char label[9] = {};
    bool paint = false;
    float paintColour[3] = {0.0f, 0.0f, 0.0f};
    std::vector<std::shared_ptr<TeeItem>> items;
    std::vector<std::shared_ptr<IRendererTeePipeItems>> renderers;
    std::vector<std::int32_t> elementIndices;
};
