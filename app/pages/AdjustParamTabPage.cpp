/*
 * Lists adjustment values in a read-only memo and hands the page's operations on to the core.
 * Receiving, opening and clearing follow one path: an Adjust function changes core_, then
 * ShowState copies what it left to the memo, the save button, the titles, the page mark and the
 * information panel. Nothing is written to these controls elsewhere, so a new operation that
 * changes core_ has to end in ShowState too.
 */
#include "pages/AdjustParamTabPage.h"

#include "common/AccessibleControl.h"
#include "common/MemoText.h"
#include "lang/MessageText.h"
#include "listup/adjust/AdjustPageOps.h"
#include "pages/InfoPanelFill.h"
#include "pages/ListFontChoice.h"
#include "pages/ParamPageHost.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>

namespace {

const QColor kNeutralTitle(0x50, 0x50, 0x50);
const char* const kOpenFilter =
    "Target files(*.prm, *.csv, *,pie *.rdi)|*.prm;*.csv;*.pie;*.rdi|Parameter files(*.prm)|*.prm|Printer info. and "
    "error log csv files(*.csv)|*.csv|Printer info. and error log files(*.pie)|*.pie|Remote diagnosis info. "
    "files(*.rdi)|*.rdi";

}  // namespace

TAdjustParamTabPage::TAdjustParamTabPage(TParamPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "AP_", ListPageToolBar, true),
      paramHost_(host),
      core_(host.IniFile(), host.ParamSet(2))
{
    QLabel* title = nullptr;
    // The title goes in front of the tool bar's buttons; without a tool bar laid out in a row it
    // stays null, and the memo gets no caption from it.
    if (toolBar_)
        if (auto* bar = qobject_cast<QHBoxLayout*>(toolBar_->layout()))
            bar->insertWidget(0, title = SheetLabel("AP_SubTtlLabel", toolBar_, "Adjust Param"));
    memo_ = new QPlainTextEdit(sheet);
    memo_->setObjectName("AdjustMemo");
    if (title)
        TAccessibleControl::SetCaption(memo_, title);
    MakeReadOnlyMemo(memo_);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout_->addWidget(memo_, 1);
    host.ListFonts().Register("APR", {memo_}, memo_);
    ShowState();
}

bool TAdjustParamTabPage::Offers(TPageOperation operation) const
{
    return operation == TPageOperation::Recv || operation == TPageOperation::Open ||
           operation == TPageOperation::Save || operation == TPageOperation::Clear;
}

void TAdjustParamTabPage::Recv()
{
    // Without services nothing is received, and the page shows the core as it stands.
    if (TServiceContext* svc = paramHost_.Services())
        AdjustRecv(core_, *svc);
    ShowState();
}

void TAdjustParamTabPage::OpenButtonClick()
{
    // The open dialog starts in the folder of the last opened file.
    const std::string& stored = paramHost_.IniFile().AjpbOpenDirPath;
    std::error_code ec;
    // The error_code form reports a folder that cannot be looked up as no directory instead of
    // throwing; the dialog then gets an empty start folder.
    const std::string initial = !stored.empty() && std::filesystem::is_directory(stored, ec) ? stored : std::string();
    std::string path;
    if (AskOpenFile(GetMessageText(MAIN_TAB_ADJST_PRM_CAP), kOpenFilter, path, initial) && !path.empty())
        Open(path);
}

void TAdjustParamTabPage::Open(const std::string& path)
{
    AdjustOpen(core_, path);
    ShowState();
}

void TAdjustParamTabPage::Save()
{
    // Unlike the other operations, this one does not show the state anew.
    AdjustSave(core_);
}

void TAdjustParamTabPage::Clear(bool panelFlag)
{
    AdjustClear(core_, panelFlag);
    ShowState();
}

void TAdjustParamTabPage::ShowState()
{
    QStringList lines;
    for (const std::string& l : core_.Memo.Lines())
        lines << QString::fromStdString(l);
    memo_->setPlainText(lines.join('\n'));
    // A new listing is read from its first line, wherever the last one was scrolled to.
    memo_->verticalScrollBar()->setValue(0);

    if (QPushButton* save = ToolButton("AP_SaveButton"))
        save->setEnabled(core_.Listed);
    // Listed decides the save button, the colours, the page mark and the panel together, so that
    // they agree on whether there is data.
    const QColor colour = core_.Listed ? paramHost_.ModelColour() : kNeutralTitle;
    SetTextColour(Find<QLabel>("AP_InfoTitleLabel"), colour);
    SetTextColour(Find<QLabel>("AP_SubTtlLabel"), colour);
    paramHost_.SetPageMark("APR", core_.Listed, colour);

    ShowListInfoPanel(sheet_, "AP_", core_.Info, core_.ReceivedMode, core_.Listed);
}
