// The rules of the user media name editor that need no window: which group of
// fields a model's name count uses, the record IDs of the names, the key
// filter of the fields, padding and default names, the record data a name
// becomes, the changed test, the write-session counter and the read-back check.
#pragma once

#include "functions/FunctionMessages.h"  // TTL_PRM_CONT_ERROR

#include "lang/FormatText.h"

#include <cstdint>
#include <string>
#include <vector>

// Message IDs of the editor and of its update.
enum TMediaNameMessage : int {
    GP_ROTARY_CAP = 3,
    MAIN_BUTTON_MEDIA_EDIT_CAP = 63,
    MAIN_BUTTON_UTYPE_EDIT_CAP = 64,
    MEDIT_LABEL_TTL_CAP = 775,
    UEDIT_LABEL_TTL_CAP = 776,
    MEDIT_MEMO_LINE1_CAP = 778,
    UEDIT_MEMO_LINE1_CAP = 783,
    MEDIT_GBOX_TITLE_CAP = 788,
    UEDIT_GBOX_TITLE_CAP = 789,
    MEDIT_BUTTON_RECV_CAP = 790,
    MEDIT_BUTTON_UPDATE_CAP = 791,
    MEDIT_BUTTON_CANCEL_CAP = 792,
    MEDIT_BUTTON_ENTRY_CAP = 793,
    MEDIT_BUTTON_DEFAULT_CAP = 794,
    MEDIT_SEQ_START_CONF = 1201,
    MSGBOX_SELECT_LANG_CONF = 1724,
    MSGBOX_MTYPE_DEFSET_CONF = 1725,
    MSGBOX_MTYPE_RECV_FIN = 1726,
    MSGBOX_MTYPE_SEND_FIN = 1727,
    MSGBOX_MTYPE_SIZE_ERR = 1728,
    MSGBOX_MTYPE_COMP_ERR = 1729,
    MSGBOX_MTYPE_RECV_ERR = 1730,
    MSGBOX_MTYPE_SEND_ERR = 1731,
    MSGBOX_UTYPE_DEFSET_CONF = 1732,
    MSGBOX_UTYPE_RECV_FIN = 1733,
    MSGBOX_UTYPE_SEND_FIN = 1734,
    MSGBOX_UTYPE_SIZE_ERR = 1735,
    MSGBOX_UTYPE_COMP_ERR = 1736,
    MSGBOX_UTYPE_RECV_ERR = 1737,
    MSGBOX_UTYPE_SEND_ERR = 1738,
    TTL_MTYPE_RECV_CONF = 1739,
    TTL_MTYPE_SEND_CONF = 1740,
    TTL_UTYPE_RECV_CONF = 1741,
    TTL_UTYPE_SEND_CONF = 1742,
    TTL_PRM_SIZE_ERROR = 1743,
    TTL_COMM_ERROR = 1744,
    MSGBOX_PARAM_AREA_OVER = 1679,
    MSGBOX_MTYPE_NAME_CHR_ERR = 1995,
};

// The texts of one name kind (media names or user type names).
struct TMediaNameTexts {
    int Title;
    int FirstMemoLine;  // five lines from here
    int GroupTitle;
    int ReadCaption;
    int ReadDone;
    int ReadFailed;
    int DefaultCaption;
    int DefaultText;
    int SendCaption;
    int SendDone;
    int SendFailed;
    int SizeFormat;
    int CompareFormat;
};
const TMediaNameTexts& MediaNameTexts(int userTypeFlag);

// The group of fields for a number of names.
struct TMediaNameGroup {
    int NameCount;
    int FirstEdit;       // index of its first field among all 79
    int DesignLength;    // maximum length before the first read
    const char* EditPrefix;  // field n is EditPrefix + n (n from 1)
    const char* DefaultFormat;
    int Rows;            // fields per column
};
constexpr int kMediaNameEditCount = 79;
// The five groups, in field index order.
const std::vector<TMediaNameGroup>& MediaNameGroups();
// The group of a name count; nullptr when the count has none.
const TMediaNameGroup* FindMediaNameGroup(int nameCount);

// The flag records read before the names.
constexpr uint16_t kLanguageFlagRecord = 0x7562;
constexpr uint16_t kRotaryFlagRecord = 0x776E;
// True when a model reads the rotary flag record (10 names, model 14 or 66).
bool ReadsRotaryFlag(int nameCount, int modelNumber);
// The first record ID of the names: the model's, + 10 on the rotary bank.
uint16_t FirstNameRecordId(uint16_t modelFirstId, uint8_t rotaryFlag);

// What a typed character does in a name field.
enum class TNameKey { Discard, PassOn, Overtype };
TNameKey NameKeyAction(char32_t c);
// The rule of a name field however its text comes in: every character one
// that NameKeyAction overtypes (printable ASCII but "\\" and "~").
bool NameTextAllowed(std::string& text);

// The name padded with spaces to maxLength characters (never shortened).
std::string PadName(const std::string& name, int maxLength);
// The default name of field index (from 0) in a group.
std::string DefaultName(const TMediaNameGroup& group, int index);

// The record data a name becomes: its characters, zero bytes up to size - 1,
// the last byte kept. False, data untouched, when the name has more than
// size - 1 characters (or the record has no data and the name is not empty).
bool NameToRecordData(const std::string& name, std::vector<uint8_t>& data);
// The name a record's data hold: the text before the first zero byte. False
// after the conversion box when a non-zero byte follows a zero byte.
bool RecordDataToName(const std::vector<uint8_t>& data, std::string& name);

// The unit of a record in joined "%04X.pid" replies (or put streams): the
// bytes from its marker byte to its last data byte. Empty when not there.
std::vector<uint8_t> FindPidUnit(const std::vector<uint8_t>& image, uint16_t id);
// True when a write unit differs from the reply unit from offset 2 on.
bool UnitChanged(const std::vector<uint8_t>& writeUnit, const std::vector<uint8_t>& replyUnit);

// The write-session counter of an update: a check before the first name and
// after every seventh record written (eight counts per session).
class TWriteSessionCounter {
public:
    // True when a check is due before the next name; counts the check.
    bool CheckDue();
    void Written() { ++count_; }

private:
    int count_ = 0;
};

// The read-back check: the record read back must hold the ID and data that
// were written. 0 passed, else the message ID of the box, its caption and
// its arguments in order (by language).
struct TReadBackVerdict {
    int Caption = 0;
    int Format = 0;
    std::vector<TFormatArg> Args;
};
TReadBackVerdict CheckReadBack(int userTypeFlag, const std::string& languageName, int nameNumber, uint16_t id,
                               const std::vector<uint8_t>& writtenData, const std::vector<uint8_t>& readBackImage);
