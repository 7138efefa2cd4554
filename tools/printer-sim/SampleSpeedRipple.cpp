#include "SampleSpeedRipple.h"

#include "ErrorLogBuilder.h"  // PackLogDate: the block packs its dates as the error history does
#include "ListUpRecords.h"

#include "common/BigEndian.h"
#include "param/ZufRippleData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

// Offsets of the block: its decoded form keeps the file's layout.
using TBlock = TZUFRippleData::TBlock;
using TResult = TZUFRippleData::TResult;
constexpr size_t kSumAt = offsetof(TBlock, BlockSum);
constexpr size_t kFirmwareAt = offsetof(TBlock, FwVersion);
constexpr size_t kModelAt = offsetof(TBlock, PrinterModel);
constexpr size_t kSerialAt = offsetof(TBlock, SerialNo);
constexpr size_t kServoAt = offsetof(TBlock, Servo);
constexpr size_t kServoSize = sizeof(TZUFRippleData::TServoGroup);
constexpr size_t kMeasurementAt = offsetof(TBlock, MEASUREMENT_POINT);
constexpr size_t kResultAt = offsetof(TBlock, Result);
constexpr size_t kResultSize = sizeof(TResult);
constexpr size_t kValuesAt = offsetof(TResult, MEASURED_VALUE);

// The carriage's set speed in encoder counts per sampling period.
constexpr int kSetSpeed = 5000;

void Put(std::vector<uint8_t>& block, size_t at, const std::vector<uint8_t>& bytes)
{
    std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<uint8_t> SampleSpeedRipple(const std::string& model, const std::string& serial,
                                       const std::string& firmware, const TCivilDate& today)
{
    std::vector<uint8_t> block(TZUFRippleData::BlockSize, 0);
    Put(block, 0, {'S', 'R', 'M', 'E'});
    // Each text keeps a zero byte after it.
    Put(block, kFirmwareAt, ZeroFilledText(firmware, 7));
    Put(block, kModelAt, ZeroFilledText(model, 15));
    Put(block, kSerialAt, ZeroFilledText(serial, 19));

    // Quality and speed priority, clockwise and counter-clockwise: the speed
    // priority's gains are the stiffer.
    struct TGains {
        uint32_t WC;
        uint16_t GP, GI, LPF, PwmScale;
    };
    const TGains gains[4] = {{1200, 0x0180, 0x0020, 500, 1000},
                             {1200, 0x0184, 0x0021, 500, 1000},
                             {1600, 0x0200, 0x0028, 800, 1200},
                             {1600, 0x0206, 0x002A, 800, 1200}};
    for (size_t g = 0; g < 4; ++g) {
        uint8_t* at = block.data() + kServoAt + g * kServoSize;
        WriteBe32(at, gains[g].WC);
        WriteBe16(at + 4, gains[g].GP);
        WriteBe16(at + 6, gains[g].GI);
        WriteBe16(at + 8, gains[g].LPF);
        WriteBe16(at + 10, gains[g].PwmScale);
    }

    // The measurement: points, time and timing-fence accuracy, start and end, blocks.
    uint8_t* m = block.data() + kMeasurementAt;
    WriteBe32(m, static_cast<uint32_t>(TZUFRippleData::MeasuredCount));
    WriteBe32(m + 8, 100);
    WriteBe32(m + 12, 1);
    WriteBe32(m + 16, PackLogDate(today, SampleHistory::kRippleStart));
    WriteBe32(m + 20, PackLogDate(today, SampleHistory::kRippleEnd));
    WriteBe32(m + 24, 2);

    for (size_t r = 0; r < 2; ++r) {
        uint8_t* result = block.data() + kResultAt + r * kResultSize;
        const uint32_t header[] = {1, static_cast<uint32_t>(r), 0, static_cast<uint32_t>(TZUFRippleData::MeasuredCount - 1),
                                   10, static_cast<uint32_t>(TZUFRippleData::MeasuredCount), 0};
        for (size_t i = 0; i < std::size(header); ++i)
            WriteBe32(result + 4 * i, header[i]);
        WriteBe16(result + 28, 1000);
        // The ripple of the belt's pulley and the motor's poles; the way
        // back is counted negative.
        for (size_t n = 0; n < TZUFRippleData::MeasuredCount; ++n) {
            const double t = static_cast<double>(n);
            const double ripple = 12.0 * std::sin(2 * std::numbers::pi * t / 64.0 + static_cast<double>(r)) +
                                  4.0 * std::sin(2 * std::numbers::pi * t / 7.0);
            const int value = kSetSpeed + static_cast<int>(std::lround(ripple));
            WriteBe32(result + kValuesAt + 4 * n, static_cast<uint32_t>(r == 0 ? value : -value));
        }
    }

    // The block sum: every byte but the sum's own.
    uint32_t sum = 0;
    for (size_t i = 0; i < block.size(); ++i)
        if (i < kSumAt || i >= kSumAt + 4)
            sum += block[i];
    WriteBe32(block.data() + kSumAt, sum);
    return block;
}
