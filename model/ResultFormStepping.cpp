// Stepping through the shown form: the Space key and the time-history frames.

#include "model/FormAnimation.h"
#include "model/ResultBaseModel.h"

bool CResultBaseModel::StepTimeHistoryFrame()
{
    if (!timeHistory.HasForms())
        return false;
    bool wrapped = false;
    const std::int32_t next =
        tv::NextTimeHistoryFrame(timeHistory.selected, timeHistoryFirst, timeHistoryLast, timeHistoryStep, wrapped);
    // Frame numbers outside the set are not shown: the first frame is taken.
    timeHistory.selected = next >= 0 && next < timeHistory.count ? next : 0;
    return !wrapped || timeHistoryLoop;
}

bool CResultBaseModel::ApplySpaceKey()
{
    switch (resultDisplayMode) {
    case ResultEigen:
        eigenSign = eigenSign > 0 ? -1 : 1;
        return true;
    case ResultComplex:
        complexPhase = (complexPhase + 90) % 360;
        return true;
    case ResultTimeHistory:
        StepTimeHistoryFrame();
        return true;
    default:
        return false;
    }
}
