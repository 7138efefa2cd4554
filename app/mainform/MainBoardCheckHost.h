// The main window's side of the main-board check page: the service functions'
// context and the log folder.
#pragma once

#include "pages/BoardCheckHost.h"

class TMainForm;

class TMainBoardCheckHost final : public TBoardCheckHost {
public:
    explicit TMainBoardCheckHost(TMainForm& main) : main_(main) {}

    TFunctionContext& Functions() override;
    std::string LogFolder() override;

private:
    TMainForm& main_;
};
