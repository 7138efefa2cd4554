#include "ui/WorkScope.h"

#include <algorithm>

TWorkState& Work()
{
    static TWorkState state;
    return state;
}

bool TWorkState::HasWork(Window window) const
{
    if (!window)
        return !open_.empty();
    return std::any_of(open_.begin(), open_.end(), [window](const TOpen& o) { return o.window == window; });
}

bool TWorkState::Cancelled() const
{
    return !open_.empty() && open_.back().cancelled;
}

bool TWorkState::Silenced() const
{
    // Also between the cancelled work's return and the close it waits for:
    // the rest of the caller that ran it asks nobody either.
    return Barred() ||
           std::any_of(open_.begin(), open_.end(), [](const TOpen& o) { return o.cancelled && o.quiet; });
}

bool TWorkState::Barred() const
{
    // While a close waits, and until the caller of the work it cancelled has
    // returned, nothing new begins: the only work that can begin then is the
    // rest of that caller.
    return !barred_.empty();
}

unsigned TWorkState::Open(Window window)
{
    if (!window && ModalWindow)
        window = ModalWindow();
    const TOpen* parent = open_.empty() ? nullptr : &open_.back();
    if (!window && parent)
        window = parent->window;
    TOpen entry;
    entry.id = nextId_++;
    entry.window = window;
    // Work opened inside cancelled work, or for a window whose close waits,
    // is cancelled from its start.
    if (parent && parent->cancelled) {
        entry.cancelled = true;
        entry.quiet = parent->quiet;
    } else if (Barred()) {
        entry.cancelled = true;
        entry.quiet = true;
    }
    open_.push_back(entry);
    return entry.id;
}

const TWorkState::TOpen* TWorkState::Find(unsigned id) const
{
    const auto it = std::find_if(open_.begin(), open_.end(), [id](const TOpen& o) { return o.id == id; });
    return it == open_.end() ? nullptr : &*it;
}

void TWorkState::Close(unsigned id)
{
    const auto it = std::find_if(open_.begin(), open_.end(), [id](const TOpen& o) { return o.id == id; });
    if (it == open_.end())
        return;
    open_.erase(it);
    RunWaiters();
}

void TWorkState::RunWaiters()
{
    // A waiter may open work or wait again: take the ready ones out first.
    std::vector<std::function<void()>> ready;
    for (auto it = waiters_.begin(); it != waiters_.end();) {
        if (!HasWork(it->window)) {
            ready.push_back(std::move(it->fn));
            it = waiters_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : ready)
        fn();
}

void TWorkState::CancelForClose(Window window)
{
    if (std::find(barred_.begin(), barred_.end(), window) == barred_.end())
        barred_.push_back(window);
    bool inside = false;
    for (TOpen& o : open_) {
        inside = inside || !window || o.window == window;
        if (inside) {
            o.cancelled = true;
            o.quiet = true;
        }
    }
    if (inside && CancelTransfer)
        CancelTransfer();
}

void TWorkState::Release(Window window)
{
    barred_.erase(std::remove(barred_.begin(), barred_.end(), window), barred_.end());
}

void TWorkState::CancelInnermost()
{
    if (!open_.empty())
        open_.back().cancelled = true;
}

void TWorkState::WhenDone(Window window, std::function<void()> fn)
{
    if (!HasWork(window)) {
        fn();
        return;
    }
    waiters_.push_back({window, std::move(fn)});
}

TWorkScope::TWorkScope(TWorkState::Window window, TWorkState& state) : state_(state), id_(state.Open(window)) {}

TWorkScope::~TWorkScope()
{
    state_.Close(id_);
}

bool TWorkScope::Cancelled() const
{
    const TWorkState::TOpen* open = state_.Find(id_);
    return open && open->cancelled;
}

TWorkState::Window TWorkScope::Window() const
{
    const TWorkState::TOpen* open = state_.Find(id_);
    return open ? open->window : nullptr;
}
