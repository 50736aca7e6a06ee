#pragma once
// What the picture shows, set on the model and the display values as the
// viewer's result dialogs set it when they are confirmed as they open, with
// only the stress case or form picked.

class Plant;

namespace tv {

struct DisplayState;
enum class RenderDisplay;

// `item`: the stress case (the HELB cases after the stress cases) or the form,
// from 0, as ResolveRenderItem found it.
void SetUpDisplay(Plant& model, DisplayState& display, RenderDisplay what, int item);

} // namespace tv
