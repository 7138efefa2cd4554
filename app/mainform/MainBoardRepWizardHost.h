// The main window as the board replacement wizard sees it: the side menu's
// function context, the fixed board-manager address, the busy state and
// dimming of the window around the wizard, and the options dialog's address
// edits as the live LAN target again when it closes.
#pragma once

#include "wizard/BoardRepWizardHost.h"

class TMainForm;
class TServiceFunctionMenu;

class TMainBoardRepWizardHost final : public TBoardRepWizardHost {
public:
    TMainBoardRepWizardHost(TMainForm& main, TServiceFunctionMenu& menu) : main_(main), menu_(menu) {}

    TFunctionContext& Functions() override;
    TLanAddress BoardLanTarget() override;
    void RestoreLanTarget() override;
    void BeginWizard() override;
    void EndWizard() override;
    QWidget* OwnerWindow() override;

private:
    TMainForm& main_;
    TServiceFunctionMenu& menu_;
};
