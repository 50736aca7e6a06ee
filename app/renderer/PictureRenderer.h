#pragma once
// The picture of the view for a set of render options, drawn without a window
// or display: the model is loaded and its scene set up as the viewer does it,
// the options are applied as the viewer's result dialogs apply them, and the
// frame is drawn by the viewer's frame renderer into a context that needs no
// display, then written whole to the picture's file.

#include <iosfwd>
#include <string>

class QImage;

namespace tv {

struct RenderOptions;

// Needs a QGuiApplication. Returns the exit status: 0 written; 1 the file could
// not be loaded, the picture not drawn or not written; 2 the file lacks the
// load case, stress case or form asked for. Messages begin with `program`.
int RenderPicture(const RenderOptions& options, const std::string& program, std::ostream& err);

// The status texts the viewer shows beside the view (the load case, what is
// shown, the display ratio), written into the picture's lower right corner
// in the colour that stands out from the background.
void DrawStatusTexts(QImage& image, const std::string& lines);

} // namespace tv
