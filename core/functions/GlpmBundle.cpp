#include "functions/GlpmBundle.h"

#include "common/BigEndian.h"
#include "common/Scrambler.h"

#include <random>

namespace {

constexpr uint8_t kGlpmTag[4] = {'G', 'L', 'P', '1'};

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

void TGlpmBundle::SetTime(const TSystemTime& time)
{
    Year = time.year;
    Month = static_cast<uint8_t>(time.month);
    Day = static_cast<uint8_t>(time.day);
    Hour = static_cast<uint8_t>(time.hour);
    Minute = static_cast<uint8_t>(time.minute);
}

bool TGlpmBundle::SetSerial(const std::string& serial)
{
    if (serial.size() > kGlpmSerialSize)
        return false;
    SerialField.assign(kGlpmSerialSize, 0);
    std::copy(serial.begin(), serial.end(), SerialField.begin());
    return true;
}

TGlpmKey GlpmKeyForTime(const TSystemTime& time)
{
    const unsigned seed = static_cast<unsigned>(time.year) + time.month + time.day + time.hour + time.minute +
                          time.second;
    std::minstd_rand generator(seed);
    TGlpmKey key{};
    for (uint8_t& b : key)
        b = static_cast<uint8_t>(generator() & 0xFF);
    return key;
}

uint8_t GlpmCheckSum(const std::vector<uint8_t>& clear)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < clear.size(); ++i)
        if (i != kGlpmSumOffset)
            sum = static_cast<uint8_t>(sum + clear[i]);
    return sum;
}

std::vector<uint8_t> EncodeGlpmBundle(const TGlpmBundle& bundle, const TGlpmKey& key)
{
    std::vector<uint8_t> out(key.begin(), key.end());
    out.insert(out.end(), std::begin(kGlpmTag), std::end(kGlpmTag));
    out.push_back(static_cast<uint8_t>(bundle.Year >> 8));
    out.push_back(static_cast<uint8_t>(bundle.Year & 0xFF));
    out.push_back(bundle.Month);
    out.push_back(bundle.Day);
    out.push_back(bundle.Hour);
    out.push_back(bundle.Minute);
    out.push_back(0xFF);
    out.push_back(0);  // the sum, filled in below
    std::vector<uint8_t> serial = bundle.SerialField;
    serial.resize(kGlpmSerialSize, 0);
    out.insert(out.end(), serial.begin(), serial.end());
    out.insert(out.end(), kGlpmHeaderSize - out.size(), 0xFF);
    for (const std::vector<uint8_t>& piece : bundle.Pieces) {
        PutBigEndian(out, static_cast<uint32_t>(piece.size()));
        out.insert(out.end(), piece.begin(), piece.end());
    }
    out[kGlpmSumOffset] = GlpmCheckSum(out);

    std::vector<uint8_t> body(out.begin() + 4, out.end());
    ScrambleFileData(std::vector<uint8_t>(key.begin(), key.end()), body);
    std::copy(body.begin(), body.end(), out.begin() + 4);
    return out;
}

TGlpmReadResult DecodeGlpmBundle(const std::vector<uint8_t>& stored, TGlpmBundle& out)
{
    if (stored.size() < kGlpmMinSize)
        return TGlpmReadResult::TooShort;
    std::vector<uint8_t> clear = stored;
    std::vector<uint8_t> body(clear.begin() + 4, clear.end());
    UnscrambleFileData(std::vector<uint8_t>(clear.begin(), clear.begin() + 4), body);
    std::copy(body.begin(), body.end(), clear.begin() + 4);

    if (!std::equal(std::begin(kGlpmTag), std::end(kGlpmTag), clear.begin() + 4))
        return TGlpmReadResult::BadTag;
    if (GlpmCheckSum(clear) != clear[kGlpmSumOffset])
        return TGlpmReadResult::BadSum;

    // Every length against the data first; nothing is taken before all fit.
    size_t offset = kGlpmHeaderSize;
    std::array<std::pair<size_t, size_t>, kGlpmPieceCount> spans{};
    for (auto& span : spans) {
        if (clear.size() - offset < 4)
            return TGlpmReadResult::BadLength;
        const size_t length = ReadBe32(&clear[offset]);
        offset += 4;
        if (length > clear.size() - offset)
            return TGlpmReadResult::BadLength;
        span = {offset, length};
        offset += length;
    }

    out.Year = static_cast<uint16_t>(clear[8] << 8 | clear[9]);
    out.Month = clear[10];
    out.Day = clear[11];
    out.Hour = clear[12];
    out.Minute = clear[13];
    out.SerialField.assign(clear.begin() + kGlpmSerialOffset,
                           clear.begin() + kGlpmSerialOffset + kGlpmSerialSize);
    for (size_t i = 0; i < kGlpmPieceCount; ++i)
        out.Pieces[i].assign(clear.begin() + spans[i].first, clear.begin() + spans[i].first + spans[i].second);
    return TGlpmReadResult::Ok;
}
