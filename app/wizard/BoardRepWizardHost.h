// What the board replacement wizard needs of the main window: the service
// functions' context, the board-manager address its transfers go to while it
// is open, the main window's busy state around it, and the options' address
// back as the live LAN target when it closes. The main window implements it
// (app/mainform/MainBoardRepWizardHost); tests fake it.
#pragma once

#include "functions/FunctionContext.h"
#include "transport/LanTarget.h"

class QWidget;

// The address the board answers on in board-manager mode.
inline constexpr const char* kBoardManagerAddress = "192.168.1.253";

class TBoardRepWizardHost {
public:
    virtual ~TBoardRepWizardHost() = default;

    virtual TFunctionContext& Functions() = 0;
    // The target of every transfer while the wizard is open.
    virtual TLanAddress BoardLanTarget() = 0;
    // Puts the options' printer address back as the live LAN target.
    virtual void RestoreLanTarget() = 0;
    // The main window's busy state and dimming while the wizard is open; the
    // processing notices of the wizard's transfers leave its label alone.
    virtual void BeginWizard() {}
    virtual void EndWizard() {}
    // The window the wizard centres on (none: it stays where it is).
    virtual QWidget* OwnerWindow() { return nullptr; }
};
