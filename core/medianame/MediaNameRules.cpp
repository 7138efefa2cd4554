#include "medianame/MediaNameRules.h"

#include "common/ByteConv.h"
#include "param/ZufParamData.h"

#include <algorithm>

namespace {

const TMediaNameTexts kMediaTexts = {
    MEDIT_LABEL_TTL_CAP,   MEDIT_MEMO_LINE1_CAP,  MEDIT_GBOX_TITLE_CAP,  TTL_MTYPE_RECV_CONF,   MSGBOX_MTYPE_RECV_FIN,
    MSGBOX_MTYPE_RECV_ERR, MAIN_BUTTON_MEDIA_EDIT_CAP, MSGBOX_MTYPE_DEFSET_CONF, TTL_MTYPE_SEND_CONF,
    MSGBOX_MTYPE_SEND_FIN, MSGBOX_MTYPE_SEND_ERR, MSGBOX_MTYPE_SIZE_ERR, MSGBOX_MTYPE_COMP_ERR,
};
const TMediaNameTexts kUserTypeTexts = {
    UEDIT_LABEL_TTL_CAP,   UEDIT_MEMO_LINE1_CAP,  UEDIT_GBOX_TITLE_CAP,  TTL_UTYPE_RECV_CONF,   MSGBOX_UTYPE_RECV_FIN,
    MSGBOX_UTYPE_RECV_ERR, MAIN_BUTTON_UTYPE_EDIT_CAP, MSGBOX_UTYPE_DEFSET_CONF, TTL_UTYPE_SEND_CONF,
    MSGBOX_UTYPE_SEND_FIN, MSGBOX_UTYPE_SEND_ERR, MSGBOX_UTYPE_SIZE_ERR, MSGBOX_UTYPE_COMP_ERR,
};

// Offsets in a "%04X.pid" unit: marker, spare byte, ID (2), sum, size, data.
constexpr size_t kUnitIdAt = 2;
constexpr size_t kUnitDataAt = 6;

}  // namespace

const TMediaNameTexts& MediaNameTexts(int userTypeFlag)
{
    return userTypeFlag == 0 ? kMediaTexts : kUserTypeTexts;
}

const std::vector<TMediaNameGroup>& MediaNameGroups()
{
    static const std::vector<TMediaNameGroup> groups = {
        {30, 0, 10, "Edit", "    Type%2d", 10},
        {16, 30, 9, "Up16Edit", "   Type%2d", 8},
        {15, 46, 10, "Up15Edit", "    Type%2d", 5},
        {10, 61, 10, "Up10Edit", "    Type%2d", 5},
        {8, 71, 10, "Up8Edit", "    Type%2d", 4},
    };
    return groups;
}

const TMediaNameGroup* FindMediaNameGroup(int nameCount)
{
    for (const TMediaNameGroup& g : MediaNameGroups())
        if (g.NameCount == nameCount)
            return &g;
    return nullptr;
}

bool ReadsRotaryFlag(int nameCount, int modelNumber)
{
    return nameCount == 10 && (modelNumber == 14 || modelNumber == 66);
}

uint16_t FirstNameRecordId(uint16_t modelFirstId, uint8_t rotaryFlag)
{
    return static_cast<uint16_t>(rotaryFlag == 1 ? modelFirstId + 10 : modelFirstId);
}

TNameKey NameKeyAction(char32_t c)
{
    if (c == 0x18 || c == 0x16 || c == U'\\' || c == U'~')
        return TNameKey::Discard;
    if (c < 0x20 || c > 0x7E)
        return TNameKey::PassOn;
    return TNameKey::Overtype;
}

bool NameTextAllowed(std::string& text)
{
    for (unsigned char c : text)
        if (NameKeyAction(c) != TNameKey::Overtype)
            return false;
    return true;
}

std::string PadName(const std::string& name, int maxLength)
{
    std::string out = name;
    if (maxLength > 0 && out.size() < static_cast<size_t>(maxLength))
        out.resize(static_cast<size_t>(maxLength), ' ');
    return out;
}

std::string DefaultName(const TMediaNameGroup& group, int index)
{
    return FormatText(group.DefaultFormat, {index + 1});
}

bool NameToRecordData(const std::string& name, std::vector<uint8_t>& data)
{
    const size_t room = data.empty() ? 0 : data.size() - 1;
    if (name.size() > room)
        return false;
    std::fill(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(room), uint8_t{0});
    std::copy(name.begin(), name.end(), data.begin());
    return true;
}

bool RecordDataToName(const std::vector<uint8_t>& data, std::string& name)
{
    std::string text;
    const bool clean = BytesToText(text, data);
    if (!clean)
        text.assign(data.begin(), data.end());
    name = TextUpToNul(text);
    return clean;
}

std::vector<uint8_t> FindPidUnit(const std::vector<uint8_t>& image, uint16_t id)
{
    size_t p = 0;
    while (p + kUnitDataAt <= image.size()) {
        if (image[p + kUnitIdAt] == 0xFF) {  // filler unit of three bytes
            p += 3;
            continue;
        }
        const size_t size = image[p + 5];
        if (size >= 128)  // names are short records; longer ones end the walk
            break;
        const size_t end = p + kUnitDataAt + size;
        if (end > image.size())
            break;
        const uint16_t unitId = static_cast<uint16_t>((image[p + kUnitIdAt] << 8) | image[p + kUnitIdAt + 1]);
        if (unitId == id)
            return {image.begin() + static_cast<std::ptrdiff_t>(p), image.begin() + static_cast<std::ptrdiff_t>(end)};
        p = end;
    }
    return {};
}

bool UnitChanged(const std::vector<uint8_t>& writeUnit, const std::vector<uint8_t>& replyUnit)
{
    if (writeUnit.size() < kUnitIdAt || replyUnit.size() < kUnitIdAt)
        return true;
    const std::vector<uint8_t> written(writeUnit.begin() + kUnitIdAt, writeUnit.end());
    const std::vector<uint8_t> received(replyUnit.begin() + kUnitIdAt, replyUnit.end());
    return CompareBytes(written, received) != 0;
}

bool TWriteSessionCounter::CheckDue()
{
    if (count_ % 8 != 0)
        return false;
    ++count_;
    return true;
}

TReadBackVerdict CheckReadBack(int userTypeFlag, const std::string& languageName, int nameNumber, uint16_t id,
                               const std::vector<uint8_t>& writtenData, const std::vector<uint8_t>& readBackImage)
{
    const TMediaNameTexts& texts = MediaNameTexts(userTypeFlag);
    TZUFParamData reply;
    reply.Image = readBackImage;
    if (reply.ParsePidReply(false) != 0 || reply.Records.empty())
        return {TTL_COMM_ERROR, texts.ReadFailed, {}};
    const TParamRecord& got = reply.Records.front();
    auto compareError = [&](size_t at) {
        const int p = static_cast<int>(at);
        TReadBackVerdict v{TTL_PRM_CONT_ERROR, texts.CompareFormat, {p, nameNumber}};
        if (languageName == "Japanese")
            v.Args = {nameNumber, p};
        return v;
    };
    if (got.ID != id)
        return compareError(kUnitIdAt);
    if (got.Data.size() != writtenData.size())
        return {TTL_PRM_SIZE_ERROR,
                texts.SizeFormat,
                {nameNumber, static_cast<int>(writtenData.size() + kUnitDataAt),
                 static_cast<int>(got.Data.size() + kUnitDataAt)}};
    const auto diff = std::mismatch(writtenData.begin(), writtenData.end(), got.Data.begin());
    if (diff.first != writtenData.end())
        return compareError(kUnitDataAt + static_cast<size_t>(diff.first - writtenData.begin()));
    return {};
}
