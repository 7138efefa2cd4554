#include "pages/SpeedRippleInfoTabPage.h"

#include "common/AccessibleControl.h"
#include "common/AtomicFile.h"
#include "common/FileBytes.h"
#include "common/Cp932.h"
#include "common/MemoText.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "mainform/FirmwareVersionText.h"
#include "mainform/GuiControl.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "pages/ListFontChoice.h"
#include "pages/ParamFileOpen.h"
#include "pages/RipplePageHost.h"
#include "ripple/RippleListing.h"
#include "ripple/RippleMessages.h"
#include "services/PrinterAccess.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace fs = std::filesystem;

namespace SpeedRippleInfoTabPage {

constexpr int kModelDisconnect = 109;
constexpr int kModelUnknown = 110;
const QColor kNoDataColour(80, 80, 80);
const char* const kSaveTitle = "速度リップルデータの保存";
const char* const kSaveFilter = "Speed ripple data file(*.rpl & *.csv)";

// "Japanese" when the program speaks Japanese (the language file's column 1).
std::string ListingLanguage()
{
    return MessageColumn == 1 ? "Japanese" : "English";
}

// A text field of the block: its bytes before the first zero byte.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    size_t n = 0;
    while (n < N && field[n] != 0)
        ++n;
    return std::string(field, n);
}

QString FromCp932(const std::string& bytes)
{
    std::string utf8;
    if (!Cp932ToUtf8(bytes, utf8))
        utf8 = bytes;
    return QString::fromStdString(utf8);
}

}  // namespace SpeedRippleInfoTabPage

TSpeedRippleInfoTabPage::TSpeedRippleInfoTabPage(TRipplePageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "SR_", ListPageToolBar, true), ripple_(host)
{
    auto* title = SheetLabel("SR_SubTtlLabel", sheet, "Speed Ripple Data");
    title->setContentsMargins(20, 6, 0, 6);
    layout_->addWidget(title);
    memo_ = new QPlainTextEdit(sheet);
    memo_->setObjectName("RippleMemo");
    TAccessibleControl::SetCaption(memo_, title);
    MakeReadOnlyMemo(memo_);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Base, QColor(240, 240, 240));
    palette.setColor(QPalette::Text, QColor(32, 32, 32));
    memo_->setPalette(palette);
    QFont font = memo_->font();
    font.setPixelSize(12);
    memo_->setFont(font);
    layout_->addWidget(memo_, 1);
    host.ListFonts().Register("RPL", {memo_}, memo_);
    hold_.SetButton(ToolButton("SR_RecvButton"));
}

bool TSpeedRippleInfoTabPage::Offers(TPageOperation operation) const
{
    return operation != TPageOperation::Erase;
}

int TSpeedRippleInfoTabPage::Box(unsigned flags)
{
    return ShowMessageBox(msgText_, msgCaption_, flags);
}

void TSpeedRippleInfoTabPage::SetInfo(const char* item, const QString& text)
{
    TGuiControl(sheet_).SetInfoValue(Find<QWidget>("SR_InfoPanel"), item, text);
}

void TSpeedRippleInfoTabPage::ArrangeInfo()
{
    TGuiControl(sheet_).ArrangeInfoCells(Find<QWidget>("SR_InfoPanel"));
}

void TSpeedRippleInfoTabPage::MarkTitles(bool hasData)
{
    const QColor colour = hasData ? ripple_.ModelColour() : SpeedRippleInfoTabPage::kNoDataColour;
    for (const char* n : {"SR_InfoTitleLabel", "SR_SubTtlLabel"})
        if (auto* l = Find<QLabel>(n))
            l->setStyleSheet(QString("color: %1;").arg(colour.name()));
    ripple_.SetTabMark("RPL", hasData, colour);
}

void TSpeedRippleInfoTabPage::Clear(bool hideFilePath)
{
    if (QPushButton* save = ToolButton("SR_SaveButton"))
        save->setEnabled(false);
    MarkTitles(false);
    const TGuiControl gui(sheet_);
    QWidget* panel = Find<QWidget>("SR_InfoPanel");
    gui.ClearInfoPanel(panel);
    gui.SetInfoPanelMode(panel, hideFilePath);
    memo_->clear();
    lines_.clear();
    serialNumber_.clear();
}

bool TSpeedRippleInfoTabPage::ListUp(const std::string& language, TZUFRippleData data)
{
    lines_ = RippleListingLines(language, data.BlockData);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_)
        shown << SpeedRippleInfoTabPage::FromCp932(line);
    memo_->setPlainText(shown.join('\n'));
    return true;
}

void TSpeedRippleInfoTabPage::ShowBlock(const std::string& serial, const std::string& modelName,
                                        const std::string& firmware)
{
    SetInfo("Serial", SpeedRippleInfoTabPage::FromCp932(serial) + QString::fromStdString(" (" + modelName + ")"));
    serialNumber_ = serial;
    SetInfo("FirmVer", QString::fromStdString(firmware));
}

void TSpeedRippleInfoTabPage::Recv()
{
    msgCaption_ = GetMessageText(MAIN_TAB_SPDRPL_INFO_CAP);
    const std::string language = SpeedRippleInfoTabPage::ListingLanguage();
    TPrinterAccess& printer = ripple_.Printer();
    printer.SetShowTransferErrors(true);
    msgText_ = GetMessageText(MSGBOX_SEQ_START_CONF);
    if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (printer.CheckPrinterModel() == 1)
        return;
    std::string serial;
    if (ripple_.CheckPrinterSerial(serial) == 1)
        return;
    Clear(true);
    TProcessNotice notice(printer, PROCESS_DOWNLOAD);
    std::string mainVersion, subVersion;
    if (printer.GetFirmwareVersions(mainVersion, subVersion) == 1)
        return;
    printer.SetShowTransferErrors(false);
    const int result = printer.TransferFile("speed.rpl", COMM_STEXT_TFTP_RPDL_CAP, CJ_LAN_RIPPLE_GET);
    notice.End();
    if (result != TR_DONE) {
        const bool refused = result == TR_REFUSED;
        msgText_ = GetMessageText(refused ? static_cast<int>(MSGBOX_RIPPLE_RCVDATA_NONE) : MSGBOX_PACK_COMM_ERR);
        Box(MB_OK | (refused ? MB_ICONWARNING : MB_ICONERROR));
        return;
    }
    rippleData_.RawBlock = ripple_.RippleBuffer();
    // The parser's own box says what is wrong with the block.
    if (!rippleData_.Parse())
        return;
    const std::string modelName = TMachineTypeRecord().GetNameBySerial(serial, 1);
    const uint16_t seriesCode = TPrinterInfoRecord().GetSeriesCode(modelName);
    ToolButton("SR_SaveButton")->setEnabled(true);
    // The sub version is not shown ("unknown").
    ShowBlock(serial, modelName, GetFirmwareVersionText(seriesCode, mainVersion, {}));
    SetInfo("FilePath", "-");
    ArrangeInfo();
    ListUp(language, rippleData_);
    MarkTitles(true);
    msgText_ = GetMessageText(MSGBOX_RIPPLE_RECV_FIN);
    Box(MB_OK | MB_ICONINFORMATION);
}

void TSpeedRippleInfoTabPage::Open(const std::string& path)
{
    using SpeedRippleInfoTabPage::FieldText, SpeedRippleInfoTabPage::ListingLanguage,
          SpeedRippleInfoTabPage::kModelDisconnect, SpeedRippleInfoTabPage::kModelUnknown;
    msgCaption_ = GetMessageText(MAIN_TAB_SPDRPL_INFO_CAP);
    const std::string language = ListingLanguage();
    TZUFIniFile& settings = ripple_.IniFile();
    settings.RPPass = fs::path(path).parent_path().string();
    // The file is checked whole first: a refused file leaves the block on
    // show, and its listing, as they were.
    if (fs::path(path).extension().string() != ".rpl") {
        msgText_ = GetMessageText(MSGBOX_NOT_SUPPORT_FILE);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    TZUFRippleData opened;
    if (!ReadFileBytes(path, opened.RawBlock)) {
        msgText_ = FormatText(kFileReadError, {path});
        Box(MB_OK | MB_ICONERROR);
        return;
    }
    if (!opened.Parse())
        return;
    const std::string serial = FieldText(opened.BlockData.SerialNo);
    const std::string firmware = FieldText(opened.BlockData.FwVersion);
    const std::string modelName = TMachineTypeRecord().GetNameBySerial(serial, 1);
    const uint16_t seriesCode = TPrinterInfoRecord().GetSeriesCode(modelName);
    const int modelNumber = settings.CurrentModel.ModelNumber;
    const bool realModel = modelNumber != kModelUnknown && modelNumber != kModelDisconnect &&
                           settings.CurrentModelName != "unknown" && settings.CurrentModelName != "disconnect" &&
                           !settings.CurrentModelName.empty();
    if (realModel && settings.CurrentModelName != modelName) {
        msgText_ = GetMessageText(MSGBOX_ERLG_FILEOPEN_FILEMDL_DIF);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    Clear(false);
    rippleData_ = std::move(opened);
    ToolButton("SR_SaveButton")->setEnabled(true);
    ShowBlock(serial, modelName, GetFirmwareVersionText(seriesCode, firmware, {}));
    SetInfo("FilePath", QString::fromStdString(path));
    ArrangeInfo();
    ListUp(language, rippleData_);
    MarkTitles(true);
    msgText_ = GetMessageText(MSGBOX_LIST_UP_FIN);
    Box(MB_OK | MB_ICONINFORMATION);
}

void TSpeedRippleInfoTabPage::Save()
{
    msgCaption_ = GetMessageText(MAIN_TAB_SPDRPL_INFO_CAP);
    msgText_ = GetMessageText(MSGBOX_RIPPLE_SAVE_ATT);
    Box(MB_OK | MB_ICONINFORMATION);
    saveTime_ = Clock();
    TZUFIniFile& settings = ripple_.IniFile();
    std::error_code ec;
    const std::string& folder = settings.SrpSaveDirPath;
    const std::string start = !folder.empty() && fs::is_directory(folder, ec) ? folder : std::string();
    std::string path = RippleDefaultSaveName(serialNumber_, saveTime_);
    using SpeedRippleInfoTabPage::kSaveFilter, SpeedRippleInfoTabPage::kSaveTitle;
    if (!AskSaveFile(kSaveTitle, kSaveFilter, path, start) || path.empty())
        return;
    const TRippleSaveFiles files = RippleSaveFiles(path);
    const std::pair<const std::string*, std::string> writes[] = {
        {&files.Block, std::string(rippleData_.RawBlock.begin(), rippleData_.RawBlock.end())},
        {&files.Listing, RippleCsvText(lines_)},
    };
    for (const auto& [file, data] : writes) {
        if (WriteFileAtomic(*file, data) != TWriteResult::Written) {
            msgText_ = FormatText(kFileWriteError, {*file});
            Box(MB_OK | MB_ICONERROR);
            return;
        }
    }
    settings.SrpSaveDirPath = fs::path(path).parent_path().string();
    msgText_ = GetMessageText(MSGBOX_RIPPLE_SAVE_FIN);
    Box(MB_OK | MB_ICONINFORMATION);
}
