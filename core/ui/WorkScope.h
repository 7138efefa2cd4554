// The work a function does for a window, and the one rule for a close or a
// cancel that comes while it works.
//
// A function holds a TWorkScope from its first step to its last: a page's
// receive, a side-menu function, a dialog's button that talks to the printer,
// a transfer. Scopes nest on the user-interface thread, and each belongs to a
// window: the one it names, else the modal window on top when it opens, else
// the window of the scope it opens inside.
//
// A window that is asked to close while work of its own is open does not
// close under it: it cancels that work (quietly: the user has left) and closes
// once the work has returned. A cancel control cancels the innermost work and
// says so. Cancelled work stops at its next step: a transfer that has not
// begun is not sent, a running one ends, and while a close waits no box is
// shown (each answers as nobody can be asked: OK, Cancel, No or Abort), so
// that nothing is written and no success is reported after the user left.
// The function asks its scope whether it was cancelled; it keeps no flag of
// its own.
#pragma once

#include <functional>
#include <vector>

class TWorkState {
public:
    // A window as the work knows it (the widget's address; never dereferenced).
    using Window = const void*;

    int Depth() const { return static_cast<int>(open_.size()); }
    // Work is open that belongs to the window (any window: nullptr).
    bool HasWork(Window window) const;
    // The innermost open work was cancelled.
    bool Cancelled() const;
    // Work was cancelled by a close that waits for it, or the close of the
    // window in front (of every window) waits: nobody is there to answer a
    // box.
    bool Silenced() const;

    // A close of the window (every window: nullptr) while its work is open:
    // every scope of the window and every scope opened inside one of them is
    // cancelled, and so is any scope opened until Release (the window has
    // closed and the caller of its work has returned). The running transfer
    // is cancelled without a notice.
    void CancelForClose(Window window);
    // The window has closed (or gave up closing): its new work runs again.
    void Release(Window window);
    // A cancel control: the innermost open work is cancelled (the control
    // cancels its running transfer itself, with the routine's notice).
    void CancelInnermost();
    // Runs fn once, when no work of the window is open any more (at once if
    // none is).
    void WhenDone(Window window, std::function<void()> fn);

    // The window of a scope that names none: the application's modal window
    // on top (nullptr for none). The GUI installs it; without it the scope
    // takes its parent's window.
    std::function<Window()> ModalWindow;
    // Cancels the running transfer, if one runs, without the routine's
    // notice. Installed by the owner of the job routine.
    std::function<void()> CancelTransfer;
    // A close waits for work (true) or waits no more (false): the window
    // shows it. Installed by the main window.
    std::function<void(bool waiting)> CloseWaiting;

private:
    friend class TWorkScope;
    struct TOpen {
        unsigned id = 0;
        Window window = nullptr;
        bool cancelled = false;
        bool quiet = false;
    };
    struct TWaiter {
        Window window = nullptr;
        std::function<void()> fn;
    };
    unsigned Open(Window window);
    void Close(unsigned id);
    const TOpen* Find(unsigned id) const;
    void RunWaiters();
    bool Barred() const;

    std::vector<TOpen> open_;
    std::vector<Window> barred_;
    std::vector<TWaiter> waiters_;
    unsigned nextId_ = 1;
};

// The run's one work state (the user-interface thread's).
TWorkState& Work();

class TWorkScope {
public:
    explicit TWorkScope(TWorkState::Window window = nullptr, TWorkState& state = Work());
    ~TWorkScope();
    TWorkScope(const TWorkScope&) = delete;
    TWorkScope& operator=(const TWorkScope&) = delete;

    // The user closed the window or pressed a cancel control since the scope
    // opened: the function stops at its next step.
    bool Cancelled() const;
    TWorkState::Window Window() const;

private:
    TWorkState& state_;
    unsigned id_;
};
