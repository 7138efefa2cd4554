#include "mainform/MainParamPageHost.h"

#include "mainform/MainForm.h"
#include "param/ZufParamData.h"
#include "services/PrinterAccess.h"
#include "services/SerialChecks.h"
#include "services/ServiceContext.h"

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

TListFontChoice& TMainParamPageHost::ListFonts()
{
    return main_.ListFonts();
}

QWidget* TMainParamPageHost::DialogParent()
{
    return &main_;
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
    main_.Printer().ClearArpCache();
}

TPrinterAccess& TMainParamPageHost::Printer()
{
    return main_.Printer();
}

int TMainParamPageHost::CheckPrinterSerial(std::string& serial)
{
    const int result = ::CheckPrinterSerial(main_.Services());
    serial = main_.Services().PrinterSerial;
    return result;
}

std::vector<uint8_t>& TMainParamPageHost::RippleBuffer()
{
    return main_.TransferComm().Buffer(TJobBuffer::SpeedRipple);
}

void TMainParamPageHost::SetTabMark(const char* page, bool hasData, QColor colour)
{
    main_.SetTabMark(page, hasData, colour);
}

void TMainParamPageHost::MarkWavePage(bool hasData)
{
    main_.SetTabMark("DWE", hasData, main_.CurrentModelColour());
}

TServiceContext* TMainParamPageHost::Services()
{
    return &main_.Services();
}
