// Starting the panel emulator: the printer checks of a start-mode choice, the
// panel-language records and the restart of the printer in self-diagnosis
// ("DG") or maintenance ("MT") mode with the wait for the new mode. Every
// failure has shown its box when these return; the caller then starts no loop.
#pragma once

#include "functions/FunctionContext.h"
#include "param/ParamRecord.h"

#include <cstdint>
#include <functional>
#include <string>

class TProcessNotice;

// Message IDs of the panel emulator's boxes.
enum TPanelMessage : int {
    PANELEMU_CAPTION = 87,
    MSGBOX_PANELEMU_OPEMOD_NG = 1865,
    MSGBOX_PANELEMU_PRMODE = 1867,
    MSGBOX_PANELEMU_FWNONSPT_DG = 1868,
    MSGBOX_PANELEMU_FWNONSPT_MT = 1869,
    MSGBOX_PANELEMU_FIN_DG = 1870,
    MSGBOX_PANELEMU_FIN_MT = 1871,
    MSGBOX_PANELEMU_DGREBOOT_NG = 1872,
    MSGBOX_PANELEMU_MTREBOOT_NG = 1873,
    MSGBOX_PANELEMU_DGSWITCH_NG = 1874,
    MSGBOX_PANELEMU_MTSWITCH_NG = 1875,
    MSGBOX_PANELEMU_PRMODEL_NOTE = 1877,
    MSGBOX_PANELEMU_LANGREC_SIZE = 1144,
};

// Parameter records of the panel language: the language (1 English,
// 0 Japanese) and the value it held before the emulator first changed it.
constexpr uint16_t kPanelLanguageRecordId = 35000;
constexpr uint16_t kSavedLanguageRecordId = 358;
constexpr uint8_t kPanelEnglish = 1;
constexpr uint8_t kPanelJapanese = 0;

// The processing notice while the restart is requested.
constexpr int kProcessPanelRestart = 6;

// The restart waits: a first pause, then mode checks one pause apart.
constexpr int kRestartFirstWaitMs = 5000;
constexpr int kRestartCheckCount = 30;
constexpr int kRestartCheckPauseMs = 1000;

struct TPanelMode {
    const char* RestartFile;  // "ReBoot.Dg" / "ReBoot.Mt"
    const char* Letters;      // "DG" / "MT"
    int StartedId, RefusedId, DeclinedId, NoModeId;
};
const TPanelMode& DiagnosisMode();
const TPanelMode& MaintenanceMode();

// What to write of the language records, from parameter set 2's records.
struct TLanguagePlan {
    bool SizeError = false;      // a record 35000 or 358 is not one byte: write nothing
    bool LanguagePresent = false;
    bool SaveOld = false;        // write record 358 with OldLanguage
    uint8_t OldLanguage = 0;
};
TLanguagePlan PlanLanguageRecords(const TParamRecordList& records);
// The whole set changed as the plan says: the first record 35000 takes the
// language (or one is appended) and record 358 is appended when it is saved.
void ApplyLanguagePlan(TParamRecordList& records, const TLanguagePlan& plan, uint8_t language);

class TPanelStart {
public:
    explicit TPanelStart(TFunctionContext& ctx);

    // The checks of a start with a mode change (model, then mode: "PR" is
    // refused) and the restart: 0 the printer runs in the mode, 1 failed.
    int StartInMode(const TPanelMode& mode, uint8_t language);
    // A start without a mode change: the note, shown first, and the model
    // check (0 go on; 1 its box has been shown).
    void ShowNoModeNote();
    int CheckModel();
    // The restart sequence alone.
    int RestartPrinterInMode(const TPanelMode& mode, uint8_t language);

    // A wait of the restart; by default it keeps the window serviced.
    std::function<void(int ms)> Wait;
    std::string MsgTitle;

private:
    // Ends the notice, then shows the failure's box; 1.
    int Fail(TProcessNotice& notice, int textId);
    int WriteLanguage(TProcessNotice& notice, uint8_t language);
    int PutRecord(uint16_t id, uint8_t value);

    TFunctionContext& ctx_;
};
