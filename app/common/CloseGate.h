// A window's close that comes while the window's own work is open (a
// transfer, a function its button started) waits for that work: it cancels
// the work (a close is a cancel, whatever result it asks for, unless it is the
// work's own accept), the window says so, and the window closes once the work
// has returned, with the result of a cancel: after the work's own stack has
// unwound, never inside it. Every close of the window (the close box, Escape,
// its Cancel button, done() from code) asks the gate first.
#pragma once

#include "ui/WorkScope.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class TCloseGate {
public:
    // close(result) closes the window for good; it is called once the work
    // has returned, and asks the gate again. everyWindow: the close waits for
    // the work of every window (the main window, whose close ends the run).
    // cancels: whether a close cancels the work (else it only waits for it
    // and keeps its result); by default it does. waiting: the window shows
    // that its close waits (true) or waits no more (false).
    TCloseGate(QWidget& window, std::function<void(int result)> close, bool everyWindow = false,
               std::function<bool()> cancels = {}, std::function<void(bool waiting)> waiting = {});
    ~TCloseGate();
    TCloseGate(const TCloseGate&) = delete;
    TCloseGate& operator=(const TCloseGate&) = delete;

    // true when the close must wait. When it may go on, result becomes the
    // result the window closes with (a cancel's, once a close cancelled the
    // work).
    bool Defer(int& result);
    // A close waits for the window's work.
    bool Waiting() const { return waiting_; }

private:
    void Finish();
    void ShowWaiting(bool waiting);

    TWorkState::Window Key() const;

    QPointer<QWidget> window_;
    bool everyWindow_;
    std::function<void(int)> close_;
    std::function<bool()> cancels_;
    std::function<void(bool)> showWaiting_;
    bool waiting_ = false;
    bool cancelled_ = false;
    int result_ = 0;
    std::shared_ptr<bool> alive_;
};
