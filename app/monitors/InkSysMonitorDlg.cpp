/*
 * Completes the shared monitor for single units with control names starting with "H", and updates
 * the slot codes from each record.
 */
#include "monitors/InkSysMonitorDlg.h"

#include "monitor/SysRptBinaryData.h"
#include "monitors/InkSysTexts.h"
#include "monitors/LiveMonitorHost.h"

TInkSysMonitorDlg::TInkSysMonitorDlg(TLiveMonitorHost& host) : TInkSysMonitorBase("InkSysMonitorDlg", host, "H", false)
{
    // Called here because the base constructor cannot yet reach this class's SetTexts.
    Finish();
}

void TInkSysMonitorDlg::SetInkSysMonitorDlgTexts()
{
    static const std::vector<TTextRow> kRows = InkSysMonitorTexts("H");
    ApplyTextRows(this, kRows);
}

void TInkSysMonitorDlg::ShowStatus(int modelNumber, const sysrpt_binary_data& record)
{
    PaintRecord(modelNumber, record);
}

void TInkSysMonitorDlg::UpdateSlotCodes(int modelNumber, const sysrpt_binary_data& record)
{
    ApplyPrinterInkLayout(SlotCodes, modelNumber, record.ink_set_code, Host().PrinterInkKind(), Host().PrinterSerial());
}
