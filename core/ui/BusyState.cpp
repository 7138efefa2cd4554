/*
 * TBusyState calls its setter only when the depth passes between 0 and 1, so an inner scope nested
 * on the same state changes nothing.
 */
#include "ui/BusyState.h"

void TBusyState::Enter()
{
    if (++depth_ == 1 && apply_)
        apply_(false);
}

void TBusyState::Leave()
{
    if (depth_ == 0)
        return;
    if (--depth_ == 0 && apply_)
        apply_(true);
}

TBusyScope::TBusyScope(TBusyState& state)
    : TBusyScope([&state](bool enabled) { enabled ? state.Leave() : state.Enter(); })
{
}

TBusyScope::TBusyScope(std::function<void(bool enabled)> setUiEnabled) : set_(std::move(setUiEnabled))
{
    set_(false);
}

TBusyScope::~TBusyScope()
{
    set_(true);
}
