#include "pages/InfoPageReceive.h"

#include "functions/FunctionMessages.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufParamData.h"
#include "services/ServiceMessages.h"
#include "services/PrinterAccess.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

namespace {

constexpr int kProcessReceive = 0;

// A transfer that did not deliver: refused or failed, with the processing
// notice ended. True when the transfer delivered.
bool Delivered(TProcessNotice& notice, int result, const std::string& caption)
{
    if (result == TR_DONE)
        return true;
    const int text = result == TR_REFUSED ? MSGBOX_RFN_NONSPT_ERR : MSGBOX_PACK_COMM_ERR;
    ShowMessageBox(GetMessageText(text), caption, MB_OK | MB_ICONERROR);
    notice.End();
    return false;
}

}  // namespace

bool RunInfoPageReceive(TPrinterAccess& printer, TZUFParamData& workSet, const TInfoReceiveSteps& steps,
                        TInfoPanelRows& rows, TInfoPrinter& info)
{
    const std::string caption = GetMessageText(steps.CaptionId);
    printer.SetShowTransferErrors(true);
    if (ShowMessageBox(GetMessageText(MSGBOX_SEQ_START_CONF), caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    if (steps.RequireOperationMode && printer.RequireOpeMode("PR") == 1)
        return false;
    if (printer.CheckPrinterModel() == 1 || printer.CheckPrinterSerial() == 1)
        return false;
    info = TInfoPrinter();
    info.ModelName = TMachineTypeRecord().GetNameByModuleId(printer.PrinterModuleId(), 1);
    info.SeriesCode = TPrinterInfoRecord().GetSeriesCode(info.ModelName);
    info.Serial = printer.PrinterSerial();
    if (steps.PrinterKnown)
        steps.PrinterKnown(info);
    if (steps.ClearPage)
        steps.ClearPage();

    TProcessNotice notice(printer, kProcessReceive);
    if (printer.GetFirmwareVersions(info.MainVersion, info.SubVersion) == 1)
        return false;
    // A failure of the page's own file shows only the page's box.
    printer.SetShowTransferErrors(false);
    if (!Delivered(notice, printer.TransferFile(steps.FirstFile, COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET),
                   caption))
        return false;
    if (steps.TakeReply && !steps.TakeReply(printer.GeneralBuffer()))
        return false;
    if (!Delivered(notice, printer.TransferFile("param.prm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET),
                   caption))
        return false;
    if (!workSet.Parse())
        return false;
    notice.End();
    rows = ReceivedInfoRows(workSet.Records, info, GetLocalSystemTime());
    return true;
}
