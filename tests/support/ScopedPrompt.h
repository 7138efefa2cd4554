// The base of a prompt that a test installs for a scope: it stands in for
// the prompt installed before it, which it can still hand a request to, and
// puts that one back when it goes.
#pragma once

#include "ui/UserPrompt.h"

class TScopedPrompt : public TUserPrompt {
public:
    TScopedPrompt() : previous_(SetUserPrompt(this)) {}
    ~TScopedPrompt() override { SetUserPrompt(previous_); }
    TScopedPrompt(const TScopedPrompt&) = delete;
    TScopedPrompt& operator=(const TScopedPrompt&) = delete;

protected:
    TUserPrompt& Previous() const { return *previous_; }

private:
    TUserPrompt* previous_;
};
