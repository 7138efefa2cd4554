#include "report/TolvLinkage.h"

#include "common/Scrambler.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSplitOutOfBounds = -3;

// Takes count bytes from offset into out; false when they are not all there.
bool TakeBytes(const std::vector<uint8_t>& bytes, size_t& offset, size_t count, std::vector<uint8_t>& out)
{
    if (offset > bytes.size() || count > bytes.size() - offset)
        return false;
    out.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
    offset += count;
    return true;
}

bool TakeText(const std::vector<uint8_t>& bytes, size_t& offset, size_t count, std::string& out)
{
    std::vector<uint8_t> raw;
    if (!TakeBytes(bytes, offset, count, raw))
        return false;
    const auto end = std::find(raw.begin(), raw.end(), uint8_t{0});
    out.assign(raw.begin(), end);
    return true;
}

bool TakeLengthText(const std::vector<uint8_t>& bytes, size_t& offset, std::string& out)
{
    if (offset >= bytes.size())
        return false;
    const size_t n = bytes[offset++];
    return TakeText(bytes, offset, n, out);
}

}  // namespace

int TTolvLinkage::CheckPartImage(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < kRdiHeaderSize)
        return -2;
    if (RdiByteSum(bytes) != bytes[kRdiSumOffset])
        return -1;
    uint32_t stored = 0;
    for (size_t i = 0; i < 4; ++i)
        stored |= static_cast<uint32_t>(bytes[kRdiLengthOffset + i]) << (8 * i);
    if (stored != bytes.size())
        return -2;
    return 1;
}

void TTolvLinkage::FindPartMarker(const std::string& marker, bool& found, int& position,
                                  const std::vector<uint8_t>& bytes)
{
    if (marker.empty())
        return;
    const auto it = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end(),
                                [](uint8_t b, char c) { return b == static_cast<uint8_t>(c); });
    if (it == bytes.end())
        return;
    found = true;
    position = static_cast<int>(it - bytes.begin());
}

int TTolvLinkage::SplitRdiPackage(std::vector<uint8_t>& header, std::vector<uint8_t>& report,
                                  std::vector<uint8_t>& panel, std::vector<uint8_t>& event,
                                  std::vector<uint8_t>& monitoring, const std::vector<uint8_t>& bytes)
{
    if (CheckPartImage(bytes) != 1)
        return -1;
    bool hasMon = false, hasEvent = false, hasPanel = false;
    int monPos = 0, eventPos = 0, panelPos = 0;
    FindPartMarker(kRdiMonitoringMarker, hasMon, monPos, bytes);
    FindPartMarker(kRdiEventMarker, hasEvent, eventPos, bytes);
    FindPartMarker(kRdiPanelMarker, hasPanel, panelPos, bytes);

    const long size = static_cast<long>(bytes.size());
    const long monMarker = static_cast<long>(std::strlen(kRdiMonitoringMarker));
    const long eventMarker = static_cast<long>(std::strlen(kRdiEventMarker));
    const long panelMarker = static_cast<long>(std::strlen(kRdiPanelMarker));
    const long reportEnd = hasMon ? monPos : hasEvent ? eventPos : hasPanel ? panelPos : size;
    const long reportLength = reportEnd - static_cast<long>(kRdiHeaderSize);
    const long eventLength = (hasPanel ? panelPos : size) - eventPos - eventMarker - 4;
    const long panelLength = size - panelPos - panelMarker;
    if (reportLength < 0 || (hasEvent && eventLength < 0) || (hasPanel && panelLength < 0))
        return kSplitOutOfBounds;

    // One running offset, as the parts lie back to back.
    size_t offset = 0;
    std::vector<uint8_t> h, r, m, e, p, skip, mix;
    if (!TakeBytes(bytes, offset, kRdiHeaderSize, h) || !TakeBytes(bytes, offset, static_cast<size_t>(reportLength), r))
        return kSplitOutOfBounds;
    if (hasMon && (!TakeBytes(bytes, offset, static_cast<size_t>(monMarker), skip)
                   || !TakeBytes(bytes, offset, kRdiMonitoringPartSize, m)))
        return kSplitOutOfBounds;
    if (hasEvent) {
        if (!TakeBytes(bytes, offset, static_cast<size_t>(eventMarker), skip)
            || !TakeBytes(bytes, offset, kScrambleMixSize, mix)
            || !TakeBytes(bytes, offset, static_cast<size_t>(eventLength), e))
            return kSplitOutOfBounds;
        UnscrambleFileData(mix, e);
    }
    if (hasPanel && (!TakeBytes(bytes, offset, static_cast<size_t>(panelMarker), skip)
                     || !TakeBytes(bytes, offset, static_cast<size_t>(panelLength), p)))
        return kSplitOutOfBounds;

    header = std::move(h);
    report = std::move(r);
    if (hasMon)
        monitoring = std::move(m);
    if (hasEvent)
        event = std::move(e);
    if (hasPanel)
        panel = std::move(p);
    return 1;
}

int TTolvLinkage::ReadPartHeader(rdihd_data_struct& header, const std::vector<uint8_t>& bytes)
{
    size_t offset = 0;
    std::vector<uint8_t> head;
    if (!TakeBytes(bytes, offset, 9, head))
        return -1;
    std::copy(head.begin(), head.begin() + 7, header.create_time);
    header.spare = head[7];
    header.creator = head[8];
    if (!TakeLengthText(bytes, offset, header.tool_version) || !TakeText(bytes, offset, kRdiSerialWidth, header.serial_no)
        || !TakeLengthText(bytes, offset, header.main_fw_version)
        || !TakeLengthText(bytes, offset, header.hcnt_fw_version))
        return -1;
    return 1;
}

int TTolvLinkage::ReadRdiFile(rdihd_data_struct& header, picsv_data_struct& report, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> head, reportPart, panel, event, monitoring;
    if (SplitRdiPackage(head, reportPart, panel, event, monitoring, bytes) != 1)
        return -1;
    if (reportPart.empty())
        return -2;
    ReadPartHeader(header, head);
    return ReadPieFile(report, std::move(reportPart)) == 1 ? 1 : -3;
}

bool ReadPackageSerial(const std::string& /*path*/, const std::vector<uint8_t>& bytes, std::string& serial)
{
    TTolvLinkage report;
    rdihd_data_struct header;
    picsv_data_struct data;
    if (report.ReadRdiFile(header, data, bytes) != 1)
        return false;
    serial = header.serial_no;
    return true;
}
