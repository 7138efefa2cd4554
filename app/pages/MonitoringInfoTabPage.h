// The monitoring-information page (TabSheet_MON): the printer's status report,
// received into the main window's monitoring record, with an information panel
// about the printer and a menu of up to four monitors (ink system, smart chip,
// heater system, sensor) that show that record as a snapshot.
#pragma once

#include "pages/SheetTabPage.h"
#include "report/TolvLinkage.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class TInfoPageHost;

class TMonitoringInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TMonitoringInfoTabPage(TInfoPageHost& host, QWidget* sheet);

    bool Offers(TPageOperation operation) const override;
    void ModelChanged(const TFunctionMenuLayout& layout) override;
    // Empties the page: grey titles, the information panel reset for received
    // (true) or opened data, the menu disabled. The monitoring record and the
    // monitors' model name stay.
    void Clear(bool received) override;
    // Reads the status report and param.prm of the linked printer.
    void Recv() override;
    // Opens a maintenance (.mnt) or monitoring (.msr) file or a
    // remote-diagnosis package (.rdi): its status report replaces the
    // monitoring record. A refused file leaves the page empty.
    void Open(const std::string& path) override;

    // The monitor buttons and their captions.
    void SetMenuEnabled(bool enabled);
    // The monitors the model has, stacked from the top; the heater monitor's
    // caption follows the model.
    void SetMonitoringMenu(const std::string& modelName, int seriesCode);
    // A menu button: its monitor (Tag 0 ink system, 1 smart chip, 2 heater
    // system, 3 sensor) goes to OpenMonitor with the button's caption.
    void MonInfoMenuBitBtnClick(QWidget* sender);

    std::function<void(int tag, const QString& caption)> OpenMonitor;

private:
    // The decoded report replaces the monitoring record; false (after its
    // box) for a report shorter than the record.
    bool TakeReport(const std::vector<uint8_t>& report, const std::string& printerModel);
    // Titles and the tab mark in the model colour (data) or grey (empty).
    void MarkData(bool hasData);

    TInfoPageHost& info_;
    TTolvLinkage report_;
};
