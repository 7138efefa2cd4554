#include "listup/setup/UserTypeLineWriter.h"

#include "common/BigEndian.h"
#include "common/Cp932.h"
#include "common/FixedPointText.h"
#include "listup/setup/RotaryDiameter.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace UserTypeLineWriter {

// A distance adjustment stored as an IEEE-754 single: the fraction x 10000,
// cut toward zero, as hundredths of a percent; nothing when it is no finite
// number or its figure does not fit 32 bits.
std::string SinglePercentText(uint32_t bits)
{
    const double figure = std::trunc(static_cast<double>(std::bit_cast<float>(bits)) * 10000.0);
    if (!std::isfinite(figure) || figure < std::numeric_limits<int32_t>::min() ||
        figure > std::numeric_limits<int32_t>::max())
        return {};
    return HundredthsText(static_cast<int64_t>(figure), "%");
}

// The block indent and the indent of a continuation line of bilingual blocks
// (of flush blocks: under the text of a level-1 item).
constexpr size_t kBlockIndent = 4;
constexpr size_t kContinuationIndent = kBlockIndent + 13;
constexpr size_t kFlushContinuationIndent = 9;

// A cut-position adjustment: signed tenths with "+" before a positive value, "unknown" when missing.
std::string CutAdjustText(std::optional<int64_t> tenths)
{
    if (!tenths)
        return "unknown";
    return (*tenths > 0 ? "+" : "") + TenthsText(*tenths, "mm");
}

constexpr int kCoolDownOn = 35;

// "X = 12.3mm / Y = 4.5mm".
std::string LocationText(int64_t x, int64_t y)
{
    return "X = " + TenthsText(x, "mm") + " / Y = " + TenthsText(y, "mm");
}

}  // namespace UserTypeLineWriter

TUserTypeLineWriter::TUserTypeLineWriter(const TSetupBuilderFrame& frame, int index, TSetupLineSink& memo)
    : frame_(frame), index_(index), memo_(memo)
{
}

void TUserTypeLineWriter::Write(TUserTypeTables tables)
{
    for (const std::span<const TUserTypeLine> table : tables)
        for (const TUserTypeLine& line : table)
            if ((line.Gate & ~Open) == 0)
                WriteLine(line);
}

void TUserTypeLineWriter::WriteLine(const TUserTypeLine& line)
{
    using namespace UserTypeLineWriter;
    std::string prefix;
    if (line.Level >= 0 && line.Level < kUserTypeLevels) {
        const int number = next_[static_cast<size_t>(line.Level)]++;
        for (size_t below = static_cast<size_t>(line.Level) + 1; below < next_.size(); ++below)
            next_[below] = 1;
        const int indent = (Style == TUserTypeStyle::Flush ? 0 : static_cast<int>(kBlockIndent)) + 4 * line.Level;
        if (Style == TUserTypeStyle::Colon)
            prefix = ItemPrefix(number, 5 * line.Level, TItemForm::Colon);
        else if (Style == TUserTypeStyle::BilingualTwoPlace || Style == TUserTypeStyle::Flush)
            prefix = ItemPrefix(number, indent, TItemForm::Plain);
        else
            prefix = std::string(static_cast<size_t>(indent), ' ') + "[ " + std::to_string(number) + "] ";
    } else if (line.Level == kContinuationLine) {
        prefix.assign(Style == TUserTypeStyle::Flush ? kFlushContinuationIndent : kContinuationIndent, ' ');
    }
    memo_.Add(prefix + LabelOf(line) + ValueText(line) + line.Tail);
    if (const auto& written = frame_.Page().UserTypeLineWritten)
        written(line, index_);
}

std::string TUserTypeLineWriter::LabelOf(const TUserTypeLine& line) const
{
    const std::string label = line.JapaneseLabel && frame_.Japanese() ? line.JapaneseLabel : line.Label;
    return line.WithItemLabel ? label + ItemLabel : label;
}

std::string TUserTypeLineWriter::NameOf(const TUserTypeLine& line, uint64_t value, bool second) const
{
    const TOptionList& japanese = second ? line.Further.JapaneseList2 : line.JapaneseList;
    const TOptionList list =
        !japanese.empty() && frame_.Japanese() ? japanese : (second ? line.Further.List2 : line.List);
    if (second)
        return GetOptionName(list, value);
    const std::string past = line.PastList ? line.PastList : std::to_string(value);
    const auto first = static_cast<uint64_t>(line.ListFirst);
    return value < first ? past : GetOptionName(list, value - first, past);
}

int64_t TUserTypeLineWriter::SignedOrZero(int id, int size) const
{
    return frame_.ReadMenuSigned(id, size).value_or(0);
}

std::string TUserTypeLineWriter::ValueText(const TUserTypeLine& line) const
{
    using namespace UserTypeLineWriter;
    using V = TUserTypeValue;
    if (line.Value == V::None)
        return {};
    const int id = line.RecordOf ? line.RecordOf(frame_, index_) : line.Base + index_;
    // The further records of the kinds that read more than one.
    const int id2 = line.Further.Base2 + index_;
    const int id3 = line.Further.Base3 + index_;
    if (line.Value == V::Text)  // the printer's 8-bit text, in the list's UTF-8
        return Cp932TextToUtf8(frame_.Records().TextOrEmpty(id, line.Size));
    if (line.Value == V::InitialAdjust) {
        const auto tenths = frame_.ReadMenuNumber(id, line.Size);
        const auto millimetres = frame_.ReadMenuNumber(id2, 2);
        return (tenths ? TenthsText(static_cast<int64_t>(*tenths), "") : std::string()) +
               (millimetres ? "/" + std::to_string(*millimetres) + "mm" : std::string());
    }
    if (line.Value == V::ModeAndEffect) {
        const auto mode = frame_.ReadMenuNumber(id, line.Size);
        const auto effect = frame_.ReadMenuNumber(id2, 1);
        return (mode ? NameOf(line, *mode) : std::string()) + line.Further.Joint +
               (effect ? std::string("(") + frame_.Text("エフェクト  ＝  ", "Effect = ") + NameOf(line, *effect, true) + ")"
                       : std::string());
    }
    if (line.Value == V::LocationXY)
        return LocationText(SignedOrZero(id, 4), SignedOrZero(id2, 4));
    if (line.Value == V::WidthAndLength) {
        const auto millimetres = [this](int record) {
            const auto value = frame_.ReadMenuSigned(record, 4);
            return value ? std::to_string(*value) + "mm" : std::string();
        };
        return NameOf(line, 0, true) + millimetres(id) + "  " + NameOf(line, 1, true) +
               millimetres(id2) + "  ";
    }
    if (line.Value == V::CutAdjust)
        return "PF: " + CutAdjustText(frame_.ReadMenuSigned(id, line.Size)) +
               " CR: " + CutAdjustText(frame_.ReadMenuSigned(id2, line.Size));
    if (line.Value == V::ThicknessSum || line.Value == V::ThicknessParts) {
        const auto a = frame_.ReadMenuSigned(id, 4);
        const auto b = frame_.ReadMenuSigned(id2, 4);
        if (!a || !b)
            return {};
        return line.Value == V::ThicknessSum ? HundredthsToTenthsText(*a + *b, "mm")
                                             : HundredthsToTenthsText(*a, "mm") + ":" + HundredthsToTenthsText(*b, "mm");
    }
    if (line.Value == V::TenthsPair)
        return NameOf(line, 0, true) + TenthsText(SignedOrZero(id, 4), "mm") + "  " + NameOf(line, 1, true) +
               TenthsText(SignedOrZero(id2, 4), "mm");
    if (line.Value == V::HeightDetail) {
        const auto mode = frame_.ReadMenuNumber(id, line.Size);
        const bool manual = mode && *mode == 1;
        return (mode ? NameOf(line, *mode) : std::string()) + " (" + NameOf(line, manual ? 1 : 0, true) +
               (manual ? TenthsText(static_cast<int64_t>(frame_.ReadMenuNumber(id2, 2).value_or(0)), "mm")
                       : HundredthsToTenthsText(SignedOrZero(id3, 4), "mm")) +
               ")";
    }
    if (line.Value == V::RotaryDiameter) {
        const auto pitch = frame_.ReadMenuNumber(id, 1);
        const auto height = frame_.ReadMenuNumber(id2, 2);
        if (!pitch || !height)
            return {};
        return TenthsText(CalcRotaryDiameter(static_cast<uint8_t>(*pitch), static_cast<int32_t>(*height)), "mm");
    }
    const auto value = frame_.ReadMenuNumber(id, line.Size);
    if (!value)
        return line.Missing ? line.Missing : std::string();
    const uint64_t u = *value;
    const int64_t s = SignExtend(u, static_cast<size_t>(line.Size));
    switch (line.Value) {
    case V::Option:
        return NameOf(line, u);
    case V::SignedOption:
        return GetOptionName(line.List, static_cast<uint64_t>(s), std::to_string(s));
    case V::PrintModeEffect: {
        const auto effect = frame_.ReadMenuNumber(id2, 1);
        return GetOptionName(line.List, u) + "(Effect = " +
               (effect ? GetOptionName(line.Further.List2, *effect) : "") + ")";
    }
    case V::MicroPercent:
        return HundredthsText(s, "%");
    case V::MicroPulse:
        return std::to_string(s) + "pulse";
    case V::Heater:
    case V::SignedHeater:
        return HeaterText(static_cast<int>(line.Value == V::Heater ? static_cast<int64_t>(u) : s), Fahrenheit,
                          line.List.empty() ? "Off" : NameOf(line, 0));
    case V::Minutes:
        return s == 0 ? "Off" : std::to_string(s) + "min";
    case V::Seconds:
        return std::to_string(u) + "sec";
    case V::SinglePercent:
        return SinglePercentText(static_cast<uint32_t>(u));
    case V::Micrometres:
        return std::to_string(u) + "um";
    case V::HundredthsMm:
        return HundredthsToTenthsText(static_cast<int64_t>(u), "mm");
    case V::SignedHundredthsMm:
        return HundredthsToTenthsText(s, "mm");
    case V::Millimetres:
        return std::to_string(u) + "mm";
    case V::TenthsSeconds:
        return TenthsText(static_cast<int64_t>(u), "sec");
    case V::LowSpeed:
    case V::UnsignedLowSpeed: {
        const int64_t speed = line.Value == V::LowSpeed ? s : static_cast<int64_t>(u);
        return speed != 100 ? std::to_string(speed) + "%" : line.List.empty() ? "Off" : NameOf(line, 0);
    }
    case V::SignedMillimetres:
        return std::to_string(s) + "mm";
    case V::Number:
        return std::to_string(u) + line.Unit;
    case V::Tenths:
        return TenthsText(static_cast<int64_t>(u), line.Unit);
    case V::Hundredths:
        return HundredthsText(static_cast<int64_t>(u), line.Unit);
    case V::CoolDown:
        return u == 0 ? NameOf(line, 0) : u == kCoolDownOn ? NameOf(line, 1) : "unknown";
    case V::OriginXY:
        return NameOf(line, u) +
               (u == 1 ? "(" + LocationText(SignedOrZero(id2, 4), SignedOrZero(id3, 4)) + ")"
                       : std::string());
    case V::None:
    case V::Text:
    case V::InitialAdjust:
    case V::ModeAndEffect:
    case V::LocationXY:
    case V::HeightDetail:
    case V::RotaryDiameter:
    case V::WidthAndLength:
    case V::TenthsPair:
    case V::CutAdjust:
    case V::ThicknessSum:
    case V::ThicknessParts:
        break;
    }
    return {};
}

bool IsFahrenheitUnit(const TSetupBuilderFrame& frame, int unitRecord)
{
    const auto unit = frame.ReadMenuNumber(unitRecord, 1);
    return unit && *unit != 0;
}

uint32_t ModelGatesOf(std::span<const TModelGates> rows, int modelCode, int firmwareNumber, uint32_t thicknessGate,
                      uint32_t others)
{
    for (const TModelGates& row : rows) {
        if (row.ModelCode != modelCode)
            continue;
        const bool thickness = row.ThicknessFrom != kThicknessNever && firmwareNumber >= row.ThicknessFrom;
        return row.Open | (thickness ? thicknessGate : 0);
    }
    return others;
}
