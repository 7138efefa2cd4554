// The controller firmware installs (heater controller, blower heater, motor/LED
// controller, LED controller) run one sequence; what differs between them is
// held here as data, one row per board.
#pragma once

#include <cstdint>

enum class TFwCtrlBoard { HeaterCtrl, BlowerHeater, MotorLedCtrl, LedCtrl };

// The printer file that reports a controller board's module identifier.
enum class TFwBoardIdFile { Main, Heater, Blower, MotorLed };

// Folders the installs remember.
enum class TFwFolder { MainFw, HeaterFw, BlowerFw, LedCtrlFw, PanelApp, EngineCtl, SubCtrlFw };

// Board identifiers of the boards the RX210 entry installs.
inline constexpr uint32_t kBoardBlowerHeater = 0x30000000;
inline constexpr uint32_t kBoardMotorLedCtrl = 0x30060100;
inline constexpr uint32_t kBoardLedCtrl = 0x30060200;

struct TFwCtrlInstallKind {
    TFwCtrlBoard board;
    uint32_t boardId;               // the printer's board ID for this row (0: any)
    int captionId;                  // caption of the install's boxes
    bool checksBeforeFileChoice;    // mode, model and board-ID read before the open dialog
    TFwBoardIdFile idFile;          // where the printer's board ID is read
    bool idReadAfterParse;          // the board ID compared with the file is read after the parse
    TFwFolder folder;               // remembered folder of the open dialog
    const char* openDialog;         // the main window's open dialog
    int confirmExtraId;             // text appended to the start confirmation (0: none)
    int dataWrongId;                // parse error, formatted with the code
    int mismatchQuestionId;         // file for another board: Yes sends it marked
    int wrongModelId;               // printer board not the selected model's (0: not checked)
    bool instIqErrorUnderBoardCaption;  // install-information errors keep the board caption
    int printerVersionIndex;        // 2: sub-controller text of inst.iq, 3: second sub-controller text
    bool compareGenerations;        // another first digit counts as an unknown version
    int unknownVersionId;           // OK/Cancel with the file's version
    const char* fileVersionLine;    // lines after the downgrade warning
    const char* printerVersionLine;
    int equalOrHigherId;            // OK/Cancel with the file's and the printer's version
    bool instIqAfterQuestions;      // inst.iq read again after the version questions
    bool instIqBeforeSend;          // inst.iq read right before the send, every kind
    bool dropTrailer;               // the version trailer is cut after a version check
    const char* printerFile;
    int progressMessageId;
    const char* actionTag;
    int finishedId;                 // final box after a saved backup
    int backupFailCaptionId;
};

const TFwCtrlInstallKind& GetCtrlInstallKind(TFwCtrlBoard board);

// The LED-controller install's row by the board ID the printer reports;
// nullptr for a board that install has no printer file for.
const TFwCtrlInstallKind* FindLedCtrlInstallKind(uint32_t printerBoardId);

// The heater-controller file filter (message ID) by the printer's heater
// board: 519 for the unknown model, 517 or 518 for the model's first or
// second accepted ID, 0 when the printer's board is not the model's.
int ChooseHeaterFileFilter(bool unknownModel, uint32_t printerId, uint32_t firstAccepted,
                           uint32_t secondAccepted);
