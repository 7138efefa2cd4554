#include "pages/MonitoringInfoTabPage.h"

#include "common/Panel.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/ListPageOps.h"
#include "mainform/FunctionMenuLayout.h"
#include "monitor/MonitoredModelName.h"
#include "monitor/SysRptDecoder.h"
#include "pages/InfoFileOpen.h"
#include "pages/InfoPageHost.h"
#include "pages/InfoPageReceive.h"
#include "pages/InfoPanelFill.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

enum : int {
    MSGBOX_MONI_MONINFO_DL_FIN = 1508,
    MSGBOX_MONI_SYSRPT_SIZE_NG = 1990,
};

// What an opened file changes: the page's monitor menu and, through the
// page's host, the main window.
class TMonitoringPageOpen final : public TMonitoringOpenHost {
public:
    TMonitoringPageOpen(TInfoPageHost& host, TMonitoringInfoTabPage& page) : host_(host), page_(page) {}

    TZUFIniFile& IniFile() override { return host_.IniFile(); }
    TZUFParamData& WorkParamSet() override { return host_.WorkParamSet(); }
    void SetPrinterSerial(const std::string& serial) override { host_.SetPrinterSerial(serial); }
    void SetMachineTypeValue(uint32_t value) override { host_.SetMachineTypeValue(value); }
    void SetMonitoringMenu(const std::string& modelName, int seriesCode) override
    {
        page_.SetMonitoringMenu(modelName, seriesCode);
    }
    sysrpt_binary_data& MonitoringRecord() override { return host_.MonitoringRecord(); }
    void SetMonitorModelName(const std::string& name) override { host_.SetMonitorModelName(name); }

private:
    TInfoPageHost& host_;
    TMonitoringInfoTabPage& page_;
};

// Monitor panels of the menu: panel, button, caption label with its caption
// (the same in every language; the monitor opened takes it as its title), Tag.
struct TMonitorButton {
    const char* Panel;
    const char* Button;
    const char* Label;
    const char* Caption;
    int Tag;
};
const TMonitorButton kMonitorButtons[] = {
    {"MN_Menu_InkSysPanel", "InkSysBitBtn", "InkSysLabel", "インクシステム", 0},
    {"MN_Menu_SmtChipPanel", "SmtChipBitBtn", "SmtChipLabel", "スマートチップ", 1},
    {"MN_Menu_HeaterSysPanel", "HeaterSysBitBtn", "HeaterSysLabel", "ヒーターシステム", 2},
    {"MN_Menu_SensorPanel", "SensorBitBtn", "SensorLabel", "センサ（工程確認用）", 3},
};

}  // namespace

TMonitoringInfoTabPage::TMonitoringInfoTabPage(TInfoPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "MN_", InfoPageToolBar, true), info_(host)
{
    hold_.SetButton(ToolButton("MN_RecvButton"));
    QLabel* menuTitle = SheetLabel("MN_MenuTtlLabel", sheet, "Menu");
    menuTitle->setContentsMargins(20, 8, 0, 0);
    layout_->addWidget(menuTitle);
    auto* menu = new QWidget(sheet);
    menu->setObjectName("MN_MenuBasePanel");
    menu->setMinimumHeight(4 * 44 + 10);
    for (const TMonitorButton& m : kMonitorButtons) {
        auto* panel = new QWidget(menu);
        panel->setObjectName(m.Panel);
        panel->setGeometry(8, 5, 260, 44);
        auto* button = SheetButton(m.Button, panel, {});
        button->setGeometry(0, 4, 36, 36);
        button->setProperty("Tag", m.Tag);
        button->setEnabled(false);
        QLabel* label = SheetLabel(m.Label, panel, QString::fromUtf8(m.Caption));
        label->setGeometry(44, 4, 210, 36);
        label->setEnabled(false);
        TAccessibleControl::SetCaption(button, label);
        connect(button, &QPushButton::clicked, this, [this, button] { MonInfoMenuBitBtnClick(button); });
    }
    layout_->addWidget(menu);
    layout_->addStretch(1);
}

bool TMonitoringInfoTabPage::Offers(TPageOperation operation) const
{
    return operation == TPageOperation::Recv || operation == TPageOperation::Open || operation == TPageOperation::Clear;
}

void TMonitoringInfoTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    SetMonitoringMenu(layout.ModelName, layout.SeriesCode);
}

void TMonitoringInfoTabPage::SetMonitoringMenu(const std::string& modelName, int seriesCode)
{
    const TMonitoringMenuLayout menu = GetMonitoringMenuLayout(host_.IniFile(), modelName, seriesCode);
    const bool shown[] = {menu.InkSys, menu.SmtChip, menu.HeaterSys, menu.Sensor};
    int top = MonitoringMenuFirstTop;
    for (size_t i = 0; i < std::size(kMonitorButtons); ++i) {
        QWidget* panel = Find<QWidget>(kMonitorButtons[i].Panel);
        if (!panel)
            continue;
        panel->setVisible(shown[i]);
        if (!shown[i])
            continue;
        panel->move(panel->x(), top);
        top += panel->height();
    }
    if (auto* caption = Find<QLabel>("HeaterSysLabel"))
        caption->setText(QString::fromStdString(menu.HeaterCaption));
    TAccessibleControl::NameByCaptions(sheet_);
}

void TMonitoringInfoTabPage::SetMenuEnabled(bool enabled)
{
    for (const char* name : {"InkSysBitBtn", "HeaterSysBitBtn", "SmtChipBitBtn", "SensorBitBtn", "InkSysLabel",
                             "HeaterSysLabel", "SmtChipLabel", "SensorLabel"})
        if (QWidget* w = Find<QWidget>(name))
            w->setEnabled(enabled);
}

void TMonitoringInfoTabPage::MarkData(bool hasData)
{
    MarkInfoPage(info_, sheet_, "MON", {"MN_InfoTitleLabel", "MN_MenuTtlLabel"}, hasData);
}

void TMonitoringInfoTabPage::Clear(bool received)
{
    MarkData(false);
    ResetInfoPanel(sheet_, "MN_", received);
    SetMenuEnabled(false);
}

bool TMonitoringInfoTabPage::TakeReport(const std::vector<uint8_t>& report, const std::string& printerModel)
{
    if (report.size() < SYSRPT_SIZE) {
        ShowMessageBox(FormatText(GetMessageText(MSGBOX_MONI_SYSRPT_SIZE_NG), {report.size()}),
                       GetMessageText(MAIN_TAB_MONI_INFO_CAP), MB_OK | MB_ICONERROR);
        return false;
    }
    DecodeSysRpt(info_.MonitoringRecord(), std::vector<uint8_t>(report.begin(), report.begin() + SYSRPT_SIZE));
    const TZUFIniFile& ini = host_.IniFile();
    info_.SetMonitorModelName(MonitoredModelName(ini.CurrentModel.ModelNumber, ini.CurrentModelName, printerModel));
    return true;
}

void TMonitoringInfoTabPage::Recv()
{
    std::string printerModel = "-";
    TInfoReceiveSteps steps;
    steps.CaptionId = MAIN_TAB_MONI_INFO_CAP;
    steps.RequireOperationMode = true;
    steps.FirstFile = "Sys.rpt";
    steps.PrinterKnown = [&](const TInfoPrinter& printer) {
        printerModel = printer.ModelName;
        SetMonitoringMenu(printer.ModelName, static_cast<int>(printer.SeriesCode));
    };
    steps.ClearPage = [this] { Clear(true); };
    steps.TakeReply = [&](const std::vector<uint8_t>& reply) { return TakeReport(reply, printerModel); };
    TInfoPanelRows rows;
    TInfoPrinter printer;
    if (!RunInfoPageReceive(info_.Printer(), info_.WorkParamSet(), steps, rows, printer))
        return;
    FillInfoPanel(sheet_, "MN_", rows);
    SetMenuEnabled(true);
    MarkData(true);
    ShowMessageBox(GetMessageText(MSGBOX_MONI_MONINFO_DL_FIN), GetMessageText(MAIN_TAB_MONI_INFO_CAP),
                   MB_OK | MB_ICONINFORMATION);
}

void TMonitoringInfoTabPage::Open(const std::string& path)
{
    Clear(false);
    TMonitoringPageOpen target(info_, *this);
    TInfoPanelRows rows;
    if (!OpenMonitoringFile(target, report_, path, rows))
        return;
    FillInfoPanel(sheet_, "MN_", rows);
    SetMenuEnabled(true);
    MarkData(true);
    ShowMessageBox(GetMessageText(MSGBOX_LIST_UP_FIN), GetMessageText(MAIN_TAB_MONI_INFO_CAP),
                   MB_OK | MB_ICONINFORMATION);
}

void TMonitoringInfoTabPage::MonInfoMenuBitBtnClick(QWidget* sender)
{
    const int tag = sender ? sender->property("Tag").toInt() : -1;
    if (tag < 0 || tag >= static_cast<int>(std::size(kMonitorButtons)) || !OpenMonitor)
        return;
    const QLabel* caption = Find<QLabel>(kMonitorButtons[tag].Label);
    OpenMonitor(tag, caption ? caption->text() : QString());
}
