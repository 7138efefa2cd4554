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
    return Barred() || std::any_of(open_.begin(), open_.end(),
                                   [](const TOpen& o) { return o.cancelled && (o.quiet || o.user); });
}

bool TWorkState::Barred() const
{
    // While a close waits, and until the caller of the work it cancelled has
    // returned, nothing new begins: the only work that can begin then is the
    // rest of that caller.
    return !barred_.empty();
}

unsigned TWorkState::Open(Window window, bool job)
{
    if (!window && ModalWindow)
        window = ModalWindow();
    const TOpen* parent = open_.empty() ? nullptr : &open_.back();
    if (!window && parent)
        window = parent->window;
    TOpen entry;
    entry.id = nextId_++;
    entry.window = window;
    entry.job = job;
    // Work opened inside cancelled work, or for a window whose close waits,
    // is cancelled from its start.
    if (parent && parent->cancelled) {
        entry.cancelled = true;
        entry.quiet = parent->quiet;
        entry.user = parent->user;
        entry.told = parent->told;
    } else if (Barred()) {
        entry.cancelled = true;
        entry.quiet = true;
    }
    open_.push_back(std::move(entry));
    return nextId_ - 1;
}

TWorkState::TOpen* TWorkState::Find(unsigned id)
{
    const auto it = std::find_if(open_.begin(), open_.end(), [id](const TOpen& o) { return o.id == id; });
    return it == open_.end() ? nullptr : &*it;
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

void TWorkState::CancelFrom(size_t first, bool quiet)
{
    // The owners' cancels run once every scope is marked (a cancel may ask
    // the state).
    std::vector<std::function<void(bool)>> cancels;
    for (size_t i = first; i < open_.size(); ++i) {
        TOpen& o = open_[i];
        if (quiet) {
            o.quiet = true;
        } else if (o.cancelled) {
            continue;  // a close or an earlier press came first
        } else {
            o.user = true;
            o.told = false;
        }
        o.cancelled = true;
        if (o.cancel)
            cancels.push_back(o.cancel);
    }
    for (auto& cancel : cancels)
        cancel(quiet);
}

void TWorkState::CancelForClose(Window window)
{
    if (std::find(barred_.begin(), barred_.end(), window) == barred_.end())
        barred_.push_back(window);
    const auto first = std::find_if(open_.begin(), open_.end(),
                                    [window](const TOpen& o) { return !window || o.window == window; });
    CancelFrom(static_cast<size_t>(first - open_.begin()), true);
}

void TWorkState::Release(Window window)
{
    barred_.erase(std::remove(barred_.begin(), barred_.end(), window), barred_.end());
}

void TWorkState::CancelFunction()
{
    if (open_.empty())
        return;
    // The function is the work of the window whose work runs innermost, from
    // that window's first scope. A job's scope, and the work of a window
    // that opened as a job's (the job's own dialog), count as their caller's.
    const auto jobWindow = [this](Window window) {
        const auto first = std::find_if(open_.begin(), open_.end(), [window](const TOpen& o) { return o.window == window; });
        return first != open_.end() && first->job;
    };
    size_t inner = open_.size() - 1;
    while (inner > 0 && (open_[inner].job || jobWindow(open_[inner].window)))
        --inner;
    const Window window = open_[inner].window;
    size_t first = 0;
    while (open_[first].window != window)
        ++first;
    CancelFrom(first, false);
}

bool TWorkState::CancelNoticeDue() const
{
    if (open_.empty())
        return false;
    const TOpen& o = open_.back();
    return o.user && !o.told && !o.quiet;
}

void TWorkState::CancelNoticeTold()
{
    for (TOpen& o : open_)
        if (o.user)
            o.told = true;
}

void TWorkState::NoteWritten(const std::string& name)
{
    for (TOpen& o : open_)
        o.written.push_back(name);
}

std::vector<std::string> TWorkState::WrittenBeforeCancel() const
{
    const auto root = std::find_if(open_.begin(), open_.end(), [](const TOpen& o) { return o.user; });
    return root == open_.end() ? std::vector<std::string>{} : root->written;
}

void TWorkState::WhenDone(Window window, std::function<void()> fn)
{
    if (!HasWork(window)) {
        fn();
        return;
    }
    waiters_.push_back({window, std::move(fn)});
}

TWorkScope::TWorkScope(TWorkState::Window window, TWorkState& state, bool job)
    : state_(state), id_(state.Open(window, job))
{
}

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

void TWorkScope::OnCancel(std::function<void(bool quiet)> cancel)
{
    if (TWorkState::TOpen* open = state_.Find(id_))
        open->cancel = std::move(cancel);
}
