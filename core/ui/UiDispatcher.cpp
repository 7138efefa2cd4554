#include "ui/UiDispatcher.h"

#include <atomic>

namespace {

class TDirectDispatcher final : public TUiDispatcher {
public:
    void RunOnUi(const std::function<void()>& fn) override { fn(); }
};

TDirectDispatcher g_direct;
std::atomic<TUiDispatcher*> g_dispatcher{nullptr};

}  // namespace

TUiDispatcher* SetUiDispatcher(TUiDispatcher* dispatcher)
{
    return g_dispatcher.exchange(dispatcher);
}

TUiDispatcher& UiDispatcher()
{
    TUiDispatcher* d = g_dispatcher.load();
    return d ? *d : static_cast<TUiDispatcher&>(g_direct);
}

void RunOnUi(const std::function<void()>& fn)
{
    UiDispatcher().RunOnUi(fn);
}
