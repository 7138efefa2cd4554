#include "pages/InfoPanelRows.h"

#include "common/PcHelpers.h"
#include "lang/FormatText.h"
#include "listup/DateText.h"
#include "listup/RecordFetch.h"
#include "listup/ValueFormat.h"
#include "mainform/FirmwareVersionText.h"

TInfoPanelRows ReceivedInfoRows(const TParamRecordList& records, const TInfoPrinter& printer,
                                const TSystemTime& receiveTime)
{
    const TRecordFetch fetch = RecordFetchOf(records);
    TInfoPanelRows rows;
    rows.CreDate = FormatDateTimeText(receiveTime);
    rows.AppVer = FormatText("%s (WYK)", {GetAppFileVersion()});
    rows.Serial = FormatText("%s (%s)", {printer.Serial, printer.ModelName});
    rows.ColorType =
        FormatText("%s / %s", {FormatColorType(fetch, printer.ModelName), FormatInkType(fetch, printer.ModelName)});
    rows.TotalPrint = FormatTotalPrintArea(fetch);
    rows.FirmVer = GetFirmwareVersionText(printer.SeriesCode, printer.MainVersion, printer.SubVersion);
    rows.OpeTime = FormatOperatingTime(fetch);
    rows.ActTag = "unsupported";
    rows.FpgaDigaVer = FormatText("%s / %s", {FormatFpgaVersion(fetch), FormatDigaVersion(fetch)});
    rows.FilePath = "-";
    return rows;
}
