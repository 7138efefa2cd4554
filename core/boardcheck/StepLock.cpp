#include "boardcheck/StepLock.h"

namespace {

TStepButtons Only(int step) {
    TStepButtons buttons{};
    buttons[step - 1] = true;
    return buttons;
}

TStepButtons AllReleased(bool clockOffered) { return {true, true, clockOffered, true, true}; }

}  // namespace

TStepButtons WaitingStepButtons() { return Only(1); }

TStepButtons StepButtonsAfter(int finished, bool holdReleased, bool clockOffered) {
    if (holdReleased) return AllReleased(clockOffered);
    switch (finished) {
    case 1: return Only(2);
    case 2: return Only(clockOffered ? 3 : 4);
    case 3: return Only(4);
    case 4: return Only(5);
    default: return Only(1);
    }
}

TStepButtons StepButtonsOnHold(const TInspectionSteps& steps, const TStepButtons& current) {
    if (steps.holdReleased) return AllReleased(steps.clockOffered);
    auto done = [&](int step) { return steps.doneStep == step; };
    TStepButtons buttons = current;
    if (steps.clockOffered) {
        for (int step = 2; step <= kInspectionStepCount; ++step) buttons[step - 1] = done(step - 1);
    } else {
        buttons[1] = done(1);
        buttons[3] = done(2);
        buttons[4] = done(4);
    }
    buttons[0] = done(5);
    if (steps.doneStep == 0) buttons[0] = true;
    return buttons;
}
