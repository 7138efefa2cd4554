#include "listup/setup/MenuLifeLines.h"

#include "common/BigEndian.h"
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/MaintenanceCounterLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <optional>

namespace MenuLifeLines {

// The counter a line figures: the record's value, or its 4-byte field.
std::optional<uint64_t> CounterOf(const TSetupBuilderFrame& frame, const TLifeLine& line)
{
    if (line.Value != TLifeValue::Field && line.Value != TLifeValue::CountField)
        return frame.ReadMenuNumber(line.Record, line.Size);
    TBytes bytes;
    if (!frame.Records().FetchParam(line.Record, line.Size, bytes) || line.Extra < 0 ||
        static_cast<size_t>(line.Extra) + 4 > bytes.size())
        return std::nullopt;
    return ReadBigEndian(bytes.data() + line.Extra, 4);
}

using L = TLifeValue;

constexpr TBiText kInkExpiration{"インク使用期限", "Ink expiration"};
const char* const kUnknown = "unknown";

const TLifeLine kHeadLines[] = {
    {{"         ヘッド1                        ：  ", "         Head1                          : "}, L::Head, 11004, 8, 180, 4,
     kUnknown},
    {{"         ヘッド2                        ：  ", "         Head2                          : "}, L::Head, 15004, 8, 180, 4,
     kUnknown},
};
const TLifeLine kPgMotorLines[] = {
    {{"         PGモータL                      ：  ", "         PG Motor L                     : "}, L::Counter, 10602, 4,
     5000000},
    {{"         PGモータR                      ：  ", "         PG Motor R                     : "}, L::Counter, 10600, 4,
     5000000},
};
const TLifeLine kPumpLines[] = {
    {{"         ポンプ1                        ：  ", "         Pump1                          : "}, L::Counter, 10077, 4, 352800},
    {{"         ポンプ2                        ：  ", "         Pump2                          : "}, L::Counter, 10078, 4, 352800},
};
// The first, fourth and sixth counters of record 10093.
const TLifeLine kCPumpLines[] = {
    {{"         Cポンプ1                       ：  ", "         C Pump1                        : "}, L::Field, 10093, 24, 352800,
     0, kUnknown},
    {{"         Cポンプ2                       ：  ", "         C Pump2                        : "}, L::Field, 10093, 24, 352800,
     12, kUnknown},
    {{"         Cポンプ3                       ：  ", "         C Pump3                        : "}, L::Field, 10093, 24, 352800,
     20, kUnknown},
};
const TLifeLine kUvLampLines[] = {
    {{"         UVランプL                      ：  ", "         UV Lamp L                      : "}, L::Counter, 10063, 4,
     54000000},
    {{"         UVランプR                      ：  ", "         UV Lamp R                      : "}, L::Counter, 10067, 4,
     54000000},
};
constexpr int kDustCoverRecord = 10706;
const TLifeLine kDustCoverLines[] = {
    {{"         防塵カバー1                    ：  ", "         Dust Cover1                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 0},
    {{"         防塵カバー2                    ：  ", "         Dust Cover2                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 4},
    {{"         防塵カバー3                    ：  ", "         Dust Cover3                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 8},
    {{"         防塵カバー4                    ：  ", "         Dust Cover4                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 12},
};
const TLifeLine kCountLines[] = {
    {{"         ワイピング1                    ：  ", "         Wiping1                        : "}, L::Count, 11001},
    {{"         ワイピング2                    ：  ", "         Wiping2                        : "}, L::Count, 12001},
    {{"         クリーニング1                  ：  ", "         Cleaning1                      : "}, L::Count, 11003},
    {{"         クリーニング2                  ：  ", "         Cleaning2                      : "}, L::Count, 12003},
};

}  // namespace MenuLifeLines

const TLifeLine WipingCleaningCountLines[2] = {
    {{"         ワイピング                     ：  ", "         Wiping                         : "}, TLifeValue::Count, 11001},
    {{"         クリーニング                   ：  ", "         Cleaning                       : "}, TLifeValue::Count, 11003},
};

TLifeLine HeadLifeLine(int headCount)
{
    return {{"         ヘッド                         ：  ", "         Head                           : "},
            TLifeValue::Head, 11004, 8, 180, headCount / 2};
}

std::string LifeLineValue(const TBiMenuWriter& writer, const TLifeLine& line)
{
    const TSetupBuilderFrame& frame = writer.Frame();
    if (line.Value == TLifeValue::Head) {
        const auto life =
            HeadRemainingLife(frame.Records(), line.Record, line.Extra, line.Limit);
        return life ? IndentedLifePercentText(*life) : std::string(line.Missing);
    }
    if (line.Value == TLifeValue::HeadRecord) {
        const auto life = HeadRecordRemainingLife(frame.Records(), line.Record, line.Size, line.Limit);
        return life ? IndentedLifePercentText(*life) : std::string(line.Missing);
    }
    if (line.Value == TLifeValue::Count) {
        const auto decimal = frame.ReadMenuDecimal(line.Record, line.Size);
        return decimal ? CountText(*decimal, writer.Text({CountUnitJapanese, CountUnitEnglish}))
                       : std::string(line.Missing);
    }
    const auto counter = MenuLifeLines::CounterOf(frame, line);
    if (line.Value == TLifeValue::CountField) {
        if (!counter)
            return line.Missing;
        const auto count = static_cast<int32_t>(static_cast<uint32_t>(*counter));
        return CountText(std::to_string(count), writer.Text({CountUnitJapanese, CountUnitEnglish}));
    }
    std::string value = counter ? IndentedLifePercentText(RemainingLife(*counter, line.Limit)) : line.Missing;
    if (line.Value == TLifeValue::Motor && (counter || value.empty()))
        value += frame.CountsSuffix(counter, frame.ReadMenuNumber(line.Extra, 8));
    return value;
}

void WriteLifeLines(const TBiMenuWriter& writer, std::span<const TLifeLine> lines)
{
    for (const TLifeLine& line : lines)
        writer.Line("", line.Label, LifeLineValue(writer, line));
}

void WriteTwoHeadPrinterStatus(const TBiMenuWriter& writer, const TTwoHeadStatus& status)
{
    using namespace MenuLifeLines;
    const TSetupBuilderFrame& frame = writer.Frame();
    writer.Heading("[ 4] ", kPrinterStatus);
    writer.Heading("    [ 1] ", kInk);
    ListUpInkStatus(frame, MenuSetupVariant::Family13Group, 0);
    writer.Blank();
    writer.Heading("    [ 2] ", kLifeTimes);
    WriteLifeLines(writer, kHeadLines);
    ListUpCrMotorLife(frame);
    ListUpPfMotorLifeWithLimit(frame, status.PfMotorLimit);
    if (status.PgMotors)
        WriteLifeLines(writer, kPgMotorLines);
    WriteLifeLines(writer, kPumpLines);
    WriteLifeLines(writer, std::span<const TLifeLine>(kCPumpLines).first(status.CPumps == 3 ? 3 : 2));
    WriteLifeLines(writer, kUvLampLines);
    TBytes dustCovers;
    if (status.DustCovers && frame.Records().FetchParam(kDustCoverRecord, 16, dustCovers))
        WriteLifeLines(writer, kDustCoverLines);
    writer.Blank();
    WriteLifeLines(writer, kCountLines);
    writer.Blank();
    writer.Heading("    [ 3] ", status.JobStatus);
    writer.Heading("    [ 4] ", kTotalPrintArea);
    if (status.InkExpiration)
        writer.Line("    [ 5] ", kInkExpiration, std::string(17, ' ') + "unsupported");
    writer.Blank();
}
