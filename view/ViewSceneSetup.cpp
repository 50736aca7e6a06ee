#include "view/ViewSceneSetup.h"

#include "settings/TarvexVSetting.h"
#include "document/DisplayState.h"
#include "model/CModel.h"
#include "view/CTarvexView.h"
#include "view/ModelScene.h"
#include "view/ViewSettingsRecord.h"

namespace tv {

std::unique_ptr<ModelScene> AttachModelScene(CTarvexView& view, CModel& model, DisplayState& display,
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
