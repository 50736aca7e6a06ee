#pragma once
// The drawing styles of the model.

namespace tv {

enum DrawStyle : int { StyleLine = 0, StyleFrontWireframe = 1, StyleWireframe = 2, StyleSolid = 3 };

}  // namespace tv
