#pragma once
// What the user chose to see of the loaded results: the display mode, the
// chosen form of each set and the ratios they are drawn at, the stress case
// and its view, the sign of eigen forms, the phase of complex forms, the
// frames a time history plays, the chosen break and the tubes' colour
// gradient. The results themselves stay with the plant; a new load
// case starts from a fresh choice (ResultModes.h).

#include "display/FormView.h"
#include "model/ResultSets.h"
#include "model/StressScale.h"

#include <cstdint>
#include <vector>

namespace tv {

// The frames a time-history display plays: first to last by step, looping or not.
struct TimeHistoryPlayback {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t step = 1;
    bool loop = false;
};

// The stress view: its options, the scale of the shown case and the elements
// its range filter hid (the stress colouring keeps them).
struct StressView {
    StressOptions options;
    StressScale scale;
    std::vector<std::int32_t> rangeHidden;
};

struct ResultChoice {
    std::int32_t mode = ResultNone;  // ResultDisplayMode
    std::int32_t stressTable = -1;   // the shown stress case, -1 none
    bool stressColouring = false;    // the elements carry the stress colours
    std::int32_t eigenSign = 1;      // +1 or -1
    std::int32_t complexPhase = 0;   // degrees: 0, 90, 180 or 270
    std::int32_t gradientMode = 0;   // deformed tubes: 0 plain, 1 stepped, 2 smooth
    std::int32_t selectedBreak = -1; // the chosen HELB case, -1 none
    FormViews forms;
    TimeHistoryPlayback timeHistory;
    StressView stress;
};

} // namespace tv
