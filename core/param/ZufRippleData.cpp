#include "param/ZufRippleData.h"

#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ZufRippleData {

constexpr int MSGBOX_MAGIC_NUM_UNJUST = 1633;
constexpr int MSGBOX_DATA_SIZE_UNJUST = 1694;
constexpr int MSGBOX_CHECK_SUM_UNJUST = 1695;
constexpr int MSGBOX_VER_LAST_NOT_NULL = 1696;
constexpr int MSGBOX_MODEL_LAST_NOT_NULL = 1697;
constexpr int MSGBOX_SNUM_LAST_NOT_NULL = 1698;
constexpr int TTL_RIPPLE_DATA_ERROR = 1699;

}  // namespace ZufRippleData

uint32_t TZUFRippleData::ReadUInt32(size_t& pos, uint32_t& sum) const
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t b = RawBlock[pos++];
        sum += b;
        v = (v << 8) | b;
    }
    return v;
}

int32_t TZUFRippleData::ReadInt32(size_t& pos, uint32_t& sum) const
{
    return static_cast<int32_t>(ReadUInt32(pos, sum));
}

uint16_t TZUFRippleData::ReadUInt16(size_t& pos, uint32_t& sum) const
{
    const uint8_t hi = RawBlock[pos++];
    const uint8_t lo = RawBlock[pos++];
    sum += hi;
    sum += lo;
    return static_cast<uint16_t>((hi << 8) | lo);
}

void TZUFRippleData::CopyBytes(void* dst, size_t n, size_t& pos, uint32_t& sum) const
{
    std::memcpy(dst, RawBlock.data() + pos, n);
    for (size_t i = 0; i < n; ++i)
        sum += RawBlock[pos + i];
    pos += n;
}

bool TZUFRippleData::Fail(int textId)
{
    MessageCaption = GetMessageText(ZufRippleData::TTL_RIPPLE_DATA_ERROR);
    MessageText = GetMessageText(textId);
    ShowMessageBox(MessageText, MessageCaption, MB_OK | MB_ICONERROR);
    return false;
}

bool TZUFRippleData::Parse()
{
    // Every read below stays inside the block once its length is known.
    if (RawBlock.size() != BlockSize)
        return Fail(ZufRippleData::MSGBOX_DATA_SIZE_UNJUST);

    uint32_t sum = 0;
    size_t pos = 0;
    TBlock& b = BlockData;
    CopyBytes(b.Magic, sizeof b.Magic, pos, sum);
    if (std::memcmp(b.Magic, "SRME", 4) != 0)
        return Fail(ZufRippleData::MSGBOX_MAGIC_NUM_UNJUST);

    uint32_t ignored = 0;
    b.BlockSum = ReadUInt32(pos, ignored);

    const auto hasZero = [](const char* text, size_t n) { return std::find(text, text + n, '\0') != text + n; };
    CopyBytes(b.FwVersion, sizeof b.FwVersion, pos, sum);
    if (!hasZero(b.FwVersion, sizeof b.FwVersion))
        return Fail(ZufRippleData::MSGBOX_VER_LAST_NOT_NULL);
    CopyBytes(b.PrinterModel, sizeof b.PrinterModel, pos, sum);
    if (!hasZero(b.PrinterModel, sizeof b.PrinterModel))
        return Fail(ZufRippleData::MSGBOX_MODEL_LAST_NOT_NULL);
    CopyBytes(b.SerialNo, sizeof b.SerialNo, pos, sum);
    if (!hasZero(b.SerialNo, sizeof b.SerialNo))
        return Fail(ZufRippleData::MSGBOX_SNUM_LAST_NOT_NULL);

    for (TServoGroup& g : b.Servo) {
        g.WC = ReadUInt32(pos, sum);
        g.GP = ReadUInt16(pos, sum);
        g.GI = ReadUInt16(pos, sum);
        g.LPF = ReadUInt16(pos, sum);
        g.PWM_SCALE = ReadUInt16(pos, sum);
    }
    b.MEASUREMENT_POINT = ReadUInt32(pos, sum);
    CopyBytes(b.Unlisted104, sizeof b.Unlisted104, pos, sum);
    b.MEASUREMENT_TIME_ACCURACY = ReadUInt32(pos, sum);
    b.TF_ACCURACY = ReadUInt32(pos, sum);
    b.MEASUREMENT_START_TIME = ReadUInt32(pos, sum);
    b.MEASUREMENT_END_TIME = ReadUInt32(pos, sum);
    b.BLOCK_NUMBER = ReadUInt32(pos, sum);

    for (TResult& r : b.Result) {
        r.DATA_EFFECTIVE_OR_INVALID = ReadUInt32(pos, sum);
        r.DIRECTION = ReadUInt32(pos, sum);
        r.START_POINT = ReadUInt32(pos, sum);
        r.END_POINT = ReadUInt32(pos, sum);
        r.MEASUREMENT_ACCURACY = ReadUInt32(pos, sum);
        r.DATA_BLOCK_LENGTH = ReadUInt32(pos, sum);
        r.PLOT_MODE = ReadUInt32(pos, sum);
        r.FREQUENCY = ReadUInt16(pos, sum);
        CopyBytes(r.Unlisted30, sizeof r.Unlisted30, pos, sum);
        for (int32_t& v : r.MEASURED_VALUE)
            v = ReadInt32(pos, sum);
        CopyBytes(r.Unlisted3616, sizeof r.Unlisted3616, pos, sum);
    }

    if (sum != b.BlockSum)
        return Fail(ZufRippleData::MSGBOX_CHECK_SUM_UNJUST);
    return true;
}

std::string TZUFRippleData::PrinterModelText(const std::vector<uint8_t>& block)
{
    constexpr size_t kModelOffset = offsetof(TBlock, PrinterModel);
    constexpr size_t kModelSize = sizeof(TBlock::PrinterModel);
    static_assert(kModelOffset == 16, "the decoded block keeps the file's header offsets");
    if (block.size() != BlockSize || std::memcmp(block.data(), "SRME", 4) != 0)
        return {};
    const auto begin = block.begin() + kModelOffset;
    return std::string(begin, std::find(begin, begin + kModelSize, uint8_t{0}));
}
