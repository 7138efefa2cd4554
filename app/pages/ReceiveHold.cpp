#include "pages/ReceiveHold.h"

TReceiveHold::TScope::TScope(TReceiveHold& hold) : hold_(hold)
{
    hold_.active_ = true;
    if (hold_.button_) {
        buttonWasEnabled_ = hold_.button_->isEnabled();
        hold_.button_->setEnabled(false);
    }
}

TReceiveHold::TScope::~TScope()
{
    if (hold_.button_)
        hold_.button_->setEnabled(buttonWasEnabled_);
    hold_.active_ = false;
}
