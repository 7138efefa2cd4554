#include "boardcheck/InspectionSteps.h"

#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "common/SafeName.h"
#include "firmware/FwImageEdit.h"
#include "firmware/FwInstallFunction.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "param/ParamRecord.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/PrinterFileOps.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"
#include "wizard/BoardRepWizardMessages.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace InspectionSteps {

enum : int {
    MSGBOX_MBINIT_FWMODEL_DIF = 1438,
    MSGBOX_MBINIT_FWINSTL_MISS = 1439,
    MSGBOX_MBINIT_HSTINIT_MISS = 1441,
    MSGBOX_MBINIT_BDPRMINIT_MISS = 1442,
    MSGBOX_MBINIT_NVRAMINIT_MISS = 1443,
    MSGBOX_MBINIT_BUDATASAVE_MISS = 1444,
    TTL_MBINIT_FWINSTL = 1446,
    TTL_MBINIT_BDINIT = 1447,
    TTL_MBINIT_SAVE_HST = 1449,
    TTL_MBINIT_SAVE_PARRAM = 1450,
};

// The texts of the steps: the same in every language.
const char* const kFwFileTitle = "インストールファイルの選択";
const char* const kFwFileFilter = "Main F/W files(*.jfl)|*.jfl";
const char* const kPrmFileTitle = "送信パラメータファイルの選択";
const char* const kPrmFileFilter = "Parameter files(*.prm)|*.prm";
// The endings the failure texts share.
const std::string kCheckNetwork = "\n\nプリンタとのネットワーク接続が正しくされているか確認してください。";
const std::string kCheckStep4 = "\n\nStep.4の「メイン基板データ初期化」を行ったか確認してください。";

const char* const kMainFwDone =
    "メインF/Wの転送が完了しました。\n\n続けてバックアップパラメータを送信する場合は、インストール完了後にボードマネージャモードで再起動してください。";

const char* const kBackupTitle = "バックアップパラメータ送信";
const std::string kModuleIdNotRead = "機体固有情報の取得に失敗しました。" + kCheckNetwork;
const char* const kBoardOfOtherModel =
    "WYKの選択機種とプリンタに互換性がありません。\n\nWYKで選択した機種を再度確認してください。";
const std::string kBackupSendFailed = "バックアップパラメータの送信に失敗しました。" + kCheckNetwork;
const char* const kBackupDone = "バックアップパラメータの送信が完了しました。";

const char* const kClockTitle = "年月日・時刻インストール";
const std::string kClockFailed = "年月日・時刻のインストールに失敗しました。" + kCheckNetwork;
const char* const kClockDone =
    "年月日・時刻のインストールが完了しました。\n\nプリンタを自己診断モードで起動し、年月日・時刻が正しくインストールされているか確認してください。";

const char* const kInitDone =
    "メイン基板のデータ初期化が完了しました。\n\n続けて基板検査F/Wをインストールする場合はプリンタの電源を切らないでください。";

const char* const kInspectionTitle = "基板検査F/Wインストール";
const char* const kInspectionDataWrong = "基板検査F/Wデータが不正です。エラーコード [%d]";
const char* const kInspectionFwOfOtherModel =
    "WYKの選択機種と基板検査F/Wデータに互換性がありません。\n\nWYKで選択した機種及びインストールしようとした基板検査F/Wデータを再度確認してください。";
const std::string kHistoryNotRead = "障害履歴の取得に失敗しました。" + kCheckNetwork;
const std::string kHistoryNotInitialised = "障害履歴が不正もしくは初期化されていません。" + kCheckStep4;
const std::string kParamsNotRead = "バックアップパラメータの取得に失敗しました。" + kCheckNetwork;
const std::string kParamsNotInitialised = "バックアップパラメータが不正もしくは初期化されていません。" + kCheckStep4;
const std::string kInspectionSendFailed = "基板検査F/Wのインストールに失敗しました。" + kCheckNetwork;
const char* const kInspectionDone =
    "基板検査F/Wの転送が完了しました。\n\nインストール完了後プリンタの電源を切り、メイン基板をプリンタから取り外してください。";

constexpr uint16_t kSerialRecordId = 5;
constexpr uint32_t kSerialRecordSize = 12;

TStepWorkResult Done() { return {true, false, "", ""}; }
TStepWorkResult Warn(const std::string& text, const std::string& title = {}) { return {false, false, title, text}; }
TStepWorkResult Error(const std::string& text, const std::string& title = {}) { return {false, true, title, text}; }

std::vector<uint32_t> ModelModuleIds(const std::string& model)
{
    std::vector<uint32_t> ids;
    TMachineTypeRecord().ListModuleIdsByName(model, ids);
    return ids;
}

bool Listed(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

// Yes to the overwrite question, or no file there yet.
bool MayWrite(const std::filesystem::path& path, int titleId)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return true;
    return ShowMessageBox(GetMessageText(MSGBOX_OVERWRITE_CONF), GetMessageText(titleId), MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

}  // namespace InspectionSteps

bool HistoryHeaderValid(const std::vector<uint8_t>& history)
{
    return history.size() >= 2 && history[0] == 0x31 && history[1] == 0x28;
}

bool HistoryInitialised(const std::vector<uint8_t>& history)
{
    if (history.size() < 4 || !HistoryHeaderValid(history))
        return false;
    return AllBytesEqual(std::vector<uint8_t>(history.begin() + 4, history.end()), 0xFF);
}

TBoardInspectionSteps::TBoardInspectionSteps(TFunctionContext& ctx, std::function<std::string()> serial,
                                             std::function<std::string()> logFolder)
    : ctx_(ctx), serial_(std::move(serial)), logFolder_(std::move(logFolder))
{
}

TInspectionStep TBoardInspectionSteps::NewStep(int number, int busyKind, std::string title, std::string doneText)
{
    TInspectionStep step;
    step.number = number;
    step.busyKind = busyKind;
    step.title = std::move(title);
    step.doneText = std::move(doneText);
    return step;
}

// The checks of the steps on a board in mode "BM" of the selected model and serial tag.
bool TBoardInspectionSteps::CheckLinkedBoard()
{
    return RequireOpeMode(ctx_.Svc, "BM") == 0 && CheckPrinterModel(ctx_.Svc) == 0 &&
           CheckPrinterSerial(ctx_.Svc) == 0;
}

TInspectionStep TBoardInspectionSteps::Step(int number)
{
    switch (number) {
    case 1: return InstallMainFw();
    case 2: return SendBackupParams();
    case 3: return InstallDateTime();
    case 4: return InitBoardData();
    default: return InstallInspectionFw();
    }
}

bool TBoardInspectionSteps::ChooseFile(const std::string& caption, const std::string& filter,
                                       const std::string& folder)
{
    std::error_code ec;
    const std::string initial = !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : std::string();
    std::string path;
    do {
        path.clear();
        if (!AskOpenFile(caption, filter, path, initial))
            return false;
    } while (!FileExistsOrWarn(path));
    chosen_ = path;
    return true;
}

bool TBoardInspectionSteps::ReadChosen(std::vector<uint8_t>& bytes) const
{
    return ReadFileBytes(chosen_, bytes);
}

// The board's module ID, masked, among the selected model's.
bool TBoardInspectionSteps::BoardMatchesModel(uint32_t& boardId)
{
    boardId &= kModuleIdCompareMask;
    return InspectionSteps::Listed(InspectionSteps::ModelModuleIds(ctx_.Settings().FileName), boardId);
}

// A get repeated as long as the printer answers busy.
int TBoardInspectionSteps::GetRepeatingBusy(const std::string& file, int job)
{
    int result = TR_BUSY;
    while (result == TR_BUSY)
        result = ctx_.Svc.QuietTransfer(file, COMM_STEXT_TFTP_DATADL_CAP, job);
    return result;
}

TInspectionStep TBoardInspectionSteps::InstallMainFw()
{
    TInspectionStep step = NewStep(1, kProcessEmpty, GetMessageText(InspectionSteps::TTL_MBINIT_FWINSTL),
                                   InspectionSteps::kMainFwDone);
    step.chooseFile = [this] { return ChooseFile(InspectionSteps::kFwFileTitle, InspectionSteps::kFwFileFilter,
                                                 ctx_.Settings().FIPass); };
    step.check = [this] {
        ctx_.Settings().FIPass = InspectionSteps::FolderOf(chosen_);
        return true;
    };
    step.work = [this] {
        std::vector<uint8_t> image;
        if (!ReadChosen(image))
            return InspectionSteps::Error(FormatText(kFileReadError, {chosen_}));
        fwf_binary_record record;
        const int parsed = TFwInstallFunction::ParseInstallFile(image, record);
        if (parsed != 0)
            return InspectionSteps::Error(FormatText(GetMessageText(MSGBOX_FWCHK_DATA_WRONG), {parsed}));
        if (!InspectionSteps::Listed(InspectionSteps::ModelModuleIds(ctx_.Settings().FileName),
                                     RecordModuleId(record) & kModuleIdCompareMask))
            return InspectionSteps::Warn(GetMessageText(InspectionSteps::MSGBOX_MBINIT_FWMODEL_DIF));
        AdjustFirmwareImage(image);
        if (SendEngineJfl(ctx_.Svc, image) != 0)
            return InspectionSteps::Warn(GetMessageText(InspectionSteps::MSGBOX_MBINIT_FWINSTL_MISS));
        return InspectionSteps::Done();
    };
    return step;
}

TInspectionStep TBoardInspectionSteps::SendBackupParams()
{
    TInspectionStep step = NewStep(2, kProcessUpload, InspectionSteps::kBackupTitle, InspectionSteps::kBackupDone);
    step.chooseFile = [this] { return ChooseFile(InspectionSteps::kPrmFileTitle, InspectionSteps::kPrmFileFilter,
                                                 ctx_.Settings().BprmDirPath); };
    step.check = [this] {
        ctx_.Settings().BprmDirPath = InspectionSteps::FolderOf(chosen_);
        return RequireOpeMode(ctx_.Svc, "BM") == 0;
    };
    step.work = [this] {
        uint32_t boardId = 0;
        if (GetModuleId(ctx_.Svc, boardId) != 0)
            return InspectionSteps::Warn(InspectionSteps::kModuleIdNotRead);
        if (!BoardMatchesModel(boardId))
            return InspectionSteps::Warn(InspectionSteps::kBoardOfOtherModel);
        TZUFParamData& set3 = ctx_.ParamSet3;
        if (!ReadChosen(set3.Image))
            return InspectionSteps::Error(FormatText(kFileReadError, {chosen_}));
        if (!set3.Parse(ctx_.Svc.SelectedModelTexts()))
            return InspectionSteps::Error(GetMessageText(MSGBOX_BINTOPRM_RESULT_WRG));
        std::vector<uint8_t> record;
        if (GetParamRecord(InspectionSteps::kSerialRecordId, InspectionSteps::kSerialRecordSize, record, set3.Records) != 0)
            return InspectionSteps::Warn(GetMessageText(MSGBOX_BDREPWZ_SELBUDT_NONSERIAL));
        std::string serial;
        if (!BytesToText(serial, record))
            serial.clear();
        const std::string tag = TMachineTypeRecord().GetSerialTagByName(ctx_.Settings().FileName);
        if (std::strncmp(serial.c_str(), tag.c_str(), 3) != 0)
            return InspectionSteps::Warn(GetMessageText(MSGBOX_BDREPWZ_SELBUDT_INCOMP));
        TACSProcess session(ctx_.Svc);
        if (session.OpenWriteSession())
            return InspectionSteps::Error(GetMessageText(MSGBOX_PACK_COMM_ERR), GetMessageText(TTL_PACK_COMM_ERROR));
        // The file's bytes go to the printer exactly as read.
        ctx_.Svc.ParamSet2.Image = set3.Image;
        if (ctx_.Svc.QuietTransfer("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT) != TR_DONE)
            return InspectionSteps::Warn(InspectionSteps::kBackupSendFailed);
        return InspectionSteps::Done();
    };
    return step;
}

TInspectionStep TBoardInspectionSteps::InstallDateTime()
{
    TInspectionStep step = NewStep(3, kProcessUpload, InspectionSteps::kClockTitle, InspectionSteps::kClockDone);
    step.check = [this] { return CheckLinkedBoard(); };
    step.work = [this] {
        return SetPrinterClock(ctx_.Svc) == 0 ? InspectionSteps::Done() : InspectionSteps::Warn(InspectionSteps::kClockFailed);
    };
    return step;
}

TInspectionStep TBoardInspectionSteps::InitBoardData()
{
    TInspectionStep step = NewStep(4, kProcessInit, GetMessageText(InspectionSteps::TTL_MBINIT_BDINIT), InspectionSteps::kInitDone);
    step.check = [this] { return CheckLinkedBoard(); };
    // Erased and rewritten first, so the saved files hold the initialised board.
    step.work = [this] {
        if (EraseHistory(ctx_.Svc) != 0)
            return InspectionSteps::Warn(GetMessageText(InspectionSteps::MSGBOX_MBINIT_HSTINIT_MISS));
        if (EraseBackupParams(ctx_.Svc) != 0)
            return InspectionSteps::Warn(GetMessageText(InspectionSteps::MSGBOX_MBINIT_BDPRMINIT_MISS));
        if (RewriteParamPrm(ctx_.Svc) != 0)
            return InspectionSteps::Warn(GetMessageText(InspectionSteps::MSGBOX_MBINIT_NVRAMINIT_MISS));
        if (SaveBoardData() != 0)
            return InspectionSteps::Warn(GetMessageText(InspectionSteps::MSGBOX_MBINIT_BUDATASAVE_MISS));
        return InspectionSteps::Done();
    };
    return step;
}

std::filesystem::path TBoardInspectionSteps::BoardDataFolder() const
{
    return std::filesystem::path(logFolder_()) / "InitBoardLog" / "InitBoardData" / ctx_.Host().ModelLabel();
}

int TBoardInspectionSteps::SaveBoardData()
{
    const std::filesystem::path folder = BoardDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The serial names the files: only its safe characters, inside the folder.
    std::filesystem::path hstPath, prmPath;
    if (!MakeSafePathInFolder(folder, serial_(), ".hst", hstPath) ||
        !MakeSafePathInFolder(folder, serial_(), ".prm", prmPath))
        return 1;

    if (GetRepeatingBusy("errlog.hst", CJ_LAN_HISTORY_GET) != TR_DONE)
        return 1;
    if (!InspectionSteps::MayWrite(hstPath, InspectionSteps::TTL_MBINIT_SAVE_HST))
        return 1;
    const std::vector<uint8_t>& history = ctx_.Svc.Comm.Buffer(TJobBuffer::ErrorHistory);
    if (!HistoryHeaderValid(history))
        return 1;
    if (WriteFileBytes(hstPath, history) != TWriteResult::Written)
        return 1;

    if (GetRepeatingBusy("param.prm", CJ_LAN_WORK_PARAM_GET) != TR_DONE)
        return 1;
    if (!InspectionSteps::MayWrite(prmPath, InspectionSteps::TTL_MBINIT_SAVE_PARRAM))
        return 1;
    TZUFParamData& set2 = ctx_.Svc.ParamSet2;
    if (!set2.Parse(ctx_.Svc.SelectedModelTexts()))
        return 1;
    return WriteFileBytes(prmPath, set2.Image) == TWriteResult::Written ? 0 : 1;
}

TInspectionStep TBoardInspectionSteps::InstallInspectionFw()
{
    TInspectionStep step = NewStep(5, kProcessUpload, InspectionSteps::kInspectionTitle, InspectionSteps::kInspectionDone);
    step.chooseFile = [this] {
        return ChooseFile(InspectionSteps::kFwFileTitle, InspectionSteps::kFwFileFilter, ctx_.Settings().MbcfOpenDirPath);
    };
    step.check = [this] {
        ctx_.Settings().MbcfOpenDirPath = InspectionSteps::FolderOf(chosen_);
        return RequireOpeMode(ctx_.Svc, "BM") == 0;
    };
    step.work = [this] {
        // The processing notice is the step's, begun and ended with its busy
        // hold on every way out (a throw included), after the failure's box;
        // each read below only ends it and begins it again as a download.
        TServiceHost& host = ctx_.ServiceHost();
        uint32_t boardId = 0;
        if (GetModuleId(ctx_.Svc, boardId) != 0)
            return InspectionSteps::Warn(InspectionSteps::kModuleIdNotRead);
        if (!BoardMatchesModel(boardId))
            return InspectionSteps::Warn(InspectionSteps::kBoardOfOtherModel);
        std::vector<uint8_t> image;
        if (!ReadChosen(image))
            return InspectionSteps::Error(FormatText(kFileReadError, {chosen_}));
        fwf_binary_record record;
        const int parsed = TFwInstallFunction::ParseInstallFile(image, record);
        if (parsed != 0)
            return InspectionSteps::Error(FormatText(InspectionSteps::kInspectionDataWrong, {parsed}));
        const uint32_t expected = TMachineTypeRecord().GetInspectionFwId(boardId);
        if ((RecordModuleId(record) & kModuleIdCompareMask) != expected)
            return InspectionSteps::Warn(InspectionSteps::kInspectionFwOfOtherModel);

        host.EndProcess();
        host.BeginProcess(kProcessDownload);
        if (ctx_.Svc.QuietTransfer("errlog.hst", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_HISTORY_GET) != TR_DONE)
            return InspectionSteps::Warn(InspectionSteps::kHistoryNotRead);
        if (!HistoryInitialised(ctx_.Svc.Comm.Buffer(TJobBuffer::ErrorHistory)))
            return InspectionSteps::Warn(InspectionSteps::kHistoryNotInitialised);

        host.EndProcess();
        host.BeginProcess(kProcessDownload);
        if (ctx_.Svc.QuietTransfer("param.prm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET) != TR_DONE)
            return InspectionSteps::Warn(InspectionSteps::kParamsNotRead);
        TZUFParamData& set2 = ctx_.Svc.ParamSet2;
        if (!set2.Parse(ctx_.Svc.SelectedModelTexts()) || !set2.Records.empty())
            return InspectionSteps::Warn(InspectionSteps::kParamsNotInitialised);

        host.EndProcess();
        host.BeginProcess(kProcessDownload);
        // Sent as read: this image is not adjusted.
        if (SendEngineJfl(ctx_.Svc, image) != 0)
            return InspectionSteps::Warn(InspectionSteps::kInspectionSendFailed);
        return InspectionSteps::Done();
    };
    return step;
}
