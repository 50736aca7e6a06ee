#include "view/ViewSceneSetup.h"

#include "app/settings/TarvexVSetting.h"
#include "model/CModel.h"
#include "view/CTarvexView.h"
#include "view/ModelScene.h"
#include "view/ViewSettingsRecord.h"

namespace tv {

std::unique_ptr<ModelScene> AttachModelScene(CTarvexView& view, CModel& model, const DisplayState& display,
                                             const TarvexVSetting& record)
{
    ApplyElementDrawSettings(record);
    auto scene = std::make_unique<ModelScene>(model, &display);
    scene->ApplyMeshSettings(record.countEdgesForPipe, record.countBendSegments, model.DefaultRadius());
    view.SetSettings(ViewSettingsFromRecord(record));
    view.SetLayers(scene.get());
    scene->SetDimensionLayer(&view.DimensionsLayer());
    return scene;
}

} // namespace tv
