// What the log cards' builders and writers share with the card table
// (LogCards.h) and the page core: the cards in list-up and export order, the
// export format, a card's name, and what a builder and a writer are. The
// builders and writers run in the card frame (LogCardFrame.h).
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

enum LogCard { FVU, ICV, UCS, PUS, OBD, RCV, IKC, OPT, HDR, WTF, SKC, MBR, IED, PRT, LOG_CARDS };

// The export format: the filter index of the save dialog.
using TLogExportFormat = int;
constexpr TLogExportFormat LOG_EXPORT_TEXT = 1;
constexpr TLogExportFormat LOG_EXPORT_CSV = 2;

// A builder lists its card from a record snapshot (set 2's, or set 4's for
// the head-replacement card of a report with a temporary image; one snapshot
// per set and list-up, shared by the cards) and returns 0, or 1 (record
// missing), 2 (record unusable), 3 (no log entry); the usage card returns six
// three-bit fields instead. It touches its list only after its checks.
using TLogCardBuilder = int (*)(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                                bool fromReport);
// A writer appends its card's block to out (LF line ends).
using TLogCardWriter = void (*)(const TLogCardFrame& page, std::string& out, TLogExportFormat format);

// The message ID of a card's name.
constexpr int LogCardNameId(int card)
{
    return 137 + card;
}
