/*
 * The order of steps matters. The display gets its element drawing settings before the scene is
 * built from a pointer to it, and the scene's mesh detail comes from those same settings. Only
 * then does the view receive its settings and the scene, and the scene receive the view's
 * dimension layer. The caller owns the returned scene.
 */
#include "view/ViewSceneSetup.h"

#include "settings/TarvexVSetting.h"
#include "display/DisplayState.h"
#include "model/Plant.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "render/frame/ViewSettingsRecord.h"

namespace tv {

std::unique_ptr<ModelScene> AttachModelScene(MainView& view, Plant& model, DisplayState& display,
                                             const TarvexVSetting& record)
{
    display.elementDraw = ElementDrawSettingsFromRecord(record);
    auto scene = std::make_unique<ModelScene>(model, &display);
    scene->ApplyMeshSettings(display.elementDraw, model.DefaultRadius());
    view.SetSettings(ViewSettingsFromRecord(record));
    view.SetLayers(scene.get());
    scene->SetDimensionLayer(&view.DimensionsLayer());
    return scene;
}

} // namespace tv
