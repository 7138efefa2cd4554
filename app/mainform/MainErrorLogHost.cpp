#include "mainform/MainErrorLogHost.h"

#include "functions/FunctionContext.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "services/PrinterAccess.h"
#include "services/SerialChecks.h"
#include "services/ServiceContext.h"

TZUFIniFile& TMainErrorLogHost::IniFile()
{
    return *main_.IniFile();
}

void TMainErrorLogHost::SetUiEnabled(bool enabled)
{
    main_.SetUiEnabled(enabled);
}

void TMainErrorLogHost::ClearArpCache()
{
    main_.Printer().ClearArpCache();
}

TListFontChoice& TMainErrorLogHost::ListFonts()
{
    return main_.ListFonts();
}

QWidget* TMainErrorLogHost::DialogParent()
{
    return &main_;
}

QColor TMainErrorLogHost::ModelColour()
{
    return main_.CurrentModelColour();
}

void TMainErrorLogHost::DimForDialog(bool dim)
{
    main_.DimForDialog(dim);
}

TPrinterAccess& TMainErrorLogHost::Printer()
{
    return main_.Printer();
}

std::vector<uint8_t>& TMainErrorLogHost::ErrorHistoryBuffer()
{
    return main_.TransferComm().Buffer(TJobBuffer::ErrorHistory);
}

bool TMainErrorLogHost::ParseWorkParamSet()
{
    TServiceContext& services = main_.Services();
    return services.ParamSet2.Parse(services.SelectedModelTexts());
}

const TParamRecordList& TMainErrorLogHost::WorkParamRecords()
{
    return main_.Services().ParamSet2.Records;
}

TZUFParamData& TMainErrorLogHost::WorkParamSet()
{
    return main_.Services().ParamSet2;
}

int TMainErrorLogHost::CheckPrinterSerial()
{
    return ::CheckPrinterSerial(main_.Services());
}

std::string TMainErrorLogHost::PrinterSerial()
{
    return main_.Services().PrinterSerial;
}

bool TMainErrorLogHost::RunAutoBackup(const std::string& actionTag)
{
    return main_.ServiceMenu().Functions().RunAutoBackupQuiet(actionTag);
}

void TMainErrorLogHost::SetTabMark(bool hasData, const QColor& colour)
{
    main_.SetTabMark("ELR", hasData, colour);
}
