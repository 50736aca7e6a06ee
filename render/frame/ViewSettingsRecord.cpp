/*
 * Turns the stored settings record into the view's settings and the element drawing settings,
 * converting integer flags to bools and keeping values in range.
 */
#include "render/frame/ViewSettingsRecord.h"

#include "settings/TarvexVSetting.h"

#include <algorithm>

namespace tv {

ViewSettings ViewSettingsFromRecord(const TarvexVSetting& r)
{
    ViewSettings s;
    // An angle of 0 becomes 1 and an angle of 15 becomes 10.
    s.rotationStep = std::clamp<int>(r.rotateAngle, 1, 10);
    s.offscreenDrawing = r.drawType == 1;
    s.correctAxisLabels = r.correctAxisLabels != 0;
    s.showInternalNodes = r.showInternalNodes != 0;
    s.boldLabels = r.boldFont != 0;
    s.caps = r.closingPipes != 0;
    s.backgroundColour = r.backgroundColor;
    s.lineModelColour = r.lineModelColor;
    s.labelColour = r.labelsColor;
    s.labelShift = {r.labelsShift[0], r.labelsShift[1], r.labelsShift[2]};
    return s;
}

ElementDrawSettings ElementDrawSettingsFromRecord(const TarvexVSetting& r)
{
    ElementDrawSettings d;
    // A zero or negative width falls back to 1.
    d.lineWidth = r.lineWidth > 0.0f ? r.lineWidth : 1.0f;
    d.pipeSides = r.countEdgesForPipe;
    d.bendSegments = r.countBendSegments;
    d.valvesAsBow = r.showValvesAsBow != 0;
    return d;
}

} // namespace tv
