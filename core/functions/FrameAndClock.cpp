// The handler frame and the printer clock.
#include "functions/ServiceFunctions.h"

#include "functions/FunctionMessages.h"
#include "services/ModuleIdent.h"
#include "services/PrinterFileOps.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "ui/BusyState.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"
#include "lang/MessageText.h"
#include "ui/WorkScope.h"

namespace {

// The answers named here must match the branches in SetPrinterDateTime: Yes opens the entry
// dialog, No takes the PC's time, Cancel stops.
constexpr const char* kClockChoiceText =
    "任意の年月日・時刻に更新しますか？\n\n「はい」で年月日・時刻設定画面に移動します。\n"
    "「いいえ」でPCのシステム時間に更新します。\n「キャンセル」で年月日・時刻更新を中止します。";

}  // namespace

void RunMenuFunction(TFunctionContext& ctx, bool clearArpCache, const std::function<void()>& work)
{
    // The function's work, from the click on: a close of the window or a
    // cancel meanwhile ends it (the neighbour-cache flush waits too).
    const TWorkScope scope;
    if (clearArpCache)
        ctx.Host().ClearArpCache();
    TFunctionHost& host = ctx.Host();
    // Declared after the work scope, so it is left first; both are also left when the work throws
    // and the exception is caught further up.
    const TBusyScope busy([&host](bool enabled) { host.SetUiEnabled(enabled); });
    work();
}

void SetPrinterDateTime(TFunctionContext& ctx)
{
    if (!ConfirmById(TTL_DATE_ISTL_CONF, MSGBOX_SEQ_START_CONF))
        return;
    if (CheckPrinterModel(ctx.Svc) == 1 || CheckPrinterSerial(ctx.Svc) == 1)
        return;
    const int choice =
        ShowMessageBox(kClockChoiceText, GetMessageText(TTL_DATE_ISTL_CONF), MB_YESNOCANCEL | MB_ICONQUESTION);
    // An answer other than Yes or No ends the function, so a closed or failed box never changes
    // the clock.
    if (choice != IDYES && choice != IDNO)
        return;
    // Filled by the dialog on Yes only; the No path does not read it.
    TSystemTime entered;
    if (choice == IDYES && !ctx.Host().RunRtcDateEntry(entered))
        return;
    TProcessNotice notice(ctx.ServiceHost(), kProcessUpload);
    const int result = choice == IDYES ? SetPrinterClockTo(ctx.Svc, entered) : SetPrinterClock(ctx.Svc);
    // Ended by hand so that the notice is gone before the result boxes appear.
    notice.End();
    if (result != 0) {
        TellById(TTL_PACK_COMM_ERROR, MSGBOX_PACK_COMM_ERR, MB_ICONERROR);
        return;
    }
    // The clock is already set at this point. A failed backup has shown its warning, and the
    // finish message is then left out.
    if (!ctx.AutoBackupStep(kTagClock))
        return;
    TellById(TTL_DATE_ISTL_CONF, MSGBOX_DATE_SEND_FIN, MB_ICONINFORMATION);
}
