#include "mainform/MainInfoPageHost.h"

#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "services/PrinterAccess.h"
#include "services/ServiceContext.h"

TZUFIniFile& TMainInfoPageHost::IniFile()
{
    return *main_.IniFile();
}

void TMainInfoPageHost::SetUiEnabled(bool enabled)
{
    main_.SetUiEnabled(enabled);
}

void TMainInfoPageHost::ClearArpCache()
{
    main_.Printer().ClearArpCache();
}

TListFontChoice& TMainInfoPageHost::ListFonts()
{
    return main_.ListFonts();
}

QWidget* TMainInfoPageHost::DialogParent()
{
    return &main_;
}

QColor TMainInfoPageHost::ModelColour()
{
    return main_.CurrentModelColour();
}

void TMainInfoPageHost::DimForDialog(bool dim)
{
    main_.DimForDialog(dim);
}

TPrinterAccess& TMainInfoPageHost::Printer()
{
    return main_.Printer();
}

TZUFParamData& TMainInfoPageHost::WorkParamSet()
{
    return *main_.ParamSet(2);
}

sysrpt_binary_data& TMainInfoPageHost::MonitoringRecord()
{
    return main_.MonitoringInfoData;
}

void TMainInfoPageHost::SetMonitorModelName(const std::string& name)
{
    main_.ServiceMenu().PrinterMonitoringDialog().MonitorModelName = name;
}

void TMainInfoPageHost::SetPrinterSerial(const std::string& serial)
{
    main_.Services().PrinterSerial = serial;
}

void TMainInfoPageHost::SetMachineTypeValue(uint32_t value)
{
    main_.Services().PrinterMachineType = value;
}

void TMainInfoPageHost::MarkTab(const char* code, bool hasData, const QColor& colour)
{
    main_.SetTabMark(code, hasData, colour);
}
