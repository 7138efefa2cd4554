/*
 * Turns rows of the life-line table into text and writes them. WriteLifeLines takes the rows in
 * order, LifeLineValue chooses the reading and format by the row's kind, and CounterOf supplies
 * the number for the kinds based on a plain counter. A record that can't be read yields the row's
 * Missing text, so the line itself is still written.
 */
#include "listup/setup/MenuLifeLines.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace MenuLifeLines {

// The counter a line figures: the record's value, or its 4-byte field.
std::optional<uint64_t> CounterOf(const TSetupBuilderFrame& frame, const TLifeLine& line)
{
    if (line.Value != TLifeValue::Field && line.Value != TLifeValue::CountField)
        return frame.ReadMenuNumber(line.Record, line.Size);
    // Extra is tested for being negative before the cast: -4 would become a huge size, and adding
    // 4 would wrap it to 0 and pass. In a 24-byte record offset 20 is the last that fits.
    TBytes bytes;
    if (!frame.Records().FetchParam(line.Record, line.Size, bytes) || line.Extra < 0 ||
        static_cast<size_t>(line.Extra) + 4 > bytes.size())
        return std::nullopt;
    return ReadBigEndian(bytes.data() + line.Extra, 4);
}

}  // namespace MenuLifeLines

// A const array is local to its source file by default; the extern declaration in the header is
// what lets other files link to it.
const TLifeLine WipingCleaningCountLines[2] = {
    {{"         ワイピング                     ：  ", "         Wiping                         : "}, TLifeValue::Count, 11001},
    {{"         クリーニング                   ：  ", "         Cleaning                       : "}, TLifeValue::Count, 11003},
};

// The division drops an odd remainder: 8 gives 4 pairs, 5 gives 2.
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
        // Going through 32 bits restores the sign: a field of FFFFFFFE hex prints as -2, not
        // 4294967294.
        const auto count = static_cast<int32_t>(static_cast<uint32_t>(*counter));
        return CountText(std::to_string(count), writer.Text({CountUnitJapanese, CountUnitEnglish}));
    }
    std::string value = counter ? IndentedLifePercentText(RemainingLife(*counter, line.Limit)) : line.Missing;
    // The empty test must come before the suffix is added, since it is the Missing text that
    // decides whether the counts follow. For Motor rows Extra is a record number, not a byte
    // offset.
    if (line.Value == TLifeValue::Motor && (counter || value.empty()))
        value += frame.CountsSuffix(counter, frame.ReadMenuNumber(line.Extra, 8));
    return value;
}

void WriteLifeLines(const TBiMenuWriter& writer, std::span<const TLifeLine> lines)
{
    // The prefix is empty because each label already carries its leading blanks.
    for (const TLifeLine& line : lines)
        writer.Line("", line.Label, LifeLineValue(writer, line));
}
