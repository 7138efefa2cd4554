// The pages of the tab sheets: each page builds its own sheet and registers
// under its tab code; the window binds their shared tool-bar buttons, shows
// their information panels and hands dropped files to the page that shows.
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"

#include "common/ClickLabel.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "listup/ValueFormat.h"
#include "mainform/FirmwareVersionText.h"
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

void TMainForm::BuildMenuPages()
{
    guiControl_.SetForm(this);
    TGuiControl::BuildMeasureLabel(this);
    // The parameter edit and compare pages come with the run objects; the
    // other pages build their sheets now, before the tab rows are bound.
    pageHost_ = std::make_unique<TMainParamPageHost>(*this);
    auto sheet = [this](const char* name) { return findChild<QWidget*>(name); };
    SetPage("SIR", new TSetupInfoTabPage(*pageHost_, sheet("TabSheet_SIR"), RotaryUserTypeFlag));
    SetPage("APR", new TAdjustParamTabPage(*pageHost_, sheet("TabSheet_APR")));
    SetPage("LGA", new TLogAnalysisTabPage(*pageHost_, sheet("TabSheet_LGA")));
    errorLogHost_ = std::make_unique<TMainErrorLogHost>(*this);
    SetPage("ELR", new TErrorLogTabPage(*errorLogHost_, sheet("TabSheet_ELR")));
    infoPageHost_ = std::make_unique<TMainInfoPageHost>(*this);
    SetPage("PNR", new TPanelInfoTabPage(*infoPageHost_, sheet("TabSheet_PNR")));
    auto* monitoring = new TMonitoringInfoTabPage(*infoPageHost_, sheet("TabSheet_MON"));
    monitoring->OpenMonitor = [this](int tag, const QString& caption) {
        // The monitors then show the page's own monitoring record.
        ServiceMenu().Functions().MonitoringSourceFlag = 0;
        const auto it = monitorHandlers_.find(tag);
        if (it != monitorHandlers_.end() && it->second)
            it->second(caption);
    };
    SetPage("MON", monitoring);
    SetPage("RPL", new TSpeedRippleInfoTabPage(*pageHost_, sheet("TabSheet_RPL")));
    boardCheckHost_ = std::make_unique<TMainBoardCheckHost>(*this);
    SetPage("MBC", new TMainBoardCheckTabPage(*pageHost_, *boardCheckHost_, sheet("TabSheet_MBC")));
    SetPage("DWE", new TDischargeWaveFormEditTabPage(*pageHost_, *pageHost_, sheet("TabSheet_DWE")));

    for (const char* p : {"BP_", "SU_", "AP_", "LA_", "EL_", "SR_"})
        if (auto* font = findChild<QAbstractButton*>(QString(p) + "SetFontButton"))
            connect(font, &QAbstractButton::clicked, this, &TMainForm::BP_SetFontButtonClick);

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

void TMainForm::SetPage(const QString& code, TTabPage* page)
{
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

TTabPage* TMainForm::Page(const QString& code) const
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
