// The side-menu service functions of the main window, below the GUI: each is
// the work method that the entry's click handler runs inside the frame
// (address-cache clearing and busy state, RunMenuFunction). They ask through
// the message-box seam, move files through the service context's transfer
// routine and start dialogs through the function host.
#pragma once

#include "functions/FunctionContext.h"

#include <functional>

// Operation tags of the automatic printer-information backup.
inline constexpr const char* kTagClock = "WYK_AC_001";
inline constexpr const char* kTagParamBackup = "WYK_AC_008";
inline constexpr const char* kTagParamRestore = "WYK_AC_009";
inline constexpr const char* kTagHeadRank = "WYK_AC_017";
inline constexpr const char* kTagBoardRepWizard = "WYK_AC_012";
inline constexpr const char* kTagPrinterInfoAcquire = "WYK_AC_024";
inline constexpr const char* kTagRemoteDiagnosis = "WYK_AC_025";
inline constexpr const char* kTagExit = "WYK_AC_026";

// The handler frame: optionally clear the address-resolution cache, busy
// state on, the work, busy state off.
void RunMenuFunction(TFunctionContext& ctx, bool clearArpCache, const std::function<void()>& work);

// Printer clock.
void SetPrinterDateTime(TFunctionContext& ctx);
// Parameter backup: 0 when a file was saved, 1 otherwise.
int ReceiveParameters(TFunctionContext& ctx, bool autoBackup);
void RestoreParameters(TFunctionContext& ctx);
// Launchers.
void InstallSubBoardByModuleId(TFunctionContext& ctx);
void InstallImagePackage(TFunctionContext& ctx);
void StartMediaTypeEdit(TFunctionContext& ctx);
void StartBoardRepWizard(TFunctionContext& ctx);
void StartPrinterMonitoring(TFunctionContext& ctx);
// Serial number (standard procedure and models 75 to 79).
void RegisterSerialNumber(TFunctionContext& ctx);
void RegisterJbSerialNumber(TFunctionContext& ctx);
// Head ranks.
void RegisterHeadRanks(TFunctionContext& ctx);
// Boot code over the serial link.
void InstallBootCode(TFunctionContext& ctx);
void EraseBootCode(TFunctionContext& ctx);
// NVRAM clear.
void ClearNvram(TFunctionContext& ctx);
// Remote-diagnosis package save: 0 saved, 1 otherwise.
int GetRemoteDiagnosisInfo(TFunctionContext& ctx);
// The same, telling a failure (a check, the mode read, the build or the file
// write) from the engineer's cancel of the save dialog or the overwrite question.
enum class TRdiSave { Saved, Cancelled, Failed };
TRdiSave SaveRemoteDiagnosisInfo(TFunctionContext& ctx);
// Board-manager mode change.
void SwitchToBoardManagerMode(TFunctionContext& ctx);
// Maintenance bundle.
void BuildGlpm(TFunctionContext& ctx);
// Exit: 0 when the program is to close, 1 when it stays open.
int ConfirmExit(TFunctionContext& ctx);

// The mode change's wait for "BM": at most this many polls, one second apart,
// and never longer than the bound in all.
constexpr int kBmSwitchPolls = 60;
constexpr int kBmSwitchPollPauseMs = 1000;
constexpr std::chrono::seconds kBmSwitchTimeBound{120};
