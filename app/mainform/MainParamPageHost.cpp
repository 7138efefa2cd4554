#include "mainform/MainParamPageHost.h"

#include "mainform/MainForm.h"
#include "param/ZufParamData.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "transport/ArpCache.h"

TZUFIniFile& TMainParamPageHost::IniFile()
{
    return *main_.IniFile();
}

TZUFParamData& TMainParamPageHost::ParamSet(int n)
{
    return *main_.ParamSet(n);
}

std::unique_ptr<TZUFFormatData>& TMainParamPageHost::FormatData()
{
    return main_.FormatDataSlot();
}

std::unique_ptr<TZUFFormatData>& TMainParamPageHost::CompareFormat(int side)
{
    return side == 2 ? main_.CompareFormat2 : main_.CompareFormat1;
}

void TMainParamPageHost::SetUiEnabled(bool enabled)
{
    main_.SetUiEnabled(enabled);
}

QColor TMainParamPageHost::ModelColour()
{
    return main_.CurrentModelColour();
}

void TMainParamPageHost::DimForDialog(bool dim)
{
    main_.DimForDialog(dim);
}

bool TMainParamPageHost::LinkSet()
{
    return main_.LinkState != -1;
}

void TMainParamPageHost::SetPageMark(const char* page, bool hasData, QColor colour)
{
    main_.SetPageMark(page, hasData, colour);
}

void TMainParamPageHost::ClearArpCache()
{
    ::ClearArpCache();
}

int TMainParamPageHost::CheckPrinterModel()
{
    return ::CheckPrinterModel(main_.Services());
}

int TMainParamPageHost::GetFirmwareVersions(std::string& mainVersion, std::string& subVersion)
{
    return ::GetFirmwareVersions(main_.Services(), mainVersion, subVersion, false);
}

int TMainParamPageHost::RequireOpeMode(const std::string& mode)
{
    return ::RequireOpeMode(main_.Services(), mode);
}

bool TMainParamPageHost::OpenWriteSession()
{
    return TACSProcess(main_.Services()).OpenWriteSession();
}

int TMainParamPageHost::TransferFile(const std::string& fileName, int progressMessageId, int job)
{
    return main_.TransferFile(false, fileName, progressMessageId, job);
}

void TMainParamPageHost::SetTransferErrorBox(bool show)
{
    main_.TransferFailureNotice = show ? 1 : 0;
}

void TMainParamPageHost::BeginProcess(int kind)
{
    main_.BeginProcess(kind);
}

void TMainParamPageHost::EndProcess()
{
    main_.EndProcess();
}
