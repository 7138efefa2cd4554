// Which inspection step may run next: the step markers, the hold box and the
// clock function decide it; the page only shows the result.
#pragma once

#include <array>

constexpr int kInspectionStepCount = 5;

// Enabled state of the five step buttons, Step 1 first.
using TStepButtons = std::array<bool, kInspectionStepCount>;

// The state the lock reads. At most one step is marked done: the one that
// finished last (0 when every marker is white).
struct TInspectionSteps {
    int doneStep = 0;
    bool holdReleased = false;
    bool clockOffered = true;
};

// The buttons of the waiting state: Step 1 alone.
TStepButtons WaitingStepButtons();
// The buttons after step `finished` (1 to 5) succeeded.
TStepButtons StepButtonsAfter(int finished, bool holdReleased, bool clockOffered);
// The buttons after the hold box changed to `steps.holdReleased`. When the hold
// is taken back, each button follows the marker of the step before it; Step 3
// keeps `current` on a model without the clock function; all markers white
// enables Step 1.
TStepButtons StepButtonsOnHold(const TInspectionSteps& steps, const TStepButtons& current);
