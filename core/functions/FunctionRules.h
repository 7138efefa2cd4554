// The decisions of the service functions that need no printer and no window:
// what a serial text, a firmware version or a printer's reply means for the
// function that reads it.
#pragma once

#include "param/ParamRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// A serial number is ten characters: tag (3), destination (1), number (6).
constexpr size_t kSerialTextLength = 10;
bool IsCompleteSerialText(const std::string& serial);

// The serial text of a maintenance bundle against the selected model.
enum class TGlpmSerialCheck {
    Ok,
    UnknownModel,  // "N/A" or a tag of no model: message 1849
    OtherModel,    // the serial number belongs to another model: message 1215
    TooLong,       // does not fit the bundle's serial field
};
TGlpmSerialCheck CheckGlpmSerial(const std::string& serial, const std::string& selectedModel);

// Head-rank registration: which models read the firmware version first, and
// the flags the version sets.
struct THeadRankFlags {
    bool DigitSelect = false;   // the engineer chooses 24 or 40 rank digits
    bool SecondLayout = false;  // the second rank record layout
};
bool IsHeadRankVersionModel(const std::string& model);
// version is the main firmware version text ("1.02"); false when its digits
// are no number (flags cleared).
bool GetHeadRankFlags(const std::string& model, const std::string& version, THeadRankFlags& flags);

// The head-rank records of a model: head i (mask bit i set) has the record
// base + i of recordSize bytes. At most eight heads are examined.
constexpr int kMaxHeadRankHeads = 8;
struct THeadRankLayout {
    int HeadCount = 0;
    uint32_t HeadMask = 0;
    uint32_t BaseId = 0;
    uint32_t RecordSize = 0;
    int RankTextMode = 0;
};
enum class THeadRankCheck { Ok, Missing, WrongSize };
THeadRankCheck CheckHeadRankRecords(const TParamRecordList& records, const THeadRankLayout& layout);
// The longest rank a head's edit takes.
int HeadRankEditLength(bool digitSelect, int rankTextMode);

// The first reply of the board-manager mode change (Ope.mod).
enum class TModeSwitchStart {
    CommError,      // no answer or busy: 1301
    Unreadable,     // refused or not two non-zero bytes: 1337
    AlreadyBm,      // 1339
    NotSwitchable,  // a mode the switch is not offered from: 1340
    Switchable,     // "PR", "DG" or "MT"
};
TModeSwitchStart ClassifyModeForSwitch(int transferResult, const std::vector<uint8_t>& reply);

// The printer's answer to the switch request (ReBoot.Bm).
enum class TRebootAnswer {
    CommError,     // 1301
    NotSupported,  // refused, or not 24 bytes: 1341
    Declined,      // bytes 16 and 17 not 0: 1344
    Accepted,
};
constexpr size_t kRebootReplySize = 24;
TRebootAnswer ClassifyRebootReply(int transferResult, const std::vector<uint8_t>& reply);

// True while the header shows a linked printer (serial label not "-", model
// label not "disconnect").
bool IsPrinterLinked(const std::string& serialLabel, const std::string& modelLabel);
