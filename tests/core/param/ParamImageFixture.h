// Hand-made parameter images for the tests: written byte by byte here, not by
// the writer under test.
#pragma once

#include "param/ZufParamData.h"
#include "support/LanguageTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace paramtest {

// The built English texts while it lives.
using TEnglishTexts = TLanguageTexts;

using Bytes = std::vector<uint8_t>;

inline TZUFParamData::TModelTexts StandardModel()
{
    return {"KX-7512", "josL", "OrvikNvm", "QUILN"};
}

// Header and an all-zero slot table for slotCount slots per row, in an image
// of at least 512 bytes filled with 0xFF behind the table.
inline Bytes ImageHeader(uint16_t slotCount = 5, size_t size = 512)
{
    const size_t tableEnd = 32 + 96 * size_t(slotCount);
    Bytes b(std::max(size, tableEnd), 0xFF);
    const char tag[] = "josL";
    for (int i = 0; i < 4; ++i)
        b[i] = uint8_t(tag[i]);
    b[4] = 0, b[5] = 0, b[6] = 0, b[7] = 1;
    const char mark[] = "OrvikNvm";
    for (int i = 0; i < 8; ++i)
        b[8 + i] = uint8_t(~uint8_t(mark[i]));
    const char sys[] = "QUILN";
    for (int i = 0; i < 5; ++i)
        b[16 + i] = uint8_t(sys[i]);
    b[21] = 0;
    b[22] = 2;
    b[23] = 0;
    b[24] = uint8_t(slotCount >> 8);
    b[25] = uint8_t(slotCount);
    std::fill(b.begin() + 32, b.begin() + long(tableEnd), 0);
    return b;
}

// One record as the image stores it.
inline Bytes RecordBytes(uint16_t id, const Bytes& data)
{
    Bytes r{uint8_t(id >> 8), uint8_t(id), 0};
    if (data.size() > 127) {
        r.push_back(uint8_t(0x80 | (data.size() >> 8)));
        r.push_back(uint8_t(data.size()));
    } else {
        r.push_back(uint8_t(data.size()));
    }
    r.insert(r.end(), data.begin(), data.end());
    uint8_t sum = 0;
    for (size_t i = 0; i < r.size(); ++i)
        if (i != 2)
            sum = uint8_t(sum + r[i]);
    r[2] = sum;
    return r;
}

inline void Put(Bytes& image, size_t at, const Bytes& bytes)
{
    if (image.size() < at + bytes.size())
        image.resize(at + bytes.size(), 0xFF);
    std::copy(bytes.begin(), bytes.end(), image.begin() + long(at));
}

}  // namespace paramtest
