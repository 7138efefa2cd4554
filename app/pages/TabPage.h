// What the main window asks of every tab page: which of the shared tool-bar
// commands it offers and the buttons bound to them, its layout for a new
// model, and the commands themselves (receive, open, save, erase, clear, a
// dropped file). Every operation does nothing until a page gives it; a command
// a page does not offer keeps its buttons disabled. Pages register with the
// main window under their tab code ("BPE", "ELR", ...).
#pragma once

#include "pages/ReceiveHold.h"

#include <string>
#include <vector>

class QAbstractButton;
class QPoint;
struct TFunctionMenuLayout;

enum class TPageOperation { Recv, Open, Save, Erase, Clear };

class TTabPage {
public:
    virtual ~TTabPage() = default;

    virtual bool Offers(TPageOperation operation) const
    {
        (void)operation;
        return false;
    }
    struct TCommandButton {
        QAbstractButton* Button;
        TPageOperation Operation;
    };
    // The page's tool-bar buttons of the shared commands; the main window binds them.
    virtual std::vector<TCommandButton> CommandButtons() const { return {}; }

    // The page's own texts from the language file, once it is loaded (the
    // main window's text setter runs it after its own rows).
    virtual void SetTexts() {}
    // A model became current: the page lays itself out for it (it is cleared after).
    virtual void ModelChanged(const TFunctionMenuLayout& layout) { (void)layout; }
    // Receives the page's data from the printer; runs under the page's hold
    // (RunPageReceive).
    virtual void Recv() {}
    // The page's own open routine, file choice included.
    virtual void OpenButtonClick() {}
    // Opens a file into the page; the page reports a bad file itself.
    virtual void Open(const std::string& path) { (void)path; }
    // The compare page opens into one of its two sides; other pages ignore the side.
    virtual void OpenSide(const std::string& path, int side)
    {
        (void)side;
        Open(path);
    }
    virtual void Save() {}
    virtual void Erase() {}
    // Empties the page (its information panel reset, its lists emptied).
    virtual void Clear(bool panelFlag) { (void)panelFlag; }
    // A file dropped on the page at pos (main-window coordinates): opened
    // when the page opens files.
    virtual void Drop(const std::string& path, const QPoint& pos);

    // True while the page receives or sends.
    bool Busy() const { return hold_.Active(); }
    TReceiveHold& Hold() { return hold_; }

protected:
    TReceiveHold hold_;
};

// The receive of a page as every receive button runs it: the window busy, the
// address-resolution cache cleared, the page's receive under its hold, and
// the window enabled again whatever the receive reported. Nothing while the
// page is busy.
class TPageHost;
void RunPageReceive(TPageHost& host, TTabPage& page);
// The clear of a page as every clear button runs it: the question, then the
// page's clear. False when the page is busy or the answer was not OK.
bool RunPageClear(TTabPage& page);
