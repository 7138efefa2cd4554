#include "SampleWaveforms.h"

#include "common/BigEndian.h"
#include "wave/WaveEditing.h"
#include "wave/WaveTexts.h"
#include "wave/WaveformData.h"

#include <algorithm>
#include <iterator>

namespace {

// Heads, nozzle rows and wave types of the editor's lists.
constexpr int kEditorHeads = static_cast<int>(kWaveHeadItems.size());
constexpr int kNozzleRows = static_cast<int>(kWaveNozzleItems.size());
constexpr int kWaveTypes = static_cast<int>(kWaveTypeItems.size());

// The pulse's level by wave type, in hundredths of a volt: print start and
// end preparation, two printing waveforms, two micro-vibrations, flushing.
constexpr uint32_t kLevels[] = {1800, 1800, 2400, 2200, 800, 700, 2800};
static_assert(std::size(kLevels) == kWaveTypeItems.size(), "a level for each wave type of the editor");
constexpr uint32_t kBias = 500;

// One waveform's image: the header, then each state's flags, end time and voltage.
std::vector<uint8_t> WaveImage(int head, int nozzle, int waveType)
{
    const uint32_t level = kLevels[waveType];
    // lat, nchg, ch, dRec, end time (hundredths of a microsecond), voltage.
    const uint32_t states[][6] = {
        {1, 0, 0, 0, 200, kBias},   {0, 1, 0, 0, 350, level}, {0, 1, 1, 0, 650, level},
        {0, 0, 1, 1, 850, 0},       {0, 0, 0, 1, 950, 0},     {0, 1, 0, 0, 1050, kBias},
        {0, 0, 0, 0, 1250, kBias},  {1, 0, 0, 0, 1400, kBias},
    };
    const size_t count = std::size(states);
    std::vector<uint8_t> image(kWaveHeaderSize + kWaveStateSize * count, 0);
    WriteBe16(image.data(), static_cast<uint16_t>(head));
    WriteBe16(image.data() + 2, static_cast<uint16_t>(nozzle));
    WriteBe16(image.data() + 4, static_cast<uint16_t>(waveType));
    WriteBe32(image.data() + 8, 1);
    WriteBe16(image.data() + 16, static_cast<uint16_t>(count));
    const uint8_t spData[4] = {0x12, static_cast<uint8_t>(0x30 + head), static_cast<uint8_t>(0x50 + nozzle),
                               static_cast<uint8_t>(0x70 + waveType)};
    std::copy(std::begin(spData), std::end(spData), image.begin() + 20);
    for (size_t k = 0; k < count; ++k)
        for (size_t field = 0; field < 6; ++field)
            WriteBe32(image.data() + kWaveHeaderSize + kWaveStateSize * k + 4 * field, states[k][field]);
    return image;
}

}  // namespace

std::vector<TSampleFile> SampleWaveforms(int headCount)
{
    std::vector<TSampleFile> files;
    for (int head = 0; head < std::min(headCount, kEditorHeads); ++head)
        for (int nozzle = 0; nozzle < kNozzleRows; ++nozzle)
            for (int type = 0; type < kWaveTypes; ++type)
                files.push_back({WaveDownloadName(head, nozzle, type), WaveImage(head, nozzle, type)});
    return files;
}
