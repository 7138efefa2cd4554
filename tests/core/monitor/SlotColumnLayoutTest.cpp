#include "monitor/SlotColumnLayout.h"

#include "models/PrinterInfoRecord.h"
#include "monitor/InkSysMonitorRules.h"
#include "monitor/MonitorMenu.h"
#include "settings/ModelData.h"

#include <gtest/gtest.h>

#include <vector>

namespace SlotColumnLayoutTest {

// The ink-system monitor's columns: 40 wide, 50 apart from Left 110.
const TSlotColumnParams kInkSys = InkSysColumnParams();
// A monitor with wider columns and its own list (model 8 on the right).
constexpr int kWideRight[] = {2, 3, 4, 5, 6, 7, 8, 11, 12, 15, 16, 17, 80, 86, 87, 89};
const TSlotColumnParams kWide{120, 120, 10, 130, kWideRight};

TModelData ModelOf(const char* name)
{
    const TModelDefineRow* row = FindModelDefine(name);
    return row ? TModelData::FromRow(*row) : TModelData{};
}

struct TColumnCase {
    const char* model;
    const TSlotColumnParams* params;
    std::vector<int> left;  // per position, -1 hidden
    std::vector<const char*> number;
    bool originRight;
    int clientWidth;
};

TEST(SlotColumnLayout, ModelsOfTheBuiltInTable)
{
    const std::vector<const char*> oneToEight = {"1", "2", "3", "4", "5", "6", "7", "8", "", "", "", ""};
    const std::vector<int> packedEight = {110, 160, 210, 260, 310, 360, 410, 460, -1, -1, -1, -1};
    const TColumnCase cases[] = {
        // two heads, ink bags, origin on the right: unit 1 at the right end
        {"IWL-7593CG", &kInkSys, {460, 410, 360, 310, 260, 210, 160, 110, -1, -1, -1, -1}, oneToEight, true, 510},
        // one head, four slots, origin on the left
        {"KX-5812", &kInkSys, {110, 160, 210, 260, -1, -1, -1, -1, -1, -1, -1, -1},
         {"1", "2", "3", "4", "", "", "", "", "", "", "", ""}, false, 310},
        // one head, four slots, origin on the right
        {"IWL-7563CG", &kInkSys, {260, 210, 160, 110, -1, -1, -1, -1, -1, -1, -1, -1},
         {"1", "2", "3", "4", "", "", "", "", "", "", "", ""}, true, 310},
        // four heads, origin on the left
        {"KX-8357DR", &kInkSys, packedEight, oneToEight, false, 510},
        // model 8 is on the left for this list, on the right for the other
        {"IWL-7593CG-FV", &kInkSys, packedEight, oneToEight, false, 510},
        {"IWL-7593CG-FV", &kWide, {960, 840, 720, 600, 480, 360, 240, 120, -1, -1, -1, -1}, oneToEight, true, 1080},
        // "unknown": the first eight positions by the count, every position numbered
        {"unknown", &kInkSys, packedEight,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, false, 510},
        // "disconnect": nothing shows, the head lines have no width
        {"disconnect", &kInkSys, std::vector<int>(12, -1), std::vector<const char*>(12, ""), false, 110},
    };
    for (const TColumnCase& c : cases) {
        const TModelData model = ModelOf(c.model);
        const TSlotColumnLayout l =
            ArrangeSlotColumns(*c.params, model.ModelNumber, DecimalOrZero(model.InkSlotCount),
                               ModelSlotCodes(&model));
        for (int i = 0; i < kSlotColumns; ++i) {
            EXPECT_EQ(l.Shown[i], c.left[i] >= 0) << c.model << " position " << i + 1;
            EXPECT_EQ(l.Left[i], c.left[i]) << c.model << " position " << i + 1;
            EXPECT_EQ(l.Number[i], c.number[i]) << c.model << " position " << i + 1;
        }
        EXPECT_EQ(l.OriginRight, c.originRight) << c.model;
        EXPECT_EQ(l.ClientWidth, c.clientWidth) << c.model;
        EXPECT_EQ(l.RowWidth, c.clientWidth - c.params->Margin) << c.model;
    }
}

TEST(SlotColumnLayout, EmptyPositionsLeaveNoGapAndMirrorWithinTheShownColumns)
{
    // Model 13: eight slot positions, 4 and 5 empty.
    const TModelData model = ModelOf("IWL-272HY");
    const TSlotLayout codes = ModelSlotCodes(&model);
    const TSlotColumnLayout left =
        ArrangeSlotColumns(kInkSys, model.ModelNumber, DecimalOrZero(model.InkSlotCount), codes);
    EXPECT_EQ(left.ShownCount, 6);
    const std::array<int, 12> packed = {110, 160, 210, -1, -1, 260, 310, 360, -1, -1, -1, -1};
    EXPECT_EQ(left.Left, packed);
    const std::array<std::string, 12> numbers = {"1", "2", "3", "", "", "4", "5", "6", "", "", "", ""};
    EXPECT_EQ(left.Number, numbers);
    EXPECT_EQ(left.ClientWidth, 410);

    // Mirrored by the shown columns, not by the slot count: no hidden column
    // takes a place, and no two columns stand on one.
    const TSlotColumnLayout right = ArrangeSlotColumns(kInkSys, 2, 8, codes);
    const std::array<int, 12> mirrored = {360, 310, 260, -1, -1, 210, 160, 110, -1, -1, -1, -1};
    EXPECT_EQ(right.Left, mirrored);
    EXPECT_EQ(right.Number, numbers);

    // A count beyond twelve or below zero changes nothing for a listed model.
    EXPECT_EQ(ArrangeSlotColumns(kInkSys, 2, 40, codes).Left, mirrored);
    EXPECT_EQ(ArrangeSlotColumns(kInkSys, 2, -3, codes).Left, mirrored);
    // ...and for "unknown" it is taken as twelve and none.
    EXPECT_EQ(ArrangeSlotColumns(kInkSys, 110, 40, codes).ShownCount, 12);
    EXPECT_EQ(ArrangeSlotColumns(kInkSys, 110, -3, codes).ShownCount, 0);

    TSlotColumnParams always = kInkSys;
    always.OriginRightModels = {};
    always.AllOriginRight = true;
    EXPECT_EQ(ArrangeSlotColumns(always, 99, 8, codes).Left, mirrored);
}

TEST(SlotColumnLayout, ModelSlotCodesAreEmptyOnABadCode)
{
    struct TCase {
        const char* code;
        TSlotLayout expected;
    };
    const TCase cases[] = {
        {"1A2536470000", {1, 10, 2, 5, 3, 6, 4, 7, 0, 0, 0, 0}},
        {"ZZZZZZZZZZZZ", {35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35}},
        {"", {}},
        {"1234", {}},
        {"12a400000000", {}},
        {"1234 0000000", {}},
    };
    for (const TCase& c : cases) {
        TModelData model;
        model.InkSlotColors = c.code;
        EXPECT_EQ(ModelSlotCodes(&model), c.expected) << '"' << c.code << '"';
    }
    EXPECT_EQ(ModelSlotCodes(nullptr), TSlotLayout{});
}

TEST(SlotColumnLayout, MachineTypeHidesTheSlotsOfTwoModels)
{
    struct TCase {
        int model;
        long long machineType;
        bool hides;
    };
    for (const TCase& c : {TCase{27, 3, true}, TCase{28, 2, true}, TCase{27, 2, false}, TCase{28, 3, false},
                           TCase{27, 0, false}, TCase{6, 3, false}}) {
        EXPECT_EQ(MachineTypeHidesSlots(c.model, c.machineType), c.hides) << c.model << " " << c.machineType;
        TModelData model;
        model.ModelNumber = int16_t(c.model);
        model.InkSlotColors = "112233440000";
        EXPECT_EQ(ShownSlotCodes(&model, c.machineType)[0], c.hides ? 0 : 1) << c.model << " " << c.machineType;
    }
}

TEST(SlotColumnLayout, ThePrintersInkSetReplacesTheCodesOfListedModels)
{
    const TSlotLayout before = {1, 1, 2, 2, 3, 3, 4, 4, 0, 0, 0, 0};
    TSlotLayout codes = before;
    ApplyPrinterInkLayout(codes, 86, 0x1E007, 0, "");
    EXPECT_EQ(codes, (TSlotLayout{1, 2, 3, 4, 5, 6, 9, 9, 0, 0, 0, 0}));
    ApplyPrinterInkLayout(codes, 88, 0x7000008, 0, "ABC");  // a set it does not list: no slots
    EXPECT_EQ(codes, TSlotLayout{});
    codes = before;
    ApplyPrinterInkLayout(codes, 4, 0x1E007, 0, "");  // not listed: the codes stay
    EXPECT_EQ(codes, before);
}

}  // namespace SlotColumnLayoutTest
