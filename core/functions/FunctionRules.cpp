/*
 * Holds the decisions of the service functions: serial numbers, head-rank support and records, and
 * the meaning of printer replies. Each function works from its arguments and the constant version
 * table and hands back a flag, a length or an enum value for the caller to act on. Transfer
 * results are judged before the reply bytes, which count only after a finished transfer.
 */
#include "functions/FunctionRules.h"

#include "functions/GlpmBundle.h"
#include "models/MachineTypeRecord.h"
#include "param/IntText.h"
#include "transport/TransferRoutine.h"

#include <algorithm>
#include <array>

namespace {

struct THeadRankVersionRow {
    const char* model;
    // A range whose start lies above its end, such as 1 to 0, matches nothing and marks the second
    // range as unused.
    int from1, to1, from2, to2;  // v in [from1, to1] or [from2, to2]
    bool secondLayout;           // else the digit select
};

constexpr int kNoLimit = 0x7FFFFFFF;

constexpr std::array<THeadRankVersionRow, 8> kHeadRankVersionRows = {{
    {"GV-787R", 102, kNoLimit, 1, 0, false},
    {"GV-786R", 102, kNoLimit, 1, 0, false},
    {"GV-787T", 204, 299, 304, 399, false},
    {"GV-787N", 304, kNoLimit, 1, 0, false},
    {"GV-786T", 204, 299, 304, 399, false},
    {"GV-4786T", 202, kNoLimit, 1, 0, false},
    {"KX-7515K", 111, kNoLimit, 1, 0, true},
    {"KX-7515KC", 105, kNoLimit, 1, 0, true},
}};

const THeadRankVersionRow* FindVersionRow(const std::string& model)
{
    for (const THeadRankVersionRow& row : kHeadRankVersionRows)
        if (model == row.model)
            return &row;
    return nullptr;
}

}  // namespace

bool IsCompleteSerialText(const std::string& serial)
{
    return serial.size() == kSerialTextLength && serial.find('\0') == std::string::npos;
}

TGlpmSerialCheck CheckGlpmSerial(const std::string& serial, const std::string& selectedModel)
{
    // The order decides the answer: a serial number that is both too long and of another model is
    // reported as OtherModel.
    if (serial == "N/A")
        return TGlpmSerialCheck::UnknownModel;
    const std::string model = TMachineTypeRecord().GetNameBySerial(serial, 1);
    if (model == "-")
        return TGlpmSerialCheck::UnknownModel;
    if (model != selectedModel)
        return TGlpmSerialCheck::OtherModel;
    if (serial.size() > kGlpmSerialSize)
        return TGlpmSerialCheck::TooLong;
    return TGlpmSerialCheck::Ok;
}

bool IsHeadRankVersionModel(const std::string& model)
{
    return FindVersionRow(model) != nullptr;
}

bool GetHeadRankFlags(const std::string& model, const std::string& version, THeadRankFlags& flags)
{
    flags = {};
    const THeadRankVersionRow* row = FindVersionRow(model);
    // A model without a row is a valid answer with both flags off; its version text is not looked
    // at. False is kept for a version that cannot be read.
    if (!row)
        return true;
    std::string digits = version;
    // Drops the second character, whatever it is, and keeps three of the rest: "2.04B" becomes
    // "204B", then 204.
    if (digits.size() >= 2)
        digits.erase(1, 1);
    digits = digits.substr(0, 3);
    int32_t v = 0;
    if (!TryStrToInt(digits, v))
        return false;
    // For GV-787T, 204 and 304 match, while 302 falls in the gap between the two ranges.
    const bool holds = (v >= row->from1 && v <= row->to1) || (v >= row->from2 && v <= row->to2);
    if (holds)
        (row->secondLayout ? flags.SecondLayout : flags.DigitSelect) = true;
    return true;
}

THeadRankCheck CheckHeadRankRecords(const TParamRecordList& records, const THeadRankLayout& layout)
{
    const int heads = std::min(layout.HeadCount, kMaxHeadRankHeads);
    for (int i = 0; i < heads; ++i) {
        // Bit i stands for head i, whose record ID is BaseId + i. With mask 5 and base 100,
        // records 100 and 102 are required and 101 may be absent. A mask without bits gives Ok.
        if (!(layout.HeadMask >> i & 1))
            continue;
        const uint32_t id = layout.BaseId + static_cast<uint32_t>(i);
        auto it = std::find_if(records.begin(), records.end(),
                               [id](const TParamRecord& r) { return r.ID == id; });
        if (it == records.end())
            return THeadRankCheck::Missing;
        if (it->Data.size() != layout.RecordSize)
            return THeadRankCheck::WrongSize;
    }
    return THeadRankCheck::Ok;
}

int HeadRankEditLength(bool digitSelect, int rankTextMode)
{
    // 40 needs both conditions; with the digit select on, mode 2 also gives 60.
    return !digitSelect && rankTextMode == 2 ? 40 : 60;
}

TModeSwitchStart ClassifyModeForSwitch(int transferResult, const std::vector<uint8_t>& reply)
{
    if (transferResult == TR_FAILED || transferResult == TR_BUSY)
        return TModeSwitchStart::CommError;
    // Exactly two bytes are expected, and two zero bytes count as no answer.
    if (transferResult != TR_DONE || reply.size() != 2 || (reply[0] == 0 && reply[1] == 0))
        return TModeSwitchStart::Unreadable;
    std::string mode(reply.begin(), reply.end());
    // Cuts at the first zero byte, so "B" followed by zero becomes "B" and ends as NotSwitchable.
    // Without a zero, find gives npos and the text stays whole.
    mode = mode.substr(0, mode.find('\0'));
    if (mode == "BM")
        return TModeSwitchStart::AlreadyBm;
    if (mode == "PR" || mode == "DG" || mode == "MT")
        return TModeSwitchStart::Switchable;
    return TModeSwitchStart::NotSwitchable;
}

TRebootAnswer ClassifyRebootReply(int transferResult, const std::vector<uint8_t>& reply)
{
    if (transferResult == TR_FAILED || transferResult == TR_BUSY)
        return TRebootAnswer::CommError;
    // The size is tested before the two status bytes below are read; a reply of any other length
    // means NotSupported.
    if (transferResult != TR_DONE || reply.size() != kRebootReplySize)
        return TRebootAnswer::NotSupported;
    return reply[16] == 0 && reply[17] == 0 ? TRebootAnswer::Accepted : TRebootAnswer::Declined;
}

bool IsPrinterLinked(const std::string& serialLabel, const std::string& modelLabel)
{
    // Compares the captions as shown, so changing either placeholder text in the window means
    // changing it here too.
    return serialLabel != "-" && modelLabel != "disconnect";
}
