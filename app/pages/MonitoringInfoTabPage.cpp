#include "pages/MonitoringInfoTabPage.h"

#include "mainform/FunctionMenuLayout.h"
#include "pages/PageHost.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Monitor panels of the menu: panel, button, caption label, Tag.
struct TMonitorButton {
    const char* Panel;
    const char* Button;
    const char* Label;
    int Tag;
};
const TMonitorButton kMonitorButtons[] = {
    {"MN_Menu_InkSysPanel", "InkSysBitBtn", "InkSysLabel", 0},
    {"MN_Menu_SmtChipPanel", "SmtChipBitBtn", "SmtChipLabel", 1},
    {"MN_Menu_HeaterSysPanel", "HeaterSysBitBtn", "HeaterSysLabel", 2},
    {"MN_Menu_SensorPanel", "SensorBitBtn", "SensorLabel", 3},
};

}  // namespace

TMonitoringInfoTabPage::TMonitoringInfoTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "MN_", InfoPageToolBar, true)
{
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
        SheetLabel(m.Label, panel, QString(m.Label).remove("Label"))->setGeometry(44, 4, 210, 36);
        connect(button, &QPushButton::clicked, this, [this, button] { MonInfoMenuBitBtnClick(button); });
    }
    layout_->addWidget(menu);
    layout_->addStretch(1);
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
}

void TMonitoringInfoTabPage::MonInfoMenuBitBtnClick(QWidget* sender)
{
    const int tag = sender ? sender->property("Tag").toInt() : -1;
    if (tag < 0 || tag >= static_cast<int>(std::size(kMonitorButtons)) || !OpenMonitor)
        return;
    const QLabel* caption = Find<QLabel>(kMonitorButtons[tag].Label);
    OpenMonitor(tag, caption ? caption->text() : QString());
}
