// Transfer jobs: every exchange with the printer is one numbered job. The job
// code fixes the link, the direction, the printer file where it is fixed and
// the buffer that supplies or receives the bytes.
#pragma once

// The job codes.
enum TCommJob : int {
    CJ_SERIAL_PARAM_READ = 0,     // VU then PU -> parameter set 1
    CJ_SERIAL_PARAM_WRITE = 1,    // PD <- parameter set 1
    CJ_SERIAL_FLASH_DATA = 2,     // FD <- boot image
    CJ_SERIAL_HISTORY_READ = 3,   // HU -> error history
    CJ_SERIAL_HISTORY_ERASE = 4,  // HE
    CJ_SERIAL_RIPPLE_READ = 5,    // RU -> speed ripple
    CJ_QR_SCAN = 6,               // one line from a QR-code reader
    CJ_BOOT_INSTALL = 7,
    CJ_BOOT_ERASE = 8,
    CJ_BOOT_FLASH_WRITE = 9,
    CJ_LAN_FIRMWARE_PUT = 10,     // firmware image, header progress bar
    CJ_LAN_ENGINE_PUT = 11,       // engine.jfl, no progress bar
    CJ_LAN_PARAM_GET = 12,        // param.prm -> parameter set 1
    CJ_LAN_PARAM_PUT = 13,        // param.prm <- parameter set 1
    CJ_LAN_HISTORY_GET = 14,      // errlog.hst -> error history
    CJ_LAN_FILE_PUT = 15,         // as requested <- transfer buffer
    CJ_LAN_RIPPLE_GET = 16,       // speed.rpl -> speed ripple
    CJ_NONE_17 = 17,
    CJ_NONE_18 = 18,
    CJ_LAN_WORK_PARAM_GET = 19,   // param.prm or %04X.pid -> parameter set 2
    CJ_LAN_WORK_PARAM_PUT = 20,   // param.prm <- parameter set 2
    CJ_LAN_REPEAT_GET = 21,       // repeated read -> parameter set 1
    CJ_LAN_DATA_GET = 22,         // as requested -> transfer buffer
    CJ_LAN_DATA_PUT = 23,         // as requested <- transfer buffer
    CJ_NONE_24 = 24,
    CJ_LAN_PANEL_FRAME = 25,      // PnlDt -> panel frame buffer
    CJ_LAN_REMOTE_KEY = 26,       // RmtKey <- panel key buffer
};

// Values of the communication state word besides the running job's code.
enum TCommJobState : int {
    CJS_DONE = 35,
    CJS_ERROR = 40,
    CJS_CANCEL = 45,
};

enum class TCommLink { None, Serial, Lan };
enum class TCommDirection { None, Read, Write, Command, RepeatedRead };

// The buffers of a transfer (the main window's and the panel emulator's).
enum class TJobBuffer {
    None,
    ParamSet1,      // raw image of parameter set 1
    ParamSet2,      // raw image of parameter set 2
    Transfer,       // the general transfer buffer
    ErrorHistory,   // error history, with its received flag
    SpeedRipple,    // speed-ripple data, with its received flag
    BootImage,      // boot image buffer
    ScanBuffer,     // the head-rank entry dialog's scan buffer
    PanelFrame,     // the panel emulator's frame buffer
    RemoteKey,      // the panel emulator's key buffer
    Count
};

struct TCommJobInfo {
    int code;
    TCommLink link;
    TCommDirection direction;
    const char* fixedFile;  // nullptr: the requester's transfer file name
    TJobBuffer buffer;
};

// The row of a job code; nullptr for a code outside 0 to 26.
const TCommJobInfo* FindCommJob(int code);
// True for a code with a job behind it on the given link.
bool IsRunnableJob(int code, TCommLink link);
