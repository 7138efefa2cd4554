#include "monitor/StateMonitorRules.h"

#include "common/ByteConv.h"

#include <algorithm>
#include <iterator>

TStateBox StateBox16(uint16_t value)
{
    if (value == 0xFFFF)
        return {"", true};
    return {std::to_string(value), false};
}

TStateBox StateFahrenheitBox16(uint16_t celsius)
{
    if (celsius == 0xFFFF)
        return {"", true};
    return {std::to_string(static_cast<uint16_t>(FahrenheitOf(celsius))), false};
}

TStateBox StateBox32(uint32_t value)
{
    if (value == 0xFFFFFFFFu)
        return {"", true};
    return {std::to_string(value), false};
}

std::string StateUvText(int32_t value)
{
    return value == -1 ? std::string() : std::to_string(value);
}

uint32_t FlagLampRgb(int32_t flag)
{
    return flag == 1 ? 0x00FF00 : flag == 0 ? 0xFFFFFF : 0xF0F0F0;
}

namespace {

std::string ControlStateText(uint32_t code)
{
    static const char* const kTexts[] = {
        "OFF(0)", "イニシャル(1)", "待機中(2)", "ウォームアップ待ち(3)", "ウォームアップ完了(4)", "クーリング(5)",
        "エラー(6)",
    };
    if (code == 0xFF)
        return "-";
    return code < std::size(kTexts) ? kTexts[code] : "unknown";
}

std::string ErrorStateText(uint32_t code)
{
    static const char* const kTexts[] = {"正常(0)", "ウォームアップ異常(1)", "ファン異常(2)", "温度異常(3)"};
    if (code == 0xFF)
        return "-";
    return code < std::size(kTexts) ? kTexts[code] : "unknown";
}

}  // namespace

TBlowerView BlowerViewOf(uint32_t status)
{
    TBlowerView view;
    if (status == 0xFFFFFFFFu) {
        view.ControlText = view.ErrorText = "unsupported";
        return view;
    }
    view.ControlText = ControlStateText((status >> 16) & 0xFF);
    view.ErrorText = ErrorStateText((status >> 8) & 0xFF);
    for (size_t row = 0; row < kBlowerIndicatorBits.size(); ++row)
        view.LitCell[row] = int((status >> kBlowerIndicatorBits[row]) & 1);
    return view;
}

std::string HeadValueText(uint8_t value)
{
    return value == 0xFF ? "-" : std::to_string(value);
}

std::string HeadFahrenheitText(uint8_t celsius)
{
    return celsius == 0xFF ? "-" : std::to_string(FahrenheitOf(celsius));
}

std::string HeadAdText(uint16_t value)
{
    return value == 0xFFFF ? "-" : std::to_string(value);
}

void ReadHeadColorCodes(std::array<int32_t, 12>& codes, const std::string& layoutCode)
{
    // A blank past the end stops the parse where the code ends.
    std::string code = layoutCode;
    if (code.size() < codes.size())
        code.resize(codes.size(), ' ');
    ParseSlotLayoutCode(codes, code);
}

int HeadVoltMonitorWidth(int columns)
{
    return 50 * columns + 150;
}

namespace {

std::array<std::string, kStateRows> RowTitlesOf(int seriesCode)
{
    static const std::array<std::string, kStateRows> kTitles[] = {
        {"", "", ""},
        {"Upper:", "Lower:", "After:"},
        {"Pre:", "Platen:", "Dry:"},
        {"Pre:", "Pla:", "After:"},
    };
    return kTitles[HeaterGroupNamingOf(seriesCode)];
}

constexpr int kLayoutCodes = 9;  // 0 to 8 have thermistor columns
constexpr int kColumnWidth = 120;
constexpr int kRowPitch = 40;

}  // namespace

THeaterStateLayout ArrangeHeaterStateLayout(int seriesCode, int layoutCode, int modelNumber, int buttonWidth)
{
    THeaterStateLayout l;
    l.RowTitles = RowTitlesOf(seriesCode);
    for (auto& row : l.ColumnLeft)
        row.fill(-1);

    // Rows, blanked thermistors and the columns of each row.
    std::array<int, kStateRows> shown{0, 0, 0};
    l.RowVisible = {true, true, true};
    if (layoutCode >= 0 && layoutCode < kLayoutCodes) {
        const auto counts = HeaterThermistorCounts(layoutCode);
        for (size_t r = 0; r < kStateRows; ++r) {
            shown[r] = counts[r];
            l.RowVisible[r] = counts[r] > 0;
            l.BlankFrom[r] = counts[r];
        }
        l.Columns = *std::max_element(counts.begin(), counts.end());
    }
    const int c = l.Columns;
    for (int n = 0; n < c; ++n)
        l.ColumnLeft[0][size_t(n)] = (c - 1 - n) * kColumnWidth;
    for (size_t r = 0; r < kStateRows; ++r)
        for (int n = 0; n < shown[r]; ++n)
            l.ColumnLeft[r + 1][size_t(n)] = (c - 1 - n) * kColumnWidth;

    // Widths and the stacking of the heater box.
    l.RowWidth = 420 + kColumnWidth * c;
    l.LampPanelWidth = l.RowWidth / 2;
    int top = 60, placed = 0;
    for (size_t r = 0; r < kStateRows; ++r)
        if (l.RowVisible[r]) {
            l.RowTop[r] = top;
            top += kRowPitch;
            ++placed;
        }
    l.LampRowTop = top;
    ++placed;
    l.Boxes[StateHeaterBox] = {10, 0, l.RowWidth + 20, kRowPitch * placed + 70};
    for (int k = StateAirknifeBox; k < StateBoxKinds; ++k)
        l.Boxes[size_t(k)] = {10, 0, 920, kStateBoxHeights[k]};

    // Which group boxes the model shows.
    if (seriesCode == 4 || seriesCode == 5 || seriesCode == 17)
        l.BoxVisible[StateUvBox] = true;
    else if (modelNumber == 25 || modelNumber == 26)
        l.BoxVisible[StateHeaterBox] = l.BoxVisible[StateAirknifeBox] = true;
    else if (modelNumber == 65)
        l.BoxVisible[StateHeaterBox] = l.BoxVisible[StateBlowerBox] = true;
    else
        l.BoxVisible[StateHeaterBox] = true;

    int next = 10;
    for (int k = 0; k < StateBoxKinds; ++k)
        if (l.BoxVisible[size_t(k)]) {
            l.Boxes[size_t(k)].Top = next;
            next += l.Boxes[size_t(k)].Height + 10;
        }
    l.ButtonTop = next;

    if (l.BoxVisible[StateUvBox]) {
        l.ClientWidth = 230;
        l.Boxes[StateUvBox].Width = l.ClientWidth - 20;
    } else if (l.BoxVisible[StateBlowerBox]) {
        l.Boxes[StateBlowerBox].Width = 780;
        l.ClientWidth = 800;
        l.Boxes[StateHeaterBox].Width = 780;
        for (size_t row : {0u, 1u, 2u})
            if (l.ColumnLeft[row][0] >= 0)
                l.ColumnLeft[row][0] = 110;
        l.RowWidth = 750;
        l.LampPanelWidth = 375;
    } else {
        l.ClientWidth = l.Boxes[StateHeaterBox].Width + 20;
        l.Boxes[StateAirknifeBox].Width = l.ClientWidth - 20;
    }
    l.ButtonLeft = l.ClientWidth / 2 - buttonWidth / 2;
    l.ClientHeight = l.ButtonTop + 40;
    return l;
}
