#pragma once
// What the user chose to show: the result display and the drawing's choices.
// The document owns one; the drawing pass reads it.

#include "display/ResultChoice.h"
#include "geometry/elements/ElementSettings.h"
#include "model/DisplacementOptions.h"
#include "model/FormAnimation.h"

namespace tv {

// Display values of labels and points.
constexpr int kDisplayShown = 10;
constexpr int kDisplayHidden = -1000;
constexpr int kDisplayHiddenWhileRotating = -2000;

struct DisplayState {
    int labelsValue = kDisplayHidden; // kDisplayShown, kDisplayHidden or kDisplayHiddenWhileRotating
    int pointsValue = kDisplayHidden;
    bool dimensionsShown = true;
    bool supportLabels = false; // support names
    bool supportMarkerTexts = false;
    bool pointsOfIntersection = false;
    int blinkState = 0; // 0 none, 1 valves, 2 supports, 3 both
    bool helbBlink = false;
    bool teeFlag = true;              // tees are drawn
    DisplacementOptions displacement; // the displacement dialog's drawing choices
    AnimationSettings animation;      // the animation dialog's choices
    ElementDrawSettings elementDraw;  // line width, mesh detail and valve style of the elements
    ResultChoice result;              // what is shown of the results
};

// Blink state after the valve command: toggles the valve bit.
inline int ToggleValveBlink(int state)
{
    return state ^ 1;
}
// Blink state after the support command: 1 -> 3, 2 -> 0, 0 -> 2, any other -> 1.
inline int ToggleSupportBlink(int state)
{
    switch (state) {
    case 1:
        return 3;
    case 2:
        return 0;
    case 0:
        return 2;
    default:
        return 1;
    }
}

} // namespace tv
