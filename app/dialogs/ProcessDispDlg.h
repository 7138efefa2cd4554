// The processing notice: a small modeless box that one function shows while
// it works, and the keeper of the main window's processing text. Functions
// wrap their printer work in BeginProcess and EndProcess: the main window's
// header names what is being done and the window is disabled meanwhile.
#pragma once

#include "dialogs/WykDialog.h"

#include <QTimer>

class QLabel;
class TAnimate;
class TPanel;

class TDialogOwner;
class TProcessDispHost;

class TProcessDispDlg final : public TWykDialog {
    Q_OBJECT
public:
    TProcessDispDlg(TDialogOwner* owner, TProcessDispHost& host);

    // The message of a processing kind; -1 for kinds with an empty text.
    static int ProcessMessageId(unsigned kind);

    // Shows the box centred on the main window, in front; kinds 0 to 6 put
    // their message into it, other kinds keep its text. The caller hides it.
    void ShowProcess(unsigned kind);
    // The main window's processing text := the kind's text; the open notice
    // holds the window's busy state (once, however often it is begun).
    void BeginProcess(unsigned kind);
    // The status lamp turns white, the processing text is cleared and the
    // notice gives back its hold on the busy state; an end without an open
    // notice changes nothing else.
    void EndProcess();
    bool ProcessOpen() const { return open_; }

    void SetProcessDispDlgFont();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TProcessDispHost& host_;
    QLabel* ProcessMsgLabel;
    TAnimate* Animate1;
    TPanel* Panel1;
    TPanel* Panel2;
    QTimer Timer1;
    bool open_ = false;
};
