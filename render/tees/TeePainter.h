#pragma once
// Drawing of the tees with legacy OpenGL: their solid bodies, the marked
// bodies, their labels and the tee marker. Each draws only when the predicate
// holds for one of the tee's elements.

#include "geometry/tees/TeePipe.h"

namespace tv::render {

void DrawTee(const TeePipe& tee, const TeePipe::ElementPredicate& predicate);
void DrawTeeMarked(const TeePipe& tee, const TeePipe::ElementPredicate& predicate, bool coloured);
void DrawTeeLabel(const TeePipe& tee, const TeePipe::ElementPredicate& predicate, unsigned fontListBase,
                  const Vec3& shift);
void DrawTeeMarker(const TeePipe& tee, const TeePipe::ElementPredicate& predicate);

} // namespace tv::render
