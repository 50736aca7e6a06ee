#pragma once
// Drawing of the gathered line and solid batches, and the reading of the frame's
// matrices that the batches' view-dependent outlines are worked out with.

#include "geometry/elements/LineBatch.h"
#include "geometry/elements/MeshBatch.h"
#include "geometry/elements/ScreenProjection.h"

namespace tv::render {

// One glDrawArrays(GL_LINES) per width and one GL_POINTS per point size, from
// client arrays. The caller's client arrays, colour, line width and point size
// are kept.
void Draw(const LineBatch& batch);
// The same without lighting, so that the lines keep their colours in a lit
// picture; the caller's lighting is kept.
void DrawUnlit(const LineBatch& batch);
// The same dashed (a stipple of 0xF99F, each bit two pixels) and unlit: the
// lines of rigid elements without a tube body. The dashes start anew at each
// segment. The caller's lighting and stipple are kept.
void DrawDashed(const LineBatch& batch);
// One glDrawArrays(GL_TRIANGLES) from client arrays; the caller's client arrays
// are kept.
void Draw(const MeshBatch& batch);

// The current modelview and projection matrices and viewport.
ScreenProjection CurrentProjection();

} // namespace tv::render
