// The pages of the tab sheets: each page builds its own sheet and registers
// under its tab code; the window binds their shared tool-bar buttons, shows
// their information panels and hands dropped files to the page that shows.
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/EnterPress.h"
#include "common/FocusMark.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "listup/ValueFormat.h"
#include "mainform/FirmwareVersionText.h"
#include "mainform/MainFormTexts.h"
#include "mainform/MainErrorLogHost.h"
#include "mainform/MainBoardCheckHost.h"
#include "mainform/MainInfoPageHost.h"
#include "mainform/MainParamPageHost.h"
#include "mainform/TabNavigation.h"
#include "pages/AdjustParamTabPage.h"
#include "pages/DischargeWaveFormEditTabPage.h"
#include "pages/ErrorLogTabPage.h"
#include "pages/LogAnalysisTabPage.h"
#include "pages/MainBoardCheckTabPage.h"
#include "pages/MonitoringInfoTabPage.h"
#include "pages/PanelInfoTabPage.h"
#include "pages/SetupInfoTabPage.h"
#include "pages/SpeedRippleInfoTabPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>

namespace {

// The prefixes of the pages' font buttons.
const char* const kFontButtonPrefixes[] = {"BP_", "SU_", "AP_", "LA_", "EL_", "SR_"};

// Controls made on a sheet that already shows stay hidden until shown (Qt
// shows only the children a widget has when it is shown): they show now,
// as they would have with the sheet, unless the page hid them itself.
void ShowNewControls(QWidget* sheet)
{
    if (!sheet->isVisible())
        return;
    for (QObject* child : sheet->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    }
}

}  // namespace

void TMainForm::BuildMenuPages()
{
    guiControl_.SetForm(this);
    // The parameter edit and compare pages come with the run objects; the
    // other pages are made when their sheet first shows (MakePage).
    pageHost_ = std::make_unique<TMainParamPageHost>(*this);
    errorLogHost_ = std::make_unique<TMainErrorLogHost>(*this);
    infoPageHost_ = std::make_unique<TMainInfoPageHost>(*this);
    boardCheckHost_ = std::make_unique<TMainBoardCheckHost>(*this);
    AddPage("SIR", [this](QWidget* sheet) { return new TSetupInfoTabPage(*pageHost_, sheet, RotaryUserTypeFlag); });
    AddPage("APR", [this](QWidget* sheet) { return new TAdjustParamTabPage(*pageHost_, sheet); });
    AddPage("LGA", [this](QWidget* sheet) { return new TLogAnalysisTabPage(*pageHost_, sheet); });
    AddPage("ELR", [this](QWidget* sheet) { return new TErrorLogTabPage(*errorLogHost_, sheet); });
    AddPage("PNR", [this](QWidget* sheet) { return new TPanelInfoTabPage(*infoPageHost_, sheet); });
    AddPage("MON", [this](QWidget* sheet) {
        auto* monitoring = new TMonitoringInfoTabPage(*infoPageHost_, sheet);
        monitoring->OpenMonitor = [this](int tag, const QString& caption) {
            // The monitors then show the page's own monitoring record.
            ServiceMenu().Functions().MonitoringSourceFlag = 0;
            const auto it = monitorHandlers_.find(tag);
            if (it != monitorHandlers_.end() && it->second)
                it->second(caption);
        };
        return monitoring;
    });
    AddPage("RPL", [this](QWidget* sheet) { return new TSpeedRippleInfoTabPage(*pageHost_, sheet); });
    AddPage("MBC", [this](QWidget* sheet) { return new TMainBoardCheckTabPage(*pageHost_, *boardCheckHost_, sheet); });
    AddPage("DWE", [this](QWidget* sheet) { return new TDischargeWaveFormEditTabPage(*pageHost_, *pageHost_, sheet); });
    for (QTabWidget* tabs : {pageControl1_, prPageControl_})
        connect(tabs, &QTabWidget::currentChanged, this, &TMainForm::MakeShownPage);

    // Sheet show handlers: the parameter tab row only under the parameter pages.
    navigation_ = std::make_unique<TTabNavigation>(*this);
    navigation_->Install();
    // Automatic model selection from the Setup menu and the model label.
    if (auto* autoSelect = findChild<QAction*>("AutoModelSelect"))
        connect(autoSelect, &QAction::triggered, this, [this] { AutoModelSelectClick(); });
    if (auto* model = findChild<TClickLabel*>("PModelLabel"))
        connect(model, &TClickLabel::Clicked, this, [this] { AutoModelSelectClick(); });
    // A dropped file goes to the page that is showing.
    SetDropHandler([this](const QStringList& files) { DropFileToPage(files.first(), mapFromGlobal(QCursor::pos())); });
}

void TMainForm::AddPage(const QString& code, TPageMaker make)
{
    pageMakers_[code] = std::move(make);
}

TTabPage* TMainForm::MakePage(const QString& code)
{
    const auto it = pageMakers_.find(code);
    if (it == pageMakers_.end())
        return nullptr;
    const TPageMaker make = std::move(it->second);
    pageMakers_.erase(it);
    QWidget* sheet = findChild<QWidget*>("TabSheet_" + code);
    if (!sheet)
        return nullptr;
    TTabPage* page = make(sheet);
    SetPage(code, page);
    for (const char* prefix : kFontButtonPrefixes)
        if (auto* font = sheet->findChild<QAbstractButton*>(QString(prefix) + "SetFontButton"))
            connect(font, &QAbstractButton::clicked, this, &TMainForm::BP_SetFontButtonClick);
    // What the window did for every page at start, in the same order: the
    // sub-tab row's bindings, the texts, the current model's layout.
    if (code == "SIR" && navigation_)
        navigation_->BindRow(TTabNavigation::SetupRow);
    if (pageTextsSet_) {
        SetMainFormTexts(sheet);
        page->SetTexts();
    }
    if (menuLayout_ && !applyingLayout_) {
        if (code == "SIR")
            navigation_->ResetSetupSubTabRow();
        ApplyModelToPage(*page);
        page->Clear(true);
    }
    // The page's lists, memos and charts show the focus.
    TFocusMark::MarkViews(sheet);
    TEnterPress::Install(sheet);
    TAccessibleControl::NameByCaptions(sheet);
    ShowNewControls(sheet);
    return page;
}

void TMainForm::MakeShownPage()
{
    MakePage(ShownPageCode());
}

void TMainForm::MakePages()
{
    while (!pageMakers_.empty()) {
        const QString code = pageMakers_.begin()->first;  // the key goes with its maker
        MakePage(code);
    }
}

void TMainForm::SetPage(const QString& code, TTabPage* page)
{
    pageMakers_.erase(code);
    pages_[code] = page;
    if (!page)
        return;
    // Every button of a shared command runs the window's handler, which
    // dispatches to the page that shows; a command the page does not offer
    // keeps its button disabled.
    for (const TTabPage::TCommandButton& b : page->CommandButtons()) {
        if (!b.Button)
            continue;
        void (TMainForm::*handler)() = nullptr;
        switch (b.Operation) {
        case TPageOperation::Recv: handler = &TMainForm::RecvButtonClick; break;
        case TPageOperation::Open: handler = &TMainForm::OpenButtonClick; break;
        case TPageOperation::Save: handler = &TMainForm::SaveButtonClick; break;
        case TPageOperation::Erase: handler = &TMainForm::EraseButtonClick; break;
        case TPageOperation::Clear: handler = &TMainForm::ClearButtonClick; break;
        }
        connect(b.Button, &QAbstractButton::clicked, this, handler);
        if (!page->Offers(b.Operation))
            b.Button->setEnabled(false);
    }
}

void TMainForm::BP_SetFontButtonClick()
{
    listFonts_.Choose(ShownPageCode());
}

void TMainForm::FontDialog1Apply(const QFont& font)
{
    listFonts_.Apply(ShownPageCode(), font);
}

TTabPage* TMainForm::Page(const QString& code)
{
    if (TTabPage* page = MadePage(code))
        return page;
    return MakePage(code);
}

TTabPage* TMainForm::MadePage(const QString& code) const
{
    const auto it = pages_.find(code);
    return it == pages_.end() ? nullptr : it->second;
}

std::string TMainForm::GetFirmwareVersionText(unsigned seriesCode, const std::string& main, const std::string& sub)
{
    return ::GetFirmwareVersionText(seriesCode, main, sub);
}

std::string TMainForm::GetOperatingTimeText(const std::string& counters)
{
    return ::GetOperatingTimeText(counters);
}
