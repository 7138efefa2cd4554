#include "mainform/MainBoardCheckHost.h"

#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"

TFunctionContext& TMainBoardCheckHost::Functions()
{
    return main_.ServiceMenu().Functions();
}

std::string TMainBoardCheckHost::LogFolder()
{
    return main_.LogFolder;
}
