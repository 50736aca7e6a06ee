#pragma once
// The scene the main view draws, set up from the stored settings the same way
// wherever a view is made: the main window and the batch tool's renderer.

#include <memory>

class Plant;
class MainView;
class TarvexVSetting;

namespace tv {

struct DisplayState;
class ModelScene;

// Gives `display` the record's element drawing settings, makes a scene of the
// model with their mesh detail, and gives it to the view with the view's own
// settings. The scene must outlive its use by the view.
std::unique_ptr<ModelScene> AttachModelScene(MainView& view, Plant& model, DisplayState& display,
                                             const TarvexVSetting& record);

} // namespace tv
