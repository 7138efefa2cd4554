// The monitoring-information page (TabSheet_MON): the printer's stored
// monitoring record, reached through a menu of up to four monitors (ink
// system, smart chip, heater system, sensor). The page builds its sheet and
// the menu of the current model; a menu button hands its monitor to the main
// window, which opens it once the monitor exists.
#pragma once

#include "pages/SheetTabPage.h"

#include <QString>

#include <functional>
#include <string>

class TMonitoringInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TMonitoringInfoTabPage(TPageHost& host, QWidget* sheet);

    void ModelChanged(const TFunctionMenuLayout& layout) override;
    // The monitors the model has, stacked from the top; the heater monitor's
    // caption follows the model.
    void SetMonitoringMenu(const std::string& modelName, int seriesCode);
    // A menu button: its monitor (Tag 0 ink system, 1 smart chip, 2 heater
    // system, 3 sensor) goes to OpenMonitor with the button's caption.
    void MonInfoMenuBitBtnClick(QWidget* sender);

    std::function<void(int tag, const QString& caption)> OpenMonitor;
};
