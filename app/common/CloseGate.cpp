#include "common/CloseGate.h"

#include "ui/WorkScope.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

TCloseGate::TCloseGate(QWidget& window, std::function<void(int result)> close, bool everyWindow,
                       std::function<bool()> cancels, std::function<void(bool waiting)> waiting)
    : window_(&window), everyWindow_(everyWindow), close_(std::move(close)), cancels_(std::move(cancels)),
      showWaiting_(std::move(waiting)), alive_(std::make_shared<bool>(true))
{
    // Work that names no window is the modal window's on top, where one is:
    // the dialog whose button runs it.
    if (!Work().ModalWindow)
        Work().ModalWindow = [] { return static_cast<TWorkState::Window>(QApplication::activeModalWidget()); };
}

TWorkState::Window TCloseGate::Key() const
{
    return everyWindow_ ? nullptr : static_cast<TWorkState::Window>(window_.data());
}

TCloseGate::~TCloseGate()
{
    *alive_ = false;
    if (waiting_)
        ShowWaiting(false);
    if (waiting_ || cancelled_)
        Work().Release(Key());
}

bool TCloseGate::Defer(int& result)
{
    const TWorkState::Window window = Key();
    if (!Work().HasWork(window)) {
        // No work of the window is open (any more): the close goes on, as a
        // cancel once one came.
        if (cancelled_)
            result = QDialog::Rejected;
        if (waiting_) {
            waiting_ = false;
            ShowWaiting(false);
        }
        if (cancelled_) {
            // The rest of the cancelled work's caller runs after the close: it
            // begins nothing and an accept of it stays a cancel, until the
            // event loop has it back.
            QTimer::singleShot(0, window_.data(), [this, alive = alive_, window] {
                if (!*alive)
                    return;
                cancelled_ = false;
                Work().Release(window);
            });
        }
        return false;
    }
    // The window says that its close waits before anything waits.
    const bool first = !waiting_;
    if (first) {
        waiting_ = true;
        ShowWaiting(true);
    }
    const bool cancels = !cancels_ || cancels_();
    if (cancels && (result != QDialog::Accepted || cancelled_)) {
        cancelled_ = true;
        result_ = QDialog::Rejected;
        Work().CancelForClose(window);
    } else {
        result_ = result;
    }
    if (first) {
        // The close comes once the work has returned and its stack has
        // unwound (the work's last scope closes inside it).
        Work().WhenDone(window, [this, alive = alive_] {
            if (*alive && window_)
                QTimer::singleShot(0, window_.data(), [this, alive] {
                    if (*alive)
                        Finish();
                });
        });
    }
    return true;
}

void TCloseGate::ShowWaiting(bool waiting)
{
    if (showWaiting_)
        showWaiting_(waiting);
}

void TCloseGate::Finish()
{
    if (!waiting_)
        return;
    waiting_ = false;
    ShowWaiting(false);
    close_(result_);
}
