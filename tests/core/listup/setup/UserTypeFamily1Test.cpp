/*
 * Checks the lines that the family 1 builder writes for one user type from a page filled with
 * parameter records. SetUserType1 loads a known set of records; the tests then replace or remove
 * single ones and compare Block, Body or the lines of a sink with literal text. Body holds the
 * item lines alone, while Block adds the framed title and a closing blank line. Spaces and
 * bracketed numbers are compared exactly, so an item that is added or left out also shows in the
 * numbers after it.
 */
#include "SetupPageFixture.h"

#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeFamily1Test {

// User type 1 (index 0) with every record, Celsius; a serial number with "C" fourth.
void SetUserType1(TSetupFixture& f)
{
    // The last argument is the record's size, and it must fit along with the id: the serial counts
    // with size 12 but not with 11. Values are raw: 1005 in 31200 prints as 100.5, -123 in 31250
    // as -1.23%, and 0 in 31400 as Off.
    f.set.Records = {
        Text(5, "XQ7C123456", 12), Number(35001, 0, 1),    Text(31000, "PVC", 11), Number(31050, 16, 1),
        Number(31100, 2, 1),       Number(31200, 1005, 2), Number(31150, 500, 2),  Number(31250, -123, 2),
        Number(31300, 40, 2),      Number(31350, 41, 2),   Number(31400, 0, 2),    Number(31450, 6, 1),
        Number(31500, 300, 2),
    };
}

const TLines kAdjust = {
    "          [ 1]: Initial Print",     "          [ 2]: Initial Change = 100.5/500mm",
    "          [ 3]: Confirm Print",     "          [ 4]: Micro Print",
    "          [ 5]: Micro Change   = -1.23%",
};

TEST(UserTypeFamily1, BlocksByModel)
{
    struct TCase {
        const char* model;
        TLines body;
    };
    const TLines mode = {"     [ 1]: Print Mode   = High Quality(Effect = Fog)", "     [ 2]: Adjust Print",
                         "     [ 3]: PF Adjust"};
    const TLines heaters = {"PreHeater    = 40C", "PlatenHeater = 41C", "Dryer        = Off"};
    // Numbers the texts upward from first, so one list of labels serves models whose items start
    // at different places: numbered(4, heaters) gives [ 4] to [ 6].
    const auto numbered = [](int first, const TLines& texts) {
        TLines out;
        for (const std::string& text : texts) {
            char prefix[32];
            std::snprintf(prefix, sizeof prefix, "     [%2d]: ", first++);
            out.push_back(prefix + text);
        }
        return out;
    };
    const TLines fanAndThickness = {"Vacuum Fan   = Ex High", "Thickness    = 300um"};
    const TLines name = {"[ 1]: User Type      = PVC"};
    const TLines full = Join({name, mode, kAdjust, numbered(4, heaters), numbered(7, fanAndThickness)});
    // Without the print mode line the heaters start at 3 and the fan at 6; without the heaters the
    // fan moves up from 7 to 4.
    const TCase cases[] = {
        {"IWL-4763CG-F", full},
        {"IWL-7563CG-F", full},
        {"IWL-7593CG-F", full},
        {"IWL-7593CG-FV", full},
        {"IWB-731Q", full},
        {"CJ-7565",
         Join({name, numbered(1, {"Adjust Print", "PF Adjust"}), kAdjust, numbered(3, heaters),
               numbered(6, fanAndThickness)})},
        {"LQ-7512",
         Join({name, numbered(1, {"Adjust Print", "PF Adjust"}), kAdjust, numbered(3, heaters),
               numbered(6, fanAndThickness)})},
        {"IWL-4763DG-F", Join({name, mode, kAdjust, numbered(4, fanAndThickness)})},
        {"IWL-7565DG", Join({name, mode, kAdjust, numbered(4, fanAndThickness)})},  // serial "XQ7C..."
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        EXPECT_EQ(f.Block(f.CodeOf(c.model), 0), Join({{kRule, "User Type: 1", kRule}, c.body, {""}})) << c.model;
    }
    // Model code 11 has the dryer unless the serial's fourth character is "C".
    for (const TParamRecord& serial : {Text(5, "XQ7D123456", 12), Text(5, "XQC", 12), Text(5, "XQ7C123456", 11)}) {
        // A D in fourth place, a C in third place with nothing after it, and a serial of size 11
        // each leave the dryer in. It takes number 4, so the fan moves to 5.
        TSetupFixture f;
        SetUserType1(f);
        f.Set(serial);
        EXPECT_EQ(f.Body(11), Join({name, mode, kAdjust, numbered(4, {"Dryer        = Off"}), numbered(5, fanAndThickness)}))
            << std::string(serial.Data.begin(), serial.Data.end()).c_str();
    }
}

TEST(UserTypeFamily1, ItemNumberAndValuesByRecord)
{
    TSetupFixture f;
    SetUserType1(f);
    TSetupLineSink memo;
    ListUpUserTypeFamily1(f.page, 12, 1, 0, memo);
    ASSERT_FALSE(memo.Lines().empty());
    EXPECT_EQ(memo.Lines()[0], "[12]: User Type      = PVC");
    EXPECT_EQ(memo.Lines()[1], "     [ 1]: Print Mode   = High Quality(Effect = Fog)");

    // With no records the labels and their numbers still appear and just the values stay blank.
    TSetupFixture empty;
    const TLines body = empty.Body(1);
    ASSERT_EQ(body.size(), 14u);
    EXPECT_EQ(body[0], "[ 1]: User Type      = ");
    EXPECT_EQ(body[1], "     [ 1]: Print Mode   = ");
    EXPECT_EQ(body[12], "     [ 7]: Vacuum Fan   = ");

    // Line indexes count from 0, so 12 is the fan. 41C becomes 41 * 9 / 5 + 32 = 105.8, cut to
    // 105F, while 0 stays Off and is not converted to 32F. A code past its name list prints as the
    // number itself.
    const TBodyLineCase cases[] = {
        {"mode 0, no effect", {Number(31050, 0, 1)}, {31100}, 1, "     [ 1]: Print Mode   = Quality 1(Effect = )"},
        {"effect A's last", {Number(31100, 11, 1)}, {}, 1, "     [ 1]: Print Mode   = High Quality(Effect = u-Raster)"},
        {"past effect A", {Number(31100, 12, 1)}, {}, 1, "     [ 1]: Print Mode   = High Quality(Effect = 12)"},
        {"only the length", {}, {31200}, 5, "          [ 2]: Initial Change = /500mm"},
        {"micro 1234", {Number(31250, 1234, 2)}, {}, 8, "          [ 5]: Micro Change   = 12.34%"},
        {"micro 0", {Number(31250, 0, 2)}, {}, 8, "          [ 5]: Micro Change   = 0.00%"},
        {"pre-heater 0 in Fahrenheit", {Number(35001, 1, 1), Number(31300, 0, 2)}, {}, 9, "     [ 4]: PreHeater    = Off"},
        {"platen 41 in Fahrenheit", {Number(35001, 1, 1)}, {}, 10, "     [ 5]: PlatenHeater = 105F"},
        {"without the unit", {}, {35001}, 10, "     [ 5]: PlatenHeater = 41C"},
        {"fan past the list", {Number(31450, 7, 1)}, {}, 12, "     [ 7]: Vacuum Fan   = 7"},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 1, 0, 14);

    struct TEffect {
        int code;
        int effect;
        const char* name;
    };
    // The effect list depends on the model code: 12 has a name for codes 8 and 87 but prints as a
    // number for code 1, and 13 is named for 7 but not for 3.
    for (const TEffect& e : {TEffect{7, 13, "u-RasterFine"}, TEffect{8, 12, "u-RasterFineX"}, TEffect{87, 12, "u-RasterFast"},
                             TEffect{87, 14, "u-RasterFast"}, TEffect{87, 15, "u-RasterExFast"}, TEffect{87, 16, "16"},
                             TEffect{3, 13, "13"}}) {
        TSetupFixture g;
        SetUserType1(g);
        g.Set(Number(31100, e.effect, 1));
        EXPECT_EQ(g.Body(e.code)[1], std::string("     [ 1]: Print Mode   = High Quality(Effect = ") + e.name + ")")
            << e.code << " " << e.effect;
    }
}

}  // namespace UserTypeFamily1Test
