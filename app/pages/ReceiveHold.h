// The hold a page takes while it receives (or sends) its data: the page is
// busy, every command that would change what it shows does nothing meanwhile,
// and its receive button stays disabled. A scope takes the hold and gives it
// back on every way out.
#pragma once

#include <QPointer>
#include <QWidget>

class TReceiveHold {
public:
    bool Active() const { return active_; }
    // The page's receive button, disabled while the hold lasts.
    void SetButton(QWidget* button) { button_ = button; }

    class TScope {
    public:
        explicit TScope(TReceiveHold& hold);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TReceiveHold& hold_;
        bool buttonWasEnabled_ = false;
    };

private:
    bool active_ = false;
    QPointer<QWidget> button_;
};
