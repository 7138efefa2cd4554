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
// once the work has returned. A cancel control cancels the function the user
// started: the work of the window whose work runs innermost, from the first
// scope of that window on, and the function then tells the cancel once.
// Cancelled work stops at its next step: a transfer that has not begun is not
// sent, a running one ends, and no box is shown (each answers as nobody can
// be asked: OK, Cancel, No or Abort) but the one cancel notice, so that
// nothing is written, nothing is asked and no success is reported after the
// cancel. The function asks its scope whether it was cancelled; it keeps no
// flag of its own.
#pragma once

#include <functional>
#include <string>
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
    // Open work was cancelled (by a close or by a cancel control), or the
    // close of a window waits: nobody is asked anything. The cancel notice
    // alone is told (TellTransferCancelled).
    bool Silenced() const;

    // A close of the window (every window: nullptr) while its work is open:
    // every scope of the window and every scope opened inside one of them is
    // cancelled, and so is any scope opened until Release (the window has
    // closed and the caller of its work has returned). The running transfer
    // is cancelled without a notice.
    void CancelForClose(Window window);
    // The window has closed (or gave up closing): its new work runs again.
    void Release(Window window);
    // A cancel control: the function the user started is cancelled, with its
    // running transfer, at once.
    void CancelFunction();
    // A cancel control's notice is due: the innermost work was cancelled by
    // one, and nothing has told it yet.
    bool CancelNoticeDue() const;
    // The notice has been told: the rest of the function tells nothing.
    void CancelNoticeTold();
    // A file the innermost work has written to the printer whole.
    void NoteWritten(const std::string& name);
    // The files the function a cancel control cancelled had written whole
    // before the cancel, in order.
    std::vector<std::string> WrittenBeforeCancel() const;
    // Runs fn once, when no work of the window is open any more (at once if
    // none is).
    void WhenDone(Window window, std::function<void()> fn);

    // The window of a scope that names none: the application's modal window
    // on top (nullptr for none). The GUI installs it; without it the scope
    // takes its parent's window.
    std::function<Window()> ModalWindow;

private:
    friend class TWorkScope;
    struct TOpen {
        unsigned id = 0;
        Window window = nullptr;
        bool cancelled = false;
        // Cancelled by a close: nothing at all is told.
        bool quiet = false;
        // Cancelled by a cancel control, and whether its notice was told.
        bool user = false;
        bool told = false;
        // A job's scope: part of its caller's function.
        bool job = false;
        std::vector<std::string> written;
        std::function<void(bool quiet)> cancel;
    };
    struct TWaiter {
        Window window = nullptr;
        std::function<void()> fn;
    };
    unsigned Open(Window window, bool job);
    void Close(unsigned id);
    TOpen* Find(unsigned id);
    const TOpen* Find(unsigned id) const;
    void RunWaiters();
    bool Barred() const;
    // Marks the scopes from index first on cancelled and runs their cancels.
    void CancelFrom(size_t first, bool quiet);

    std::vector<TOpen> open_;
    std::vector<Window> barred_;
    std::vector<TWaiter> waiters_;
    unsigned nextId_ = 1;
};

// The run's one work state (the user-interface thread's).
TWorkState& Work();

class TWorkScope {
public:
    // job: the scope of one transfer job, or of a dialog that runs the
    // caller's job (the communication and progress dialogs), which a cancel
    // control counts as part of its caller's function, with the work of the
    // dialog inside it.
    explicit TWorkScope(TWorkState::Window window = nullptr, TWorkState& state = Work(), bool job = false);
    ~TWorkScope();
    TWorkScope(const TWorkScope&) = delete;
    TWorkScope& operator=(const TWorkScope&) = delete;

    // The user closed the window or pressed a cancel control since the scope
    // opened: the function stops at its next step.
    bool Cancelled() const;
    TWorkState::Window Window() const;
    // What the scope's owner does when the scope is cancelled (a job
    // routine ends its running job; quiet: by a close, without the notice).
    void OnCancel(std::function<void(bool quiet)> cancel);

private:
    TWorkState& state_;
    unsigned id_;
};
