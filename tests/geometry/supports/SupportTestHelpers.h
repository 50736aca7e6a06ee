#pragma once
// Small helpers for the support tests: a filled support and mesh measurements.

#include "geometry/supports/Supports.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace supporttest {

template <class T>
std::unique_ptr<T> make(tv::SVec3 position, tv::SVec3 direction, float size)
{
    auto s = std::make_unique<T>();
    s->SetPosition(position);
    s->SetDirection(direction);
    s->SetSize(size);
    return s;
}

struct Box {
    tv::SVec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::max()};
    tv::SVec3 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                 -std::numeric_limits<float>::max()};
    tv::SVec3 extent() const { return hi - lo; }
};

// Bounding box of vertices first..last of a mesh.
inline Box bounds(const tv::SymbolMesh& m, int first, int last)
{
    Box b;
    for (int i = first; i <= last; ++i) {
        const tv::SVec3 v = m.vertex(i);
        b.lo = {std::min(b.lo.x, v.x), std::min(b.lo.y, v.y), std::min(b.lo.z, v.z)};
        b.hi = {std::max(b.hi.x, v.x), std::max(b.hi.y, v.y), std::max(b.hi.z, v.z)};
    }
    return b;
}
inline Box bounds(const tv::SymbolMesh& m) { return bounds(m, 0, m.vertexCount() - 1); }

// Mean of the 12 distinct points of a 13-point ring.
inline tv::SVec3 ringCentre(const tv::SymbolMesh& m, int first, int points = 12)
{
    tv::SVec3 c;
    for (int k = 0; k < points; ++k)
        c += m.vertex(first + k);
    return c * (1.0f / points);
}

} // namespace supporttest
