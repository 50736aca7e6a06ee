#pragma once
// Drawing of a support or load with legacy OpenGL: the glyph in the line model,
// the symbol in 3D, the leader of a shifted symbol, and a double support as its
// pair of members. The painter picks the kind's pictures by the support's kind.

class SupportBase;

namespace tv::render {

// pixelScale is the number of pixels per model unit. A double support's members
// are drawn by moving its symbol to each member and back, so the support is
// changed meanwhile and left as it was.
void DrawSupport(SupportBase& support, bool lineModel, float pixelScale);

} // namespace tv::render
