// The main window as the panel emulator sees it, and the side-menu hook that
// opens the emulator.
#pragma once

#include "panel/PanelEmulatorHost.h"

class TMainForm;

class TMainPanelEmulatorHost final : public TPanelEmulatorHost {
public:
    explicit TMainPanelEmulatorHost(TMainForm& main) : main_(main) {}

    TTransferContext& PanelComm() override;
    TFunctionContext& PanelFunctions() override;
    int CurrentModelNumber() override;

private:
    TMainForm& main_;
};

// Sets the side menu's panel-emulator hook: the emulator opens modally.
void InstallPanelEmulator(TMainForm& main);
