#include "pages/ReceiveHold.h"

TReceiveHold::TScope::TScope(TReceiveHold& hold) : hold_(hold)
{
    hold_.active_ = true;
    if (hold_.button_) {
        // Its own state: a window made busy around the receive disables the
        // button's ancestors, which must not leave the button off afterwards.
        buttonWasEnabled_ = !hold_.button_->testAttribute(Qt::WA_ForceDisabled);
        hold_.button_->setEnabled(false);
    }
}

TReceiveHold::TScope::~TScope()
{
    if (hold_.button_)
        hold_.button_->setEnabled(buttonWasEnabled_);
    hold_.active_ = false;
}
