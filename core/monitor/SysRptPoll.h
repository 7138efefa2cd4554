// The status-report poll of the monitoring launcher: at showing and at every
// tick of its 3000 ms timer it fetches "Sys.rpt", decodes it into the live
// monitoring record and refreshes the firmware line and, for one model, the
// heater entries. Transfer failures stop or end monitoring as the engineer
// expects. Free of any window: the launcher's form is its host.
#pragma once

#include "monitor/SysRptBinaryData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the poll needs of the launcher's form and the main window.
class TSysRptPollHost {
public:
    virtual ~TSysRptPollHost() = default;
    // 1 while no transfer runs.
    virtual bool TransferIdle() = 0;
    virtual void SetShowTransferErrors(bool show) = 0;
    // Fetches "Sys.rpt" (general get, not modal): 0 done, 1 communication
    // failure, 2 refused, 3 busy; the bytes land in ReceivedReport().
    virtual int FetchSysRpt() = 0;
    virtual const std::vector<uint8_t>& ReceivedReport() = 0;
    // The main window's status lamp (0x00BBGGRR) and processing notice.
    virtual void SetLamp(uint32_t colour) = 0;
    virtual void BeginProcess(int kind) = 0;
    // The launcher's own controls.
    virtual void SetTimer(bool on) = 0;
    virtual void ShowRestart(bool shown) = 0;
    virtual void CloseAllMonitors() = 0;
    // Closes the launcher (its close handler runs).
    virtual void CloseDialog() = 0;
    // The firmware-version line and the heater entries after a decode.
    virtual void ShowFirmwareLine(const std::string& line) = 0;
    virtual void ShowHeaterEntries(bool present) = 0;
};

constexpr uint32_t kLampWhite = 0xFFFFFF;
constexpr uint32_t kLampRed = 0x0000FF;
constexpr uint32_t kLampYellow = 0x00FFFF;

enum class TSysRptPollState { Hidden, Polling, Stopped, Closing };

// The version text of 8 report bytes: "unknown" when all are 0xFF, else the
// bytes up to the first zero byte.
std::string FirmwareVersionField(const std::array<uint8_t, 8>& bytes);
// The main and the second firmware text of a record; a second version in
// block 3 replaces the one of block 0.
void FirmwareTextsOf(const sysrpt_binary_data& record, std::string& mainText, std::string& secondText);
// The launcher's firmware-version line of a record for a series code.
std::string FirmwareLineOf(const sysrpt_binary_data& record, int seriesCode);
// The one model whose heater entries follow the heater controller's answer.
constexpr const char* kHeaterRuleModel = "KX-7512";
// True when the record's first pre-heater temperature has a value.
bool HeaterControllerPresent(const sysrpt_binary_data& record);

class TSysRptPoll {
public:
    explicit TSysRptPoll(TSysRptPollHost& host) : host_(host) {}

    // The launcher is shown: timer on, counters reset, processing notice, and
    // the first poll at once. seriesCode and modelName: the current model's.
    void Show(int seriesCode, const std::string& modelName);
    // One poll (a tick of the timer).
    void Poll();
    // Menu "Restart": polling resumes with the next tick.
    void Restart();
    // Around a save: the timer stops and afterwards runs again whatever it was.
    void BeginSave();
    void EndSave();
    // A close was asked for while a poll or a save runs: the timer stops, and
    // what is under way ends without a box, a processing notice or a timer
    // of its own; the launcher closes after it.
    void CloseRequested();
    // The launcher closes (any way): the timer stops.
    void Closed();

    TSysRptPollState State() const { return state_; }
    bool TimerOn() const { return timerOn_; }
    bool RestartShown() const { return restartShown_; }

    std::vector<uint8_t> SysRptData;
    sysrpt_binary_data MonitoringData{};
    int32_t SysRptResult = 0;
    int32_t SysRptErrorCount = 0;
    int32_t SeriesCode = 0;

private:
    void SetTimer(bool on);
    void SetRestart(bool shown);
    void Close();
    // The report of a poll whose launcher was closed meanwhile: decoded when
    // it is whole, nothing else.
    void KeepClosingReport();
    // Closed, or closing once the work under way has ended.
    bool Ending() const { return state_ == TSysRptPollState::Hidden || state_ == TSysRptPollState::Closing; }

    TSysRptPollHost& host_;
    TSysRptPollState state_ = TSysRptPollState::Hidden;
    bool timerOn_ = false;
    bool restartShown_ = false;
    std::string modelName_;
};
