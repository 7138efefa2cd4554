// What the board replacement wizard carries from step to step, apart from any
// widget: the board data read, the failed board's image held in memory, the
// road flags, the replacement log record being assembled and the states of
// the buttons that the steps switch.
#pragma once

#include "services/ModuleIdent.h"
#include "wizard/RepLog.h"

#include <cstdint>
#include <string>
#include <vector>

struct TBoardRepWizardState {
    // The board-dependent data last read: the failed board's from the
    // diagnosis on; later steps refuse a board with another board ID.
    boarddependent_binary_data CurBdDependent;
    // The failed board's raw parameter image, held in memory only.
    std::vector<uint8_t> CrashBdParamImage;
    std::string CrashBdModel;
    std::string CrashBdSerial;
    std::string CrashBdMainFwVer;
    uint32_t CrashBdModuleId = 0;
    // 1: nothing is carried over from the failed board.
    uint8_t NewSetup = 1;
    uint8_t RepBdBlank = 0;
    uint8_t FwReinstall = 0;
    uint8_t FwInstallForced = 0;
    TRepLog RepLog{};
    // The current model's board-data kind when the wizard opened (2: the data
    // steps may keep a replacement log entry).
    uint8_t MbrlSaveKind = 0;

    // The main firmware page: the image file chosen with Browse (the path
    // field) and the message of its instruction memo.
    std::string MainFwPath;
    int MainFwMemoId = 0;

    // Buttons the steps switch.
    bool BackupNextEnabled = false;
    bool FinishEndEnabled = false;
    bool FinishGetMpiEnabled = true;
    // The finish page offers Cancel once a package could not be built or saved.
    bool FinishCancelOffered = false;

    // A new opening: everything cleared, the road flags as at the start.
    void Reset(uint8_t mbrlSaveKind);
};
