// The media types of series 23 (model codes 103 and 104) in English or
// Japanese: print condition, resolution and direction, effect, ink
// capacities, stiffness, dry time, roll cut and the paper-feed adjustment.
// Several records sit at offsets the printer's set-up chooses: A and B from
// records 30102 and 30101 (A 0 and B 40 for the user media, indexes 6 to 9),
// C from the media type's resolution.
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupOptionLists.h"
#include "listup/setup/SetupValueTexts.h"

#include <array>
#include <cstdio>

namespace UserTypeSeries23 {

const char* const kConditionsJa[] = {"図面", "フォト"};
const char* const kConditions[] = {"Lines", "Photo"};
const char* const kResolutions[] = {"360", "720", "1440", "2880", "HS360"};
const char* const kDirectionsJa[] = {"片方向", "双方向"};
const char* const kDirections[] = {"UniDir", "BiDir"};
const char* const kEffects[] = {"None", "Wave", "Fog", "Fine&Fuzz", "Fine&Fog", "A-S.Fine&Wave", "B-S.Fine&Wave"};
const char* const kStiffnessJa[] = {"弱い", "通常", "硬い", "さらに弱い", "枠付き"};
const char* const kStiffness[] = {"Soft", "Normal", "Stiff", "SuperSoft", "Frame"};
const char* const kRollCutJa[] = {"オフ", "オン"};
const char* const kRollCut[] = {"Off", "On"};
const char* const kCutMethodsJa[] = {"２段階  弱い", "２段階  強い", "３段階  弱い", "３段階  強い"};
const char* const kCutMethods[] = {"2steps Lo", "2steps Hi", "3steps Lo", "3steps Hi"};
constexpr int kStiffnessFirst = 10;

// Offset A by record 30102 and B by record 30101 (a missing or unlisted
// value takes the first), and C by the resolution (0 beyond the list).
constexpr int kOffsetARecord = 30102;
constexpr int kOffsetBRecord = 30101;
constexpr std::array kOffsetsA{0, 20};
constexpr std::array kOffsetsB{80, 40, 0};
constexpr std::array kOffsetsC{0, 120, 160, 200, 40};
constexpr int kUserMediaFirst = 6;
constexpr int kUserMediaB = 40;
constexpr int kResolutionBase = 40400;

enum class TSeries23Value : uint8_t {
    None,        // a heading
    Option,      // List's name
    Resolution,  // List's name, "*", the name again
    Inks,        // four lines of the K, C, M and Y bytes 1 to 4
    DryTime,     // above 270 "%dM" of the minutes, else "%ds"
    InitAdjust,  // tenths and "/", then "%dmm" of record Base2 + i
    Pulses,      // signed "%dpulse"
};

// Which offsets a record adds to its base + i.
enum : uint8_t { kNoOffset = 0, kAB = 1, kAC = 2 };

struct TSeries23Line {
    const char* Japanese;  // nullptr: no line in Japanese
    const char* English;
    TSeries23Value Value = TSeries23Value::None;
    int Base = 0;
    int Size = 1;
    uint8_t Offsets = kNoOffset;
    TBilingualList List{};
    int ListFirst = 0;
    int Base2 = 0;
};

using W = TSeries23Value;

const TSeries23Line kLines[] = {
    {"・作画品質                ＝  ", " Condition       = ", W::Option, 40200, 1, kAB, {kConditionsJa, kConditions}},
    {nullptr, " Plot Resolution"},
    {"・作画分解能(CR*PF)       ＝  ", "  (CR*PF)        = ", W::Resolution, kResolutionBase, 1, kAB,
     {kResolutions, kResolutions}},
    {"・作画方向                ＝  ", " Direction       = ", W::Option, 40600, 1, kAB, {kDirectionsJa, kDirections}},
    {"・エフェクト              ＝  ", " Effect          = ", W::Option, 31100, 1, kNoOffset, {kEffects, kEffects}},
    {"・インク容量              ＝  ", " Ink Capacity    = ", W::Inks, 41400, 9, kAC},
    {"・紙質                    ＝  ", " Stiffness       = ", W::Option, 31450, 1, kNoOffset,
     {kStiffnessJa, kStiffness}, kStiffnessFirst},
    {"  インク乾燥時間          ＝  ", " InkDryTimer     = ", W::DryTime, 41800, 2, kAC},
    {"・ロール紙カット          ＝  ", " Roll Cut        = ", W::Option, 40000, 1, kNoOffset, {kRollCutJa, kRollCut}},
    {"・ロール紙カット方法      ＝  ", " Cut Method      = ", W::Option, 40020, 1, kNoOffset,
     {kCutMethodsJa, kCutMethods}},
    {"・送り補正", " PF Length"},
    {"    初期調整値            ＝  ", "  Init.Adj       = ", W::InitAdjust, 31200, 2, kNoOffset, {}, 0, 31150},
    {"    微調整値              ＝  ", "  MicroAdj       = ", W::Pulses, 42200, 2},
};

// The three lines under the ink-capacity line (C, M and Y) stand under its K.
const char* const kInkNames[] = {"K : ", "C : ", "M : ", "Y : "};

// The offset the value of record id picks from offsets; the first for a missing or unlisted value.
template <size_t N>
int OffsetOf(const TSetupBuilderFrame& frame, int id, const std::array<int, N>& offsets)
{
    const auto value = frame.ReadMenuNumber(id, 1);
    return value && *value < N ? offsets[*value] : offsets[0];
}

}  // namespace UserTypeSeries23

void ListUpUserTypeSeries23(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    using namespace UserTypeSeries23;
    const TSetupBuilderFrame frame(page);
    const bool japanese = frame.Japanese();
    const bool userMedia = index >= kUserMediaFirst;
    const int a = userMedia ? 0 : OffsetOf(frame, kOffsetARecord, kOffsetsA);
    const int b = userMedia ? kUserMediaB : OffsetOf(frame, kOffsetBRecord, kOffsetsB);
    const int c = OffsetOf(frame, kResolutionBase + index + a + b, kOffsetsC);
    for (const TSeries23Line& line : kLines) {
        const char* label = japanese ? line.Japanese : line.English;
        if (!label)
            continue;
        const int id = line.Base + index + (line.Offsets == kAB ? a + b : line.Offsets == kAC ? a + c : 0);
        const TOptionList list = PickList(line.List, japanese);
        std::string value;
        switch (line.Value) {
        case W::None:
            break;
        case W::Option:
            if (const auto v = frame.ReadMenuNumber(id, line.Size))
                value = *v < static_cast<uint64_t>(line.ListFirst) ? std::to_string(*v)
                                                                    : GetOptionName(list, *v - line.ListFirst);
            break;
        case W::Resolution: {
            const auto v = frame.ReadMenuNumber(id, line.Size);
            const std::string name = v ? GetOptionName(list, *v) : std::string();
            value = name + "*" + name;
            break;
        }
        case W::Inks: {
            TBytes inks;
            if (!frame.Records().FetchParam(id, line.Size, inks))
                continue;
            for (size_t k = 0; k < 4; ++k) {
                char percent[8];
                std::snprintf(percent, sizeof percent, "%3u%%", static_cast<unsigned>(inks[k + 1]));
                memo.Add(std::string(k == 0 ? label : frame.Text(Series23BlankLabel)) + kInkNames[k] + percent);
            }
            continue;
        }
        case W::DryTime:
            if (const auto t = frame.ReadMenuNumber(id, line.Size))
                value = *t > 270 ? std::to_string(*t / 60) + "M" : std::to_string(*t) + "s";
            break;
        case W::InitAdjust: {
            const auto tenths = frame.ReadMenuNumber(id, line.Size);
            const auto length = frame.ReadMenuNumber(line.Base2 + index, 2);
            value = (tenths ? TenthsText(static_cast<int64_t>(*tenths), "") + "/" : std::string()) +
                    (length ? std::to_string(*length) + "mm" : std::string());
            break;
        }
        case W::Pulses:
            if (const auto s = frame.ReadMenuSigned(id, line.Size))
                value = std::to_string(*s) + "pulse";
            break;
        }
        memo.Add(std::string(label) + value);
    }
}
