#include "mainform/MainHeadRankHost.h"

#include "common/PcHelpers.h"
#include "dialogs/CommDlg.h"
#include "dialogs/HdRnkEntryDlg.h"
#include "dialogs/HeadRankDigitSelDlg.h"
#include "dialogs/VersionDlg.h"
#include "headrank/HeadRankMessages.h"
#include "lang/MessageText.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "serial/Comm.h"
#include "settings/ZufIniFile.h"
#include "transport/serial/TransferSerialHost.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kScanFailed = 40;
constexpr int kLinkSerial = 0;

}  // namespace

TMainHeadRankHost::TMainHeadRankHost(TMainForm& main, TServiceFunctionMenu& menu)
    : main_(main), menu_(menu),
      digitDlg_([this] { return std::make_unique<THeadRankDigitSelDlg>(&main_, *this); }),
      entryDlg_([this] { return std::make_unique<THdRnkEntryDlg>(&main_, *this); })
{
    menu.HeadRankDigitDialog = [this](int current, int& chosen) {
        THeadRankDigitSelDlg& digits = DigitDialog();
        digits.RegisteredRankDigits = current;
        if (digits.exec() != QDialog::Accepted)
            return false;
        chosen = digits.SelectedRankDigits;
        return true;
    };
    menu.HeadRankDialog = [this](const std::vector<int>& editLengths, int rankLength) {
        THdRnkEntryDlg& entry = EntryDialog();
        entry.RankLength = rankLength;
        for (size_t i = 0; i < entry.RankEdits.size(); ++i)
            entry.RankEdits[i]->setMaxLength(i < editLengths.size() && editLengths[i] > 0 ? editLengths[i] : 60);
        return entry.exec() == QDialog::Accepted;
    };
    menu.HeadRankLog = [this] { return WriteLog(); };
}

TMainHeadRankHost::~TMainHeadRankHost() = default;

THeadRankDigitSelDlg& TMainHeadRankHost::DigitDialog()
{
    return digitDlg_.Get();
}

THdRnkEntryDlg& TMainHeadRankHost::EntryDialog()
{
    return entryDlg_.Get();
}

TFunctionContext& TMainHeadRankHost::Functions()
{
    return menu_.Functions();
}

QColor TMainHeadRankHost::ModelColour()
{
    return main_.CurrentModelColour();
}

void TMainHeadRankHost::ShowScanCountdown(bool shown)
{
    TCommDlg& dialog = main_.CommDialog();
    dialog.ShowCountdown(shown);
    dialog.ShowCancelButton(!shown);
}

int TMainHeadRankHost::RunQrScan(int timeoutMs, int codeType, int rankLength, std::vector<uint8_t>& scan)
{
    TTransferSerialHost* serial = main_.SerialHost();
    Comm* port = main_.SerialPort();
    if (!serial || !port)
        return kScanFailed;
    serial->HeadKind = codeType;
    serial->RankDataLength = rankLength;
    const int savedTimeout = port->TimeoutMs;
    port->TimeoutMs = timeoutMs;
    main_.LinkState = kLinkSerial;
    TTransferContext& comm = menu_.Comm();
    comm.BindBuffer(TJobBuffer::ScanBuffer, &scan);
    TCommDlg& dialog = main_.CommDialog();
    // A transfer since the showing may have brought the abort button back.
    ShowScanCountdown(true);
    dialog.SetJobCaption(GetMessageText(HDRNK_COMMDLG_TEXT_CAP));
    dialog.SetJob(CJ_QR_SCAN);
    if (!dialog.RunModal())
        dialog.Timer1Timer();
    comm.BindBuffer(TJobBuffer::ScanBuffer, nullptr);
    port->TimeoutMs = savedTimeout;
    return dialog.State();
}

int TMainHeadRankHost::WriteLog()
{
    const TZUFIniFile& settings = menu_.Functions().Settings();
    THeadRankLogInput input;
    input.logFolder = main_.LogFolder;
    input.serialNumber = menu_.Services().PrinterSerial;
    input.versionCaption = VersionCaption().toStdString();
    if (auto* label = main_.findChild<QLabel*>("PModelLabel"))
        input.modelLabel = label->text().toStdString();
    input.headCountText = settings.CurrentModel.HeadCount;
    input.headMaskText = settings.CurrentModel.HeadMask;
    input.rankTexts = EntryDialog().RowTexts();
    return ::WriteHeadRankLog(input);
}
