#pragma once
// Drawing of the tees with legacy OpenGL: their solid bodies, the marked
// bodies, their labels and the tee marker. Each draws only when the predicate
// holds for one of the tee's elements.

#include "geometry/tees/CTeePipe.h"

namespace tv::render {

void DrawTee(const CTeePipe& tee, const CTeePipe::ElementPredicate& predicate);
void DrawTeeMarked(const CTeePipe& tee, const CTeePipe::ElementPredicate& predicate, bool coloured);
void DrawTeeLabel(const CTeePipe& tee, const CTeePipe::ElementPredicate& predicate, unsigned fontListBase,
                  const Vec3& shift);
void DrawTeeMarker(const CTeePipe& tee, const CTeePipe::ElementPredicate& predicate);

} // namespace tv::render
