// The menu-setup list of series 23 (model codes 103 and 104), in Japanese or
// English: eight sections, each a header ("【…】" in Japanese, "[…]" in
// English) and its item lines, closed by an empty line. The media settings
// hold the current media type's lines (its user-type builder's), the pen
// settings a table of the 16 pens. A missing record (absent, or of another
// size) leaves its item's label alone on the line; no value ends the listing.
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"
#include "mainform/ListUpTargets.h"
#include "settings/ModelData.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace MenuSetupSeries23 {

const char* const kRollSheetJa[] = {"ロール紙", "カット紙"};
const char* const kRollSheet[] = {"Roll", "Sheet"};
const char* const kColourJa[] = {"カラー", "モノクロ"};
const char* const kColour[] = {"Color", "Black & White"};
const char* const kPrintModeJa[] = {"高速", "標準", "高品質"};
const char* const kPrintMode[] = {"High Speed", "Normal", "High Quality"};
const char* const kCutSheetSizeJa[] = {"自動検出", "定型紙縦置き", "定型紙横置き", "自動検出２"};
const char* const kCutSheetSize[] = {"Auto", "Vertical", "Horizon.", "Auto2"};
// The voiced sound mark of "ハハ゛" is a character of its own.
const char* const kMediaCheckJa[] = {"オフ", "オン", "ハハ゛"};
const char* const kMediaCheck[] = {"Off", "On", "Width"};
const char* const kRollManagementJa[] = {"無効", "ロール紙１", "ロール紙２", "ロール紙３", "ロール紙４"};
const char* const kRollManagement[] = {"Invalid", "Roll1", "Roll2", "Roll3", "Roll4"};
const char* const kCommand[] = {"DQ-GL,GL/2", "DQ-GL/2", "RTL Pass"};
// Full-width "ＬＬ" here, half-width in the position list.
const char* const kOriginJa[] = {"中心", "ＬＬ点"};
const char* const kOrigin[] = {"Center", "LL"};
const char* const kStep[] = {"0.010mm", "0.025mm"};
const char* const kPositionJa[] = {"P1点", "LL点", "フル"};
const char* const kPosition[] = {"P1", "LL", "Full"};
const char* const kTerminatorJa[] = {"ノーマル", "スペシャル"};
const char* const kTerminator[] = {"Normal", "Special"};
const char* const kImageResolution[] = {"300dpi", "360dpi", "600dpi", "720dpi", "1200dpi", "1440dpi"};
const char* const kMergeJa[] = {"後書き優先", "混ぜ合わせ"};
const char* const kMerge[] = {"Last", "Mix"};
const char* const kLineQualityJa[] = {"細線優先", "塗り潰し優先"};
const char* const kLineQuality[] = {"ThinLine", "FillIn"};
const char* const kPenPriorityJa[] = {"コマント゛", "パネル"};
const char* const kPenPriority[] = {"Command", "Panel"};
const char* const kPenToneJa[] = {"無効", "有効"};
const char* const kPenTone[] = {"Invalid", "Valid"};
// Six characters each, so the width column keeps one width.
const char* const kPenWidth[] = {"0.10mm", "0.13mm", "0.18mm", "0.25mm", "0.35mm", "0.50mm",
                                 "0.60mm", "0.70mm", "0.80mm", "0.90mm", "1.00mm", "1.50mm",
                                 "2.00mm", "3.00mm", "5.00mm", "8.00mm", "12.0mm"};
const char* const kLayoutMethodJa[] = {"コマンド", "MAX-MIN", "原点", "パネル"};
const char* const kLayoutMethod[] = {"Command", "MAX-MIN", "Origin", "Panel"};
const char* const kMarginJa[] = {"通常", "フルサイズ"};
const char* const kMargin[] = {"Normal", "Full"};
const char* const kMirrorJa[] = {"オフ", "X軸オン", "Y軸オン", "XY軸オン"};
const char* const kMirror[] = {"Off", "X On", "Y On", "XY On"};
// The half-width semi-voiced sound mark serves as the degree sign.
const char* const kRotationJa[] = {"0ﾟ", "90ﾟ", "180ﾟ", "270ﾟ"};
const char* const kRotation[] = {"0degree", "90degrees", "180degrees", "270degrees"};
const char* const kMenuDisplayJa[] = {"通常", "全て", "常に全て"};
const char* const kMenuDisplay[] = {"Normal", "Off", "AlwaysOff"};
const char* const kPrefeedJa[] = {"データ", "マニュアル", "オフ"};
const char* const kPrefeed[] = {"Data", "Manual", "Off"};
// As wide as an interval ("%4d分", "%4dmin") below 10000.
const char* const kPaddedOffOnJa[] = {"  オフ", "  オン"};
const char* const kPaddedOffOn[] = {"    Off", "     On"};
const char* const kInkCapacity[] = {"110ml", "220ml"};
// The printer's own language setting: English names in both languages.
const char* const kPrinterLanguage[] = {"Japanese", "English", "German", "French",
                                        "Italian",  "Spanish", "Dutch",  "Portuguese"};

const TBilingualList kRollSheets{kRollSheetJa, kRollSheet};
const TBilingualList kColours{kColourJa, kColour};
const TBilingualList kPrintModes{kPrintModeJa, kPrintMode};
const TBilingualList kCutSheetSizes{kCutSheetSizeJa, kCutSheetSize};
const TBilingualList kMediaChecks{kMediaCheckJa, kMediaCheck};
const TBilingualList kRollManagements{kRollManagementJa, kRollManagement};
const TBilingualList kCommands{kCommand, kCommand};
const TBilingualList kOrigins{kOriginJa, kOrigin};
const TBilingualList kSteps{kStep, kStep};
const TBilingualList kPositions{kPositionJa, kPosition};
const TBilingualList kTerminators{kTerminatorJa, kTerminator};
const TBilingualList kImageResolutions{kImageResolution, kImageResolution};
const TBilingualList kMerges{kMergeJa, kMerge};
const TBilingualList kLineQualities{kLineQualityJa, kLineQuality};
const TBilingualList kPenPriorities{kPenPriorityJa, kPenPriority};
const TBilingualList kPenTones{kPenToneJa, kPenTone};
const TBilingualList kLayoutMethods{kLayoutMethodJa, kLayoutMethod};
const TBilingualList kMargins{kMarginJa, kMargin};
const TBilingualList kMirrors{kMirrorJa, kMirror};
const TBilingualList kRotations{kRotationJa, kRotation};
const TBilingualList kMenuDisplays{kMenuDisplayJa, kMenuDisplay};
const TBilingualList kPrefeeds{kPrefeedJa, kPrefeed};
const TBilingualList kPaddedOffOns{kPaddedOffOnJa, kPaddedOffOn};
const TBilingualList kInkCapacities{kInkCapacity, kInkCapacity};

// How a line shows its record.
enum class TValue : uint8_t {
    None,         // the label alone: a header, an empty line
    Option,       // List's entry of the value
    Millimetres,  // "%3dmm"
    Seconds,      // the 2-byte value, then "秒" or "sec"
    Unsigned,     // the value's decimal text, then Unit
    Fixed,        // Unit, read from no record
    Scale,        // a single-precision percentage, cut to the tenth
    Address,      // "%3d.%3d.%3d.%3d"
    Interval,     // minutes "%4d" and their unit; unless 0, " / " and Kind's cleaning kind
    BeforePrint,  // padded off or on; on: " / " and Kind's cleaning kind
    Language,     // the printer's language
};

struct TLine {
    TBiText Label;
    TValue Value = TValue::None;
    int Record = 0;
    int Size = 1;
    TBilingualList List{};
    TBiText Unit{"", ""};
    int Kind = 0;         // the cleaning kind of an interval or before print
    bool Blank = false;   // the label goes on the item above: the blank label before it
};

constexpr TBiText kEmpty{"", ""};
constexpr TBiText kMillimetre{"mm", "mm"};
constexpr TBiText kCount{"回", "cnt"};

using V = TValue;

const TLine kPanelLines[] = {
    {{"【パネル設定】", "[Panel]"}},
    {{"・ロール紙／カット紙      ＝  ", " Roll/Sheet      = "}, V::Option, 30103, 1, kRollSheets},
    {{"・カラー                  ＝  ", " Color           = "}, V::Option, 30102, 1, kColours},
    {{"・作画モード              ＝  ", " Print Mode      = "}, V::Option, 30101, 1, kPrintModes},
    {kEmpty},
    {{"【用紙設定】", "[Media Setup]"}},
};

constexpr TBiText kMediaLabel{"・種類                    ＝  ", " Media           = "};
constexpr int kMediaRecord = 30500;
constexpr int kFirstMediaType = 40;

// From the empty line after the media type's lines to the pen priority.
const TLine kMediaToPenLines[] = {
    {kEmpty},
    {{"・カット紙サイズ          ＝  ", " CutSheetSize    = "}, V::Option, 42800, 1, kCutSheetSizes},
    {{"・用紙検出                ＝  ", " Media Check     = "}, V::Option, 30504, 1, kMediaChecks},
    {{"    用紙幅                ＝  ", "  MediaWidth     = "}, V::Millimetres, 30505, 4},
    {{"・先端フィート゛          ＝  ", " Top Feed        = "}, V::Millimetres, 42810, 4},
    {{"・ロール紙管理            ＝  ", " Manage Roll     = "}, V::Option, 42820, 1, kRollManagements},
    {{"・先端カット長さ          ＝  ", " Cut RollTop     = "}, V::Millimetres, 42840, 4},
    {kEmpty},
    {{"【コマンド設定】", "[Command Setup]"}},
    {{"・コマンド                ＝  ", " Command         = "}, V::Option, 43000, 1, kCommands},
    {{"・原点                    ＝  ", " Origin          = "}, V::Option, 43001, 1, kOrigins},
    {{"・作画単位                ＝  ", " Step            = "}, V::Option, 43002, 1, kSteps},
    {{"・書き出し位置            ＝  ", " Position        = "}, V::Option, 43003, 1, kPositions},
    {{"・ターミネータ            ＝  ", " Terminator      = "}, V::Option, 43004, 1, kTerminators},
    {{"・イメージ解像度          ＝  ", " ImageReso.      = "}, V::Option, 43005, 1, kImageResolutions},
    {{"・オンラインタイムアウト  ＝  ", " OnlineTimer     = "}, V::Seconds, 43006, 2},
    {{"・重ね書き                ＝  ", " Merge           = "}, V::Option, 43007, 1, kMerges},
    {{"・線質                    ＝  ", " Quality         = "}, V::Option, 43008, 1, kLineQualities},
    {kEmpty},
    {{"【ペン設定】", "[Pen Set]"}},
    {{"・ペン優先                ＝  ", " PenPriority     = "}, V::Option, 43100, 1, kPenPriorities},
};

// The pen table: the pen tone switches its tone column on.
constexpr TBiText kPenToneLabel{"・ペントーン              ＝  ", " PenTone         = "};
constexpr int kPenToneRecord = 43110;
constexpr TBiText kPenHeader{"  ペンNo.     幅          パレットNo. ", " PenNo.    Width     ColorNo."};
constexpr TBiText kPenHeaderWithTone{"  ペンNo.     幅          パレットNo. トーン",
                                     " PenNo.    Width     ColorNo.  Tone"};
constexpr int kPenCount = 16;
constexpr int kPenWidthRecord = 43120;
constexpr int kPenPaletteRecord = 43140;
constexpr int kPenToneValueRecord = 43160;
// The fields of a row: the row's lead, the pen number and the palette number
// ("%2d" and their gap), the width entry and its gap.
constexpr TBiText kPenRowLead{"\u3000", " "};
constexpr TBiText kPenNumberFormat{"%2llu\u3000\u3000\u3000\u3000\u3000", "%2llu        "};
constexpr TBiText kPenWidthGap{"\u3000\u3000\u3000", "    "};

// From the layout settings to the end of the listing.
const TLine kLayoutToEndLines[] = {
    {{"【レイアウト設定】", "[Layout Setup]"}},
    {{"・レイアウト              ＝  ", " Layout          = "}, V::Option, 43300, 1, OffOnBiNames},
    {{"・配置方法                ＝  ", " LayoutMethod    = "}, V::Option, 43301, 1, kLayoutMethods},
    {{"・マージン判定            ＝  ", " Margin          = "}, V::Option, 43302, 1, kMargins},
    {{"・カットライン作画        ＝  ", " CutLine         = "}, V::Option, 43303, 1, OffOnBiNames},
    {{"・レイアウトタイムアウト  ＝  ", " LayoutTimer     = "}, V::Seconds, 43304, 2},
    {kEmpty},
    {{"【機能設定】", "[Function]"}},
    {{"・スケール                ＝  ", " Scale           = "}, V::Scale, 43400, 4},
    {{"・ミラー                  ＝  ", " Mirror          = "}, V::Option, 43401, 1, kMirrors},
    {{"・ローテート              ＝  ", " Rotation        = "}, V::Option, 43402, 1, kRotations},
    {kEmpty},
    {{"【ネットワーク】", "[Network]"}},
    {{"・IPアドレス              ＝  ", " IP Address      = "}, V::Address, 30522, 4},
    {{"・サブネットマスク        ＝  ", " Subnet Mask     = "}, V::Address, 30523, 4},
    {{"・ゲートウェイ            ＝  ", " Gateway         = "}, V::Address, 30524, 4},
    {{"・双方向ポート            ＝  ", " BiDir Port      = "}, V::Unsigned, 43500, 2},
    {{"・MACアドレス             ＝  ", " MAC Address     = "}, V::Fixed, 0, 0, {}, {"サポート外", "nonsupport"}},
    {kEmpty},
    {{"【ユーティリティ】", "[Utility]"}},
    {{"・メニュー表示            ＝  ", " MenuMask        = "}, V::Option, 43600, 1, kMenuDisplays},
    {{"・エラー表示              ＝  ", " ErrorDisplay    = "}, V::Option, 43601, 1, OffOnBiNames},
    {{"・パワーオンクリーニング  ＝  ", " PowerOnCleaning = "}, V::Option, 30555, 1, OffOnBiNames},
    {{"・プリフィード            ＝  ", " Prefeed         = "}, V::Option, 43602, 1, kPrefeeds},
    {{"    プリフィード量        ＝  ", "  PrefeedAmount  = "}, V::Unsigned, 43603, 4, {}, kMillimetre},
    {{"・オートクリーニング      ＝  待機  ：", " AutoCleaning    = Waiting      : "}, V::Interval, 30515, 4, {}, kEmpty, 30552},
    {{"印字  ：", "Printing     : "}, V::Interval, 30516, 4, {}, kEmpty, 30553, true},
    {{"印字前：", "Before Print : "}, V::BeforePrint, 30517, 1, kPaddedOffOns, kEmpty, 43604, true},
    {{"・フラッシング            ＝  ", " Spitting        = "}, V::Option, 30501, 1, SpittingBiNames},
    {{"    リターン回数          ＝  ", "  Pass Count     = "}, V::Unsigned, 30502, 4, {}, kCount},
    {{"・巻き取り装置            ＝  ", " Take-Up Unit    = "}, V::Option, 43605, 1, OffOnBiNames},
    {{"・インク容量              ＝  K : ", " Ink Capacity    = K : "}, V::Option, 43606, 1, kInkCapacities},
    {{"C : ", "C : "}, V::Option, 43607, 1, kInkCapacities, kEmpty, 0, true},
    {{"M : ", "M : "}, V::Option, 43608, 1, kInkCapacities, kEmpty, 0, true},
    {{"Y : ", "Y : "}, V::Option, 43609, 1, kInkCapacities, kEmpty, 0, true},
    {{"・言語                    ＝  ", " Language        = "}, V::Language, 35000, 1},
    {kEmpty},
};

// The stored single times ten, cut toward zero to the low 32 bits of its
// whole part; a pattern that is no number, or infinite, counts as 0.
int32_t ScaleTenths(uint32_t pattern)
{
    const double tenfold = static_cast<double>(std::bit_cast<float>(pattern)) * 10.0;
    if (!std::isfinite(tenfold))
        return 0;
    // Exact: the remainder of a whole double by 2^32.
    const double low = std::fmod(std::trunc(tenfold), 4294967296.0);
    const int64_t wrapped = static_cast<int64_t>(low < 0 ? low + 4294967296.0 : low);
    return static_cast<int32_t>(static_cast<uint32_t>(wrapped));
}

std::string Formatted(const char* format, uint64_t value)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, format, static_cast<unsigned long long>(value));
    return buf;
}

// A value that a signed 32-bit number cannot hold is shown whole, unsigned.
std::string IntervalText(const TSetupBuilderFrame& frame, const TLine& line)
{
    const auto minutes = frame.ReadMenuNumber(line.Record, line.Size);
    if (!minutes)
        return {};
    std::string text = Formatted("%4llu", *minutes) + frame.Text(MinuteUnitJapanese, MinuteUnit);
    if (*minutes == 0)
        return text;
    return text + " / " + frame.OptionText(CleaningStrengthNames, line.Kind, 1);
}

std::string BeforePrintText(const TSetupBuilderFrame& frame, const TLine& line)
{
    const auto value = frame.ReadMenuNumber(line.Record, line.Size);
    if (!value)
        return {};
    std::string text = GetOptionName(PickList(line.List, frame.Japanese()), *value);
    if (*value == 1)
        text += " / " + frame.OptionText(CleaningStrengthNames, line.Kind, 1);
    return text;
}

std::string ValueText(const TSetupBuilderFrame& frame, const TLine& line)
{
    switch (line.Value) {
    case V::None:
        return {};
    case V::Option:
        return frame.OptionText(line.List, line.Record, line.Size);
    case V::Millimetres: {
        const auto value = frame.ReadMenuNumber(line.Record, line.Size);
        return value ? Formatted("%3llumm", *value) : std::string();
    }
    case V::Seconds: {
        const auto value = frame.ReadMenuDecimal(line.Record, line.Size);
        return value ? *value + frame.Text(SecondUnitJapanese, SecondUnitEnglish) : std::string();
    }
    case V::Unsigned: {
        const auto value = frame.ReadMenuDecimal(line.Record, line.Size);
        return value ? *value + frame.Text(line.Unit) : std::string();
    }
    case V::Fixed:
        return frame.Text(line.Unit);
    case V::Scale: {
        const auto value = frame.ReadMenuNumber(line.Record, line.Size);
        return value ? TenthsText(ScaleTenths(static_cast<uint32_t>(*value)), "%") : std::string();
    }
    case V::Address: {
        TBytes bytes;
        return frame.Records().FetchParam(line.Record, line.Size, bytes) ? AddressText(bytes, false) : std::string();
    }
    case V::Interval:
        return IntervalText(frame, line);
    case V::BeforePrint:
        return BeforePrintText(frame, line);
    case V::Language: {
        const auto value = frame.ReadMenuNumber(line.Record, line.Size);
        if (!value)
            return {};
        return frame.Japanese() && *value == 0 ? std::string("日本語") : GetOptionName(kPrinterLanguage, *value);
    }
    }
    return {};
}

void WriteLines(const TSetupBuilderFrame& frame, std::span<const TLine> lines)
{
    for (const TLine& line : lines)
        frame.AddSetupLine(std::string(line.Blank ? frame.Text(Series23BlankLabel) : "") + frame.Text(line.Label) +
                           ValueText(frame, line));
}

// The media type's name; past the ten types its number, and no lines of its own.
void WriteMediaType(const TSetupBuilderFrame& frame, int modelCode)
{
    const auto type = frame.ReadMenuNumber(kMediaRecord, 1);
    const int index = type ? static_cast<int>(*type) - kFirstMediaType : -1;
    const bool listed = type && index >= 0 && index < SERIES23_MEDIA_NAME_COUNT;
    std::string value;
    if (listed)
        value = Series23MediaName(frame.Japanese() ? "Japanese" : "English", index);
    else if (type)
        value = std::to_string(*type);
    frame.AddSetupLine(frame.Text(kMediaLabel) + value);
    if (listed)
        ListUpUserTypeSeries23(frame.Page(), modelCode, index, frame.Page().SetupMemo);
}

// Each row: the pen number, its width, its palette number and (with the tone
// column) its tone; a field whose record is missing is left out.
void WritePenTable(const TSetupBuilderFrame& frame)
{
    const auto tone = frame.ReadMenuNumber(kPenToneRecord, 1);
    frame.AddSetupLine(frame.Text(kPenToneLabel) + (tone ? GetOptionName(PickList(kPenTones, frame.Japanese()), *tone)
                                                         : std::string()));
    const bool toneColumn = tone && *tone != 0;
    frame.AddSetupLine("");
    frame.AddSetupLine(frame.Text(toneColumn ? kPenHeaderWithTone : kPenHeader));
        for (int p = 0; p < kPenCount; ++p) {
        std::string row = std::string(frame.Text(kPenRowLead)) + Formatted(frame.Text(kPenNumberFormat), static_cast<uint64_t>(p));
        if (const auto width = frame.ReadMenuNumber(kPenWidthRecord + p, 1))
            row += GetOptionName(kPenWidth, *width) + frame.Text(kPenWidthGap);
        if (const auto palette = frame.ReadMenuNumber(kPenPaletteRecord + p, 2))
            row += Formatted(frame.Text(kPenNumberFormat), *palette);
        if (toneColumn)
            if (const auto percent = frame.ReadMenuNumber(kPenToneValueRecord + p, 2))
                row += Formatted("%3llu%%", *percent);
        frame.AddSetupLine(row);
    }
    frame.AddSetupLine("");
}

}  // namespace MenuSetupSeries23

bool ListUpMenuSeries23(TSetupListFrame& page, int)
{
    using namespace MenuSetupSeries23;
    // The user-type builder is handed the listed model's code (0 without one).
    const TModelData* listed = page.ListedModel();
    const int modelCode = listed ? listed->ModelNumber : 0;
    const TSetupBuilderFrame frame(page);
    WriteLines(frame, kPanelLines);
    WriteMediaType(frame, modelCode);
    WriteLines(frame, kMediaToPenLines);
    WritePenTable(frame);
    WriteLines(frame, kLayoutToEndLines);
    return true;
}
