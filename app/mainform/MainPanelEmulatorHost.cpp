#include "mainform/MainPanelEmulatorHost.h"

#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "panel/PanelEmulatorDlg.h"
#include "settings/ZufIniFile.h"

#include <memory>

TTransferContext& TMainPanelEmulatorHost::PanelComm()
{
    return main_.TransferComm();
}

TFunctionContext& TMainPanelEmulatorHost::PanelFunctions()
{
    return main_.ServiceMenu().Functions();
}

int TMainPanelEmulatorHost::CurrentModelNumber()
{
    return main_.IniFile()->CurrentModel.ModelNumber;
}

void InstallPanelEmulator(TMainForm& main)
{
    auto host = std::make_shared<TMainPanelEmulatorHost>(main);
    main.ServiceMenu().PanelEmulator = [&main, host] {
        TPanelEmulatorDlg dlg(&main, *host);
        dlg.exec();
    };
}
