#pragma once
// How the deformed shapes are drawn: chosen in the displacement dialog, held by
// the document (never written to the settings).

namespace tv {

struct DisplacementOptions {
    bool spline = true;              // cubic curve per element instead of straight lines
    bool showUndeformed = true;      // the undeformed model is drawn under the shape
    bool undeformedAsLines = false;  // ... as the line model
    bool linesWhileRotating = false; // the shape is drawn as lines while the user rotates
};

} // namespace tv
