#include "report/RdiPackage.h"

#include "common/Scrambler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

void AppendText(std::vector<uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

void AppendLengthText(std::vector<uint8_t>& out, const std::string& text)
{
    out.push_back(static_cast<uint8_t>(text.size()));
    AppendText(out, text);
}

// The bytes of a header text up to its first zero byte.
std::string HeaderText(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

// A scrambled piece: a fresh 4-byte scramble value, then the block under it.
void AppendScrambled(std::vector<uint8_t>& out, std::vector<uint8_t> block, const TRdiRandomDraw& random)
{
    std::vector<uint8_t> mix(kScrambleMixSize);
    for (auto& b : mix)
        b = static_cast<uint8_t>(random() % 256);
    ScrambleFileData(mix, block);
    out.insert(out.end(), mix.begin(), mix.end());
    out.insert(out.end(), block.begin(), block.end());
}

// Year (most significant byte first), month, day, hour, minute.
void AppendDateToMinute(std::vector<uint8_t>& out, const TRdiPackageContent& c)
{
    out.push_back(static_cast<uint8_t>(c.Year >> 8));
    out.push_back(static_cast<uint8_t>(c.Year & 0xFF));
    out.push_back(c.Month);
    out.push_back(c.Day);
    out.push_back(c.Hour);
    out.push_back(c.Minute);
}

std::vector<uint8_t> PartHeader(const char* tag, const TRdiPackageContent& c)
{
    std::vector<uint8_t> h(tag, tag + 4);
    AppendDateToMinute(h, c);
    h.push_back(0);
    h.push_back(0);
    return h;
}

std::vector<uint8_t> WithPartHeader(const char* tag, const TRdiPackageContent& c, const std::vector<uint8_t>& file)
{
    auto block = PartHeader(tag, c);
    block.insert(block.end(), file.begin(), file.end());
    return block;
}

}  // namespace

uint8_t RdiByteSum(const std::vector<uint8_t>& bytes)
{
    unsigned sum = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (i != kRdiSumOffset)
            sum += bytes[i];
    return static_cast<uint8_t>(sum & 0xFF);
}

std::vector<uint8_t> AssembleRdiPackage(const TRdiPackageContent& c, const TRdiRandomDraw& random)
{
    std::string tool = HeaderText(c.ToolVersion);
    std::string mainFw = HeaderText(c.MainFwVersion);
    std::string hcnt = HeaderText(c.HcntFwVersion);
    // Shorten the texts until they fit: the Hcnt text first, then the main
    // firmware version, then the tool version.
    for (std::string* text : {&hcnt, &mainFw, &tool}) {
        const size_t total = tool.size() + mainFw.size() + hcnt.size();
        if (total > kRdiHeaderTextRoom)
            text->resize(text->size() - std::min(text->size(), total - kRdiHeaderTextRoom));
    }
    std::string serial = HeaderText(c.SerialNo);
    serial.resize(kRdiSerialWidth, '\0');

    // The parts draw their scramble values before the header draws its filler.
    std::vector<uint8_t> parts;
    AppendScrambled(parts, c.Report, random);
    if (!c.StatusReport.empty()) {
        AppendText(parts, kRdiMonitoringMarker);
        AppendScrambled(parts, WithPartHeader(kRdiMonitoringTag, c, c.StatusReport), random);
    }
    if (!c.EventLog.empty()) {
        AppendText(parts, kRdiEventMarker);
        AppendScrambled(parts, c.EventLog, random);
    }
    if (!c.PanelData.empty()) {
        AppendText(parts, kRdiPanelMarker);
        AppendScrambled(parts, WithPartHeader(kRdiPanelTag, c, c.PanelData), random);
    }

    std::vector<uint8_t> out;
    AppendDateToMinute(out, c);
    out.push_back(c.Second);
    out.push_back(kRdiSpareByte);
    out.push_back(kRdiCreatorThisProgram);
    AppendLengthText(out, tool);
    AppendText(out, serial);
    AppendLengthText(out, mainFw);
    AppendLengthText(out, hcnt);
    while (out.size() < kRdiLengthOffset)
        out.push_back(static_cast<uint8_t>(random() % 255 + 1));
    out.resize(kRdiHeaderSize, 0);
    out.insert(out.end(), parts.begin(), parts.end());

    const uint32_t total = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < 4; ++i)
        out[kRdiLengthOffset + i] = static_cast<uint8_t>(total >> (8 * i));
    out[kRdiSumOffset] = RdiByteSum(out);
    return out;
}

std::string RdiCreatorLabel(int creator)
{
    switch (creator) {
    case 0: return "QZD/WZD";
    case 1: return "WYK";
    case 2: return "Holtmerax";
    default: return "";
    }
}

std::string RdiCreateTimeText(const rdihd_data_struct& h)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%02d/%02d %02d:%02d:%02d", h.create_time[0] * 256 + h.create_time[1],
                  h.create_time[2], h.create_time[3], h.create_time[4], h.create_time[5], h.create_time[6]);
    return buf;
}
