#include "monitor/StateMonitorRules.h"

#include <gtest/gtest.h>

namespace StateMonitorRulesTest {

TEST(StateMonitorRules, ValueBoxesAndFahrenheit)
{
    struct Case {
        uint16_t celsius;
        TStateBox c, f;
    };
    for (const Case& k : {Case{26, {"26"}, {"78"}}, Case{25, {"25"}, {"77"}}, Case{0, {"0"}, {"32"}},
                          Case{40, {"40"}, {"104"}}, Case{0xFFFF, {"", true}, {"", true}},
                          Case{0xFFFE, {"65534"}, {std::to_string(uint16_t(117993))}}}) {
        EXPECT_EQ(StateBox16(k.celsius), k.c) << k.celsius;
        EXPECT_EQ(StateFahrenheitBox16(k.celsius), k.f) << k.celsius;
    }
    EXPECT_EQ(StateBox32(0xFFFFFFFEu), (TStateBox{"4294967294"}));
    EXPECT_EQ(StateBox32(0xFFFFFFFFu), (TStateBox{"", true}));
    EXPECT_EQ(StateUvText(-5), "-5");
    EXPECT_EQ(StateUvText(-1), "");
    EXPECT_EQ(FlagLampRgb(1), 0x00FF00u);
    EXPECT_EQ(FlagLampRgb(0), 0xFFFFFFu);
    EXPECT_EQ(FlagLampRgb(2), 0xF0F0F0u);
    EXPECT_EQ(FlagLampRgb(-1), 0xF0F0F0u);
}

TEST(StateMonitorRules, BlowerWord)
{
    struct Case {
        uint32_t status;
        const char* control;
        const char* error;
        std::array<int, 4> lit;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, "unsupported", "unsupported", {-1, -1, -1, -1}},
        {0xAB040A05u, "ウォームアップ完了(4)", "unknown", {0, 1, 0, 1}},
        {0x00FF0000u, "-", "正常(0)", {0, 0, 0, 0}},
        {0x0000FF0Fu, "OFF(0)", "-", {1, 1, 1, 1}},
        {0x00060300u, "エラー(6)", "温度異常(3)", {0, 0, 0, 0}},
        {0x00070400u, "unknown", "unknown", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TBlowerView view = BlowerViewOf(c.status);
        EXPECT_EQ(view.ControlText, c.control) << std::hex << c.status;
        EXPECT_EQ(view.ErrorText, c.error) << std::hex << c.status;
        EXPECT_EQ(view.LitCell, c.lit) << std::hex << c.status;
    }
}

TEST(StateMonitorRules, HeadVoltageMonitorTexts)
{
    EXPECT_EQ(HeadValueText(24), "24");
    EXPECT_EQ(HeadValueText(0xFF), "-");
    struct Case {
        uint8_t c;
        const char* f;
    };
    for (const Case& k : {Case{25, "77"}, Case{31, "87"}, Case{36, "96"}, Case{254, "489"}, Case{0, "32"},
                          Case{0xFF, "-"}})
        EXPECT_EQ(HeadFahrenheitText(k.c), k.f) << int(k.c);
    EXPECT_EQ(HeadAdText(1023), "1023");
    EXPECT_EQ(HeadAdText(0xFFFF), "-");
    std::array<int32_t, 12> codes{};
    ReadHeadColorCodes(codes, "123400000000");
    EXPECT_EQ(codes, (std::array<int32_t, 12>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A bad character or a short code ends the parse; later heads keep their codes.
    ReadHeadColorCodes(codes, "56a7");
    EXPECT_EQ(codes, (std::array<int32_t, 12>{5, 6, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    ReadHeadColorCodes(codes, "");
    EXPECT_EQ(codes[0], 5);
    ReadHeadColorCodes(codes, "HZ0000000000");
    EXPECT_EQ(codes[1], 35);
    EXPECT_EQ(HeadVoltMonitorWidth(4), 350);
    EXPECT_EQ(HeadVoltMonitorWidth(12), 750);
    EXPECT_EQ(HeadVoltMonitorWidth(0), 150);
}

TEST(StateMonitorRules, LayoutByModel)
{
    using Tops = std::array<int, kStateRows>;
    using Boxes = std::array<bool, StateBoxKinds>;
    struct Case {
        int series, layout, model;
        Tops rowTops;
        int lampTop;
        TMonitorRect heater;
        Boxes boxes;
        int buttonLeft, buttonTop, clientW, clientH;
    };
    const Case cases[] = {
        {6, 8, 25, {60, 100, 140}, 180, {10, 10, 920, 230}, {true, true, false, false}, 430, 370, 940, 410},
        {7, 4, 65, {60, 100, -1}, 140, {10, 10, 780, 190}, {true, false, true, false}, 360, 389, 800, 429},
        {17, 3, 9, {-1, 0, 0}, 0, {}, {false, false, false, true}, 75, 90, 230, 130},
        {0, 0, 1, {-1, -1, -1}, 60, {10, 10, 440, 110}, {true, false, false, false}, 190, 130, 460, 170},
        {0, 0, 0, {-1, -1, -1}, 60, {10, 10, 440, 110}, {true, false, false, false}, 190, 130, 460, 170},
        {20, 1, 1, {-1, -1, 60}, 100, {10, 10, 680, 150}, {true, false, false, false}, 310, 170, 700, 210},
        {6, 12, 1, {60, 100, 140}, 180, {10, 10, 440, 230}, {true, false, false, false}, 190, 250, 460, 290},
        {6, -1, 1, {60, 100, 140}, 180, {10, 10, 440, 230}, {true, false, false, false}, 190, 250, 460, 290},
    };
    for (const Case& c : cases) {
        const THeaterStateLayout l = ArrangeHeaterStateLayout(c.series, c.layout, c.model, 80);
        const std::string at = std::to_string(c.series) + "/" + std::to_string(c.layout) + "/" + std::to_string(c.model);
        EXPECT_EQ(l.BoxVisible, c.boxes) << at;
        if (c.boxes[StateHeaterBox]) {
            EXPECT_EQ(l.RowTop, c.rowTops) << at;
            EXPECT_EQ(l.LampRowTop, c.lampTop) << at;
            EXPECT_EQ(l.Boxes[StateHeaterBox], c.heater) << at;
        }
        EXPECT_EQ(l.ButtonLeft, c.buttonLeft) << at;
        EXPECT_EQ(l.ButtonTop, c.buttonTop) << at;
        EXPECT_EQ(l.ClientWidth, c.clientW) << at;
        EXPECT_EQ(l.ClientHeight, c.clientH) << at;
    }
}

TEST(StateMonitorRules, LayoutColumnsAndTitles)
{
    // 6 / 8 / 25: four columns, thermistor 4 at the left, the air-knife box below.
    const THeaterStateLayout full = ArrangeHeaterStateLayout(6, 8, 25, 80);
    EXPECT_EQ(full.RowTitles, (std::array<std::string, 3>{"Pre:", "Pla:", "After:"}));
    for (const auto& row : full.ColumnLeft)
        EXPECT_EQ(row, (std::array<int, 4>{360, 240, 120, 0}));
    EXPECT_EQ(full.Boxes[StateAirknifeBox], (TMonitorRect{10, 250, 920, 110}));
    EXPECT_EQ(full.BlankFrom, (std::array<int, 3>{4, 4, 4}));

    // 7 / 4 / 65: thermistor 1 alone, moved to 110 beside the blower box.
    const THeaterStateLayout blower = ArrangeHeaterStateLayout(7, 4, 65, 80);
    EXPECT_EQ(blower.ColumnLeft[0], (std::array<int, 4>{110, -1, -1, -1}));
    EXPECT_EQ(blower.ColumnLeft[1], (std::array<int, 4>{110, -1, -1, -1}));
    EXPECT_EQ(blower.ColumnLeft[3], (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(blower.Boxes[StateBlowerBox], (TMonitorRect{10, 210, 780, 169}));
    EXPECT_EQ(blower.RowWidth, 750);
    EXPECT_EQ(blower.LampPanelWidth, 375);
    EXPECT_EQ(blower.BlankFrom, (std::array<int, 3>{1, 1, 0}));

    // 20 / 1: only the after row, titled "Dry:", thermistor 2 left of 1.
    const THeaterStateLayout dry = ArrangeHeaterStateLayout(20, 1, 1, 80);
    EXPECT_EQ(dry.RowTitles[2], "Dry:");
    EXPECT_EQ(dry.RowTitles[1], "Platen:");
    EXPECT_EQ(dry.ColumnLeft[3], (std::array<int, 4>{120, 0, -1, -1}));
    EXPECT_FALSE(dry.RowVisible[0]);

    // 5: the title row has two columns, the pre row one.
    const THeaterStateLayout five = ArrangeHeaterStateLayout(6, 5, 1, 80);
    EXPECT_EQ(five.ColumnLeft[0], (std::array<int, 4>{120, 0, -1, -1}));
    EXPECT_EQ(five.ColumnLeft[1], (std::array<int, 4>{120, -1, -1, -1}));
    EXPECT_EQ(five.ColumnLeft[2], (std::array<int, 4>{120, 0, -1, -1}));

    // Series 3: empty titles; series 15 upper and lower.
    EXPECT_EQ(ArrangeHeaterStateLayout(3, 8, 1, 80).RowTitles, (std::array<std::string, 3>{"", "", ""}));
    EXPECT_EQ(ArrangeHeaterStateLayout(15, 8, 1, 80).RowTitles[0], "Upper:");
    // Codes outside the table: rows shown, nothing blanked, no columns.
    const THeaterStateLayout odd = ArrangeHeaterStateLayout(6, 12, 1, 80);
    EXPECT_EQ(odd.Columns, 0);
    EXPECT_EQ(odd.BlankFrom, (std::array<int, 3>{4, 4, 4}));
    for (const auto& row : odd.ColumnLeft)
        EXPECT_EQ(row, (std::array<int, 4>{-1, -1, -1, -1}));
}

}  // namespace StateMonitorRulesTest
