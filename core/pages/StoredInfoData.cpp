#include "pages/StoredInfoData.h"

#include "common/Scrambler.h"

#include <algorithm>
#include <iterator>

namespace {

const uint8_t kMonitoringMagic[] = {'M', 'N', 'T', '1'};
const uint8_t kPanelMagic[] = {'P', 'n', 'D', 't'};
constexpr size_t kPanelFrameOffset = 16;
constexpr size_t kReportOffset = 16;  // from the start of the block

// The bytes after the lead-in, restored.
std::vector<uint8_t> Restore(const std::vector<uint8_t>& stored)
{
    std::vector<uint8_t> rest(stored.begin() + kScrambleMixSize, stored.end());
    UnscrambleFileData(std::vector<uint8_t>(stored.begin(), stored.begin() + kScrambleMixSize), rest);
    return rest;
}

}  // namespace

int UnwrapMonitoringBlock(const std::vector<uint8_t>& block, TMonitoringPayload& out)
{
    if (block.size() != kMonitoringBlockBytes)
        return STORED_BAD_SIZE;
    const std::vector<uint8_t> payload = Restore(block);
    if (!std::equal(std::begin(kMonitoringMagic), std::end(kMonitoringMagic), payload.begin()))
        return STORED_BAD_MAGIC;
    out.Year = static_cast<uint16_t>(payload[4] << 8 | payload[5]);
    out.Month = payload[6];
    out.Day = payload[7];
    out.Hour = payload[8];
    out.Minute = payload[9];
    out.Report.assign(payload.begin() + (kReportOffset - kScrambleMixSize), payload.end());
    return STORED_OK;
}

int UnwrapStoredPanelData(const std::vector<uint8_t>& stored, std::vector<uint8_t>& frame)
{
    if (stored.size() != kStoredGen1PanelBytes && stored.size() != kStoredGen2PanelBytes)
        return STORED_BAD_SIZE;
    const std::vector<uint8_t> rest = Restore(stored);
    if (!std::equal(std::begin(kPanelMagic), std::end(kPanelMagic), rest.begin()))
        return STORED_BAD_MAGIC;
    frame.assign(rest.begin() + (kPanelFrameOffset - kScrambleMixSize), rest.end());
    return STORED_OK;
}

