// Error-log images (errlog.hst) for the sample printer and the tests: the
// header, then format-1 codes or format-2 entries, with or without the end mark.
#pragma once

#include "SampleHistory.h"

#include <cstdint>
#include <vector>

struct TErrorLogEntry {
    uint16_t Code;
    uint16_t Info;
    uint32_t Packed;  // date and time as the printer packs them
};

inline uint32_t PackLogDate(unsigned yearFrom2000, unsigned month, unsigned day, unsigned hour, unsigned minute)
{
    return yearFrom2000 << 24 | month << 20 | day << 14 | hour << 8 | minute;
}

// A moment of the sample's history (SampleHistory.h), packed.
inline uint32_t PackLogDate(const TCivilDate& today, const TSampleMoment& at)
{
    const TCivilDate day = at.Day(today);
    return PackLogDate(at.Year2000(today), static_cast<unsigned>(day.Month), static_cast<unsigned>(day.Day),
                       static_cast<unsigned>(at.Hour), static_cast<unsigned>(at.Minute));
}

inline std::vector<uint8_t> ErrorLogHeader(uint16_t version)
{
    return {0x31, 0x28, static_cast<uint8_t>(version >> 8), static_cast<uint8_t>(version), 0xFF, 0xFF, 0xFF, 0xFF};
}

inline void AppendBe16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

inline std::vector<uint8_t> ErrorLogV1(const std::vector<uint16_t>& codes, bool endMark = true)
{
    std::vector<uint8_t> image = ErrorLogHeader(1);
    for (uint16_t c : codes)
        AppendBe16(image, c);
    if (endMark)
        AppendBe16(image, 0xFFFF);
    return image;
}

inline std::vector<uint8_t> ErrorLogV2(const std::vector<TErrorLogEntry>& entries, bool endMark = true)
{
    std::vector<uint8_t> image = ErrorLogHeader(2);
    for (const TErrorLogEntry& e : entries) {
        AppendBe16(image, e.Code);
        AppendBe16(image, e.Info);
        AppendBe16(image, static_cast<uint16_t>(e.Packed >> 16));
        AppendBe16(image, static_cast<uint16_t>(e.Packed));
    }
    if (endMark)
        image.insert(image.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    return image;
}
