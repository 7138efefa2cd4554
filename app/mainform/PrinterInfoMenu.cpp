// The menu command of the printer-information backup.
#include "mainform/MainForm.h"

#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "report/TolvLinkage.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceContext.h"
#include "services/ServiceMessages.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int MSGBOX_PINFOUL_PRNINFO_SAVEDIR_SEL = 1335;

}  // namespace

void TMainForm::GetPrinterInfoMenuClick()
{
    // The menu stays open while a function works; the backup waits for none
    // of its transfers and buffers.
    if (Working())
        return;
    // The function's work: a close or a cancel meanwhile ends all of it.
    const TWorkScope work;
    TServiceContext& svc = Services();
    if (CheckPrinterModel(svc) == 1 || CheckPrinterSerial(svc) == 1)
        return;

    std::string backupPath;
    TProcessNotice notice(*this, 0);
    const int result = TolvLinkage().BackupPrinterInfo(svc, kBackupActionTag, backupPath);
    notice.End();
    if (result != BKUP_DONE) {
        ShowMessageBox(BackupFailedText(kBackupActionTag, svc.FileFailure), "",
                       MB_OK | MB_ICONWARNING);
        return;
    }

    // Cancelled: the backup stays in the backup folder.
    std::string folder;
    if (!SelectFolder(GetMessageText(MSGBOX_PINFOUL_PRNINFO_SAVEDIR_SEL), folder))
        return;
    const fs::path target = fs::path(folder) / fs::path(backupPath).filename();
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(backupPath, bytes) || WriteFileBytes(target, bytes) != TWriteResult::Written) {
        ShowMessageBox(FormatText(kFileWriteError, {target.string()}), "", MB_OK | MB_ICONERROR);
        return;
    }
    std::error_code ec;
    if (!fs::equivalent(target, backupPath, ec))
        fs::remove(backupPath, ec);
}
