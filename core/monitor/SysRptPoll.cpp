#include "monitor/SysRptPoll.h"

#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "mainform/FirmwareVersionText.h"
#include "monitor/MonitorMessages.h"
#include "monitor/SysRptDecoder.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <algorithm>

namespace {
constexpr int kBadSizeLimit = 5;
}  // namespace

namespace {
bool NoValue(const std::array<uint8_t, 8>& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0xFF; });
}
}  // namespace

std::string FirmwareVersionField(const std::array<uint8_t, 8>& bytes)
{
    if (NoValue(bytes))
        return "unknown";
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    return std::string(bytes.begin(), end);
}

void FirmwareTextsOf(const sysrpt_binary_data& record, std::string& mainText, std::string& secondText)
{
    mainText = FirmwareVersionField(record.main_firmware_version);
    secondText = FirmwareVersionField(record.second_firmware_version);
    if (!NoValue(record.second_firmware_version_block3))
        secondText = FirmwareVersionField(record.second_firmware_version_block3);
}

std::string FirmwareLineOf(const sysrpt_binary_data& record, int seriesCode)
{
    std::string mainText, secondText;
    FirmwareTextsOf(record, mainText, secondText);
    return GetFirmwareVersionText(static_cast<unsigned>(seriesCode), mainText, secondText);
}

bool HeaterControllerPresent(const sysrpt_binary_data& record)
{
    return record.heater_controller.zone_readings[0].temperature[0] != 0xFFFF;
}

void TSysRptPoll::SetTimer(bool on)
{
    timerOn_ = on;
    host_.SetTimer(on);
}

void TSysRptPoll::SetRestart(bool shown)
{
    restartShown_ = shown;
    host_.ShowRestart(shown);
}

void TSysRptPoll::Show(int seriesCode, const std::string& modelName)
{
    SetTimer(true);
    SysRptResult = 0;
    SysRptErrorCount = 0;
    SeriesCode = seriesCode;
    modelName_ = modelName;
    state_ = TSysRptPollState::Polling;
    host_.BeginProcess(kProcessMonitoring);
    SetRestart(false);
    Poll();
}

void TSysRptPoll::Close()
{
    state_ = TSysRptPollState::Closing;
    host_.CloseDialog();
}

void TSysRptPoll::Poll()
{
    // A launcher that is closed, or closes once its work has ended, polls
    // nothing and changes nothing.
    if (Ending())
        return;
    SysRptData.assign(SYSRPT_SIZE, 0);
    host_.SetShowTransferErrors(false);
    if (state_ != TSysRptPollState::Polling || !host_.TransferIdle())
        return;
    SysRptResult = host_.FetchSysRpt();
    if (state_ != TSysRptPollState::Polling || Work().Cancelled()) {
        // Closed while the transfer ran: a good report is still decoded, but
        // nothing is shown or begun again for a launcher on its way out. A
        // close of the tool cancelled the poll: the launcher closes with it.
        KeepClosingReport();
        if (state_ == TSysRptPollState::Polling) {
            SetTimer(false);
            Close();
        }
        return;
    }
    switch (SysRptResult) {
    case 1:
        host_.SetLamp(kLampRed);
        host_.BeginProcess(kProcessMonitorStopped);
        SetTimer(false);
        SetRestart(true);
        state_ = TSysRptPollState::Stopped;
        ShowMessageBox(GetMessageText(MSG_SYSM_RESTART_MONITOR), GetMessageText(SMMENU_TITLE_CAP),
                       MB_OK | MB_ICONWARNING);
        return;
    case 2:
        SetTimer(false);
        host_.CloseAllMonitors();
        ShowMessageBox(GetMessageText(MSG_SYSM_NSPT_MONITOR), kErrorCaption, MB_OK | MB_ICONERROR);
        Close();
        return;
    case 3:
        host_.SetLamp(kLampYellow);
        host_.BeginProcess(kProcessPrinterBusy);
        return;
    case 0:
        break;
    default:
        return;
    }
    host_.SetLamp(kLampWhite);
    host_.BeginProcess(kProcessMonitoring);
    const std::vector<uint8_t>& received = host_.ReceivedReport();
    if (received.size() != SYSRPT_SIZE) {
        if (++SysRptErrorCount < kBadSizeLimit)
            return;
        const auto size = static_cast<long long>(received.size());
        host_.CloseAllMonitors();
        ShowMessageBox(FormatText(GetMessageText(MSG_SYSM_CHK_PACKSIZE), {size}), kErrorCaption,
                       MB_OK | MB_ICONERROR);
        SetTimer(false);
        Close();
        return;
    }
    SysRptData = received;
    if (DecodeSysRpt(MonitoringData, SysRptData) != 0)
        return;
    host_.ShowFirmwareLine(FirmwareLineOf(MonitoringData, SeriesCode));
    if (modelName_ == kHeaterRuleModel)
        host_.ShowHeaterEntries(HeaterControllerPresent(MonitoringData));
}

void TSysRptPoll::Restart()
{
    if (Ending())
        return;
    if (state_ == TSysRptPollState::Stopped)
        state_ = TSysRptPollState::Polling;
    SetTimer(true);
    SetRestart(false);
}

void TSysRptPoll::KeepClosingReport()
{
    const std::vector<uint8_t>& received = host_.ReceivedReport();
    if (SysRptResult != 0 || received.size() != SYSRPT_SIZE)
        return;
    SysRptData = received;
    DecodeSysRpt(MonitoringData, SysRptData);
}

void TSysRptPoll::BeginSave() { SetTimer(false); }

void TSysRptPoll::EndSave()
{
    // A launcher closed or closing meanwhile keeps its timer off.
    if (Ending())
        return;
    if (state_ == TSysRptPollState::Stopped)
        state_ = TSysRptPollState::Polling;
    SetTimer(true);
}

void TSysRptPoll::CloseRequested()
{
    if (state_ == TSysRptPollState::Polling || state_ == TSysRptPollState::Stopped)
        state_ = TSysRptPollState::Closing;
    SetTimer(false);
}

void TSysRptPoll::Closed()
{
    SetTimer(false);
    state_ = TSysRptPollState::Hidden;
}
