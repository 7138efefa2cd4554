// Stored monitoring and panel files made the way their writers make them:
// the stored forms (a lead-in, then the tag, the date and the data scrambled
// under it) and files that begin with a sealed 64-byte part header.
#pragma once

#include "common/Scrambler.h"
#include "report/RdiPackage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace infofile {

inline std::vector<uint8_t> StatusReport()
{
    std::vector<uint8_t> r(16384);
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<uint8_t>(i * 13 + 5);
    return r;
}

inline std::vector<uint8_t> PanelFrame(size_t size)
{
    std::vector<uint8_t> f(size);
    for (size_t i = 0; i < size; ++i)
        f[i] = static_cast<uint8_t>(0x20 + i % 90);
    return f;
}

// A stored form: a lead-in, then tag, date to the minute, two spare bytes and
// the data, scrambled under the lead-in.
inline std::vector<uint8_t> Stored(const std::string& tag, const std::vector<uint8_t>& data,
                                   std::vector<uint8_t> leadIn = {0x3C, 0xA5, 0x01, 0xFE})
{
    std::vector<uint8_t> rest(tag.begin(), tag.end());
    rest.insert(rest.end(), {0x07, 0xE8, 3, 9, 8, 41, 0, 0});
    rest.insert(rest.end(), data.begin(), data.end());
    ScrambleFileData(leadIn, rest);
    leadIn.insert(leadIn.end(), rest.begin(), rest.end());
    return leadIn;
}

inline void Reseal(std::vector<uint8_t>& b)
{
    for (size_t i = 0; i < 4; ++i)
        b[kRdiLengthOffset + i] = static_cast<uint8_t>(b.size() >> (8 * i));
    b[kRdiSumOffset] = RdiByteSum(b);
}

inline TRdiPackageContent Content(const std::string& serial)
{
    TRdiPackageContent c;
    c.Year = 2024;
    c.Month = 1;
    c.Day = 2;
    c.Hour = 3;
    c.Minute = 4;
    c.Second = 5;
    c.ToolVersion = "1.23";
    c.SerialNo = serial;
    c.MainFwVersion = "1.20";
    c.HcntFwVersion = "2.05";
    return c;
}

inline TRdiRandomDraw Counter()
{
    return [n = uint32_t{7}]() mutable { return n++; };
}

// A file with a part header for serial, then body; sealed.
inline std::vector<uint8_t> HeaderFile(const std::string& serial, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> file = AssembleRdiPackage(Content(serial), Counter());
    file.resize(kRdiHeaderSize);
    file.insert(file.end(), body.begin(), body.end());
    Reseal(file);
    return file;
}

// A .msr: the header, then a monitoring block.
inline std::vector<uint8_t> Msr(const std::string& serial, const std::string& tag = "MNT1")
{
    return HeaderFile(serial, Stored(tag, StatusReport()));
}

inline std::vector<uint8_t> Pnl(const std::string& serial, size_t frame, const std::string& tag = "PnDt")
{
    return HeaderFile(serial, Stored(tag, PanelFrame(frame)));
}

}  // namespace infofile
