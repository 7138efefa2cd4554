/*
 * Builds the lines of two-language menu lists: values are read from the settings records through
 * the frame, turned into text, joined to a label and passed to AddSetupLine. The language is
 * settled once in the constructor, and labels, units and option names are all picked by it. The
 * value methods only return text, while the line and block methods write at once, so the order of
 * calls is the order of the listing.
 */
#include "listup/setup/BiMenuWriter.h"

#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

namespace BiMenuWriter {

constexpr TBiText kPassCount{"リターン回数  ＝  ", "Pass Count = "};

constexpr TBiText kLayerMultiStrike{"レイヤー  重ね描き回数", "Layer Multi Strike"};
constexpr TBiText kColorLayer{"カラー  レイヤー       ＝  ", "Color Layer            = "};
constexpr TBiText kWhiteLayer{"ホワイト  レイヤー     ＝  ", "White Layer            = "};
constexpr TBiText kVarnishLayer{"バーニッシュ  レイヤー ＝  ", "Varnish Layer          = "};

constexpr TBiText kIpAddress{"IPアドレス                 ＝  ", "IP Address                 = "};

}  // namespace BiMenuWriter

// The frame is held by reference and must outlive the writer. englishOnly wins over the frame's
// language.
TBiMenuWriter::TBiMenuWriter(const TSetupBuilderFrame& frame, bool englishOnly)
    : frame_(frame), japanese_(!englishOnly && frame.Japanese())
{
}

void TBiMenuWriter::Blank() const
{
    frame_.AddSetupLine("");
}

void TBiMenuWriter::Heading(const std::string& prefix, TBiText label) const
{
    frame_.AddSetupLine(prefix + Text(label));
}

void TBiMenuWriter::Line(const std::string& prefix, TBiText label, const std::string& value) const
{
    frame_.AddSetupLine(prefix, Text(label), value);
}

std::string TBiMenuWriter::Option(const TBilingualList& list, int id, int size) const
{
    return frame_.OptionText(PickList(list, japanese_), id, size);
}

std::string TBiMenuWriter::Decimal(int id, int size) const
{
    return frame_.ReadMenuDecimal(id, size).value_or("");
}

std::string TBiMenuWriter::Counted(int id, int size, bool unitAlone) const
{
    const std::string unit = Text({CountUnitJapanese, CountUnitEnglish});
    if (const auto decimal = frame_.ReadMenuDecimal(id, size))
        return *decimal + unit;
    return unitAlone ? unit : std::string();
}

std::string TBiMenuWriter::TenthsOfSeconds(int id, int size) const
{
    const auto tenths = frame_.ReadMenuNumber(id, size);
    return tenths ? TenthsText(static_cast<int64_t>(*tenths), Text({SecondUnitJapanese, SecondUnitEnglish}))
                  : std::string();
}

std::string TBiMenuWriter::AccumPrintTime() const
{
    const auto value = frame_.ReadMenuNumber(30541, 2);
    return value ? GetOptionName(PickList(AccumPrintTimeNames, japanese_), *value, AccumPrintTimePastList)
                 : std::string();
}

std::string TBiMenuWriter::Spitting() const
{
    const auto spitting = frame_.ReadMenuNumber(30501, 1);
    if (!spitting)
        return {};
    std::string value = GetOptionName(PickList(SpittingBiNames, japanese_), *spitting);
    // The test is on the raw number, not on its name, so a value outside the list gets the
    // brackets too. Without record 30502 the label stays in them with nothing after it.
    if (*spitting != 0)
        value += "(" + Text(BiMenuWriter::kPassCount) + Counted(30502, 4) + ")";
    return value;
}

std::string TBiMenuWriter::CleaningWithInterval(const TBilingualList& list, int typeRecord, uint64_t offValue) const
{
    const auto type = frame_.ReadMenuNumber(typeRecord, 1);
    if (!type)
        return {};
    std::string value = GetOptionName(PickList(list, japanese_), *type);
    // Without record 30515 the type stands alone, with neither the two blanks nor the minute unit.
    if (*type != offValue)
        if (const auto minutes = frame_.ReadMenuDecimal(30515, 2))
            value += "  " + *minutes + Text({MinuteUnitJapanese, MinuteUnit});
    return value;
}

std::string TBiMenuWriter::Address(int id) const
{
    TBytes bytes;
    return frame_.Records().FetchParam(id, 4, bytes) ? AddressText(bytes, false) : std::string();
}

void TBiMenuWriter::LayerLines() const
{
    using namespace BiMenuWriter;
    Heading("            ", kLayerMultiStrike);
    // unitAlone keeps the unit in a layer line whose record is missing, whereas the pass count in
    // Spitting then drops its unit as well.
    Line("            [ 1] ", kColorLayer, Counted(30563, 1, true));
    Line("            [ 2] ", kWhiteLayer, Counted(30564, 1, true));
    Line("            [ 3] ", kVarnishLayer, Counted(30565, 1, true));
    Blank();
}

void TBiMenuWriter::InitialSettings() const
{
    using namespace BiMenuWriter;
    // The item numbers 3 and 4 are fixed text, so this block fits only a menu whose earlier items
    // end at 2.
    Heading("    [ 3] ", kInitialSettings);
    Line("        [ 1] ", kLanguage, Option(PanelLanguageNames, 35000, 1));
    Line("        [ 2] ", kLengthUnit, Option(LengthUnitBiNames, 35002, 1));
    Line("        [ 3] ", kRemainInk, Option(OffOnBiNames, 35003, 1));
    Line("        [ 4] ", kIpAddress, Address(30522));
    Line("        [ 5] ", kSubnetMask, Address(30523));
    Line("        [ 6] ", kGateway, Address(30524));
    Line("        [ 7] ", kAlertBuzzer, Option(OffOnBiNames, 35004, 1));
    Blank();
    Heading("    [ 4] ", kInitialization);
    Blank();
}

void TBiMenuWriter::PlugSlots(int count, const TBilingualList& labels) const
{
    TBytes used;
    if (!frame_.Records().FetchParam(85, 8, used))
        return;
    const TOptionList picked = PickList(labels, japanese_);
    // The loop ends at the shortest of count, the record's bytes and the labels, so no slot is
    // read past either list. A used byte of 50 gives 100 - floor(5000 / 201) = 76 %, 201 gives 0
    // %, and 255 gives -26 %.
    for (size_t k = 0; k < static_cast<size_t>(count) && k < used.size() && k < picked.size(); ++k)
        frame_.AddSetupLine("         ", picked[k], IndentedLifePercentText(RemainingLife(used[k], 201)));
}
