/*
 * Looks up setup item codes 0 to 30 and checks the record ID, size and label each gives, and that
 * the tested codes from 31 up are refused. The label widths are fixed because the listing puts
 * values straight after them.
 */
#include "listup/setup/SetupItemTable.h"

#include <gtest/gtest.h>

namespace SetupItemTableTest {

TEST(SetupItemTable, LooksItemsUpByCode)
{
    struct TCase {
        int code;
        uint32_t id, size;
        const char* label;
    };
    const TCase cases[] = {
        {0, 30500, 1, "MediaType      = "},
        {8, 0, 0, "Origin           "},
        {27, 0, 0, ""},
        {28, 0, 0, "Print Mode   = "},
        {29, 30509, 1, "Media Cut      = "},
        {30, 30533, 2, "Preheat"},
        {26, 30534, 1, "Startup Clean. = "},
    };
    for (const TCase& c : cases) {
        // Start values that no row expects, so an output the lookup fails to write shows up as a
        // mismatch.
        uint32_t id = 99, size = 99;
        std::string label = "x";
        ASSERT_TRUE(GetSetupItem(static_cast<uint8_t>(c.code), id, size, label)) << c.code;
        EXPECT_EQ(id, c.id) << c.code;
        EXPECT_EQ(size, c.size) << c.code;
        EXPECT_EQ(label, c.label) << c.code;
    }
}

TEST(SetupItemTable, UnknownCodesLeaveTheOutputsAlone)
{
    // 31 is the first code past the table and 255 the largest that fits the byte.
    for (int code : {31, 100, 254, 255}) {
        uint32_t id = 7, size = 8;
        std::string label = "kept";
        EXPECT_FALSE(GetSetupItem(static_cast<uint8_t>(code), id, size, label)) << code;
        EXPECT_EQ(id, 7u);
        EXPECT_EQ(size, 8u);
        EXPECT_EQ(label, "kept");
    }
}

TEST(SetupItemTable, LabelsHaveTheirFixedWidths)
{
    InitSetupItemLabels();
    for (int code = 0; code <= 30; ++code) {
        uint32_t id = 0, size = 0;
        std::string label;
        ASSERT_TRUE(GetSetupItem(static_cast<uint8_t>(code), id, size, label)) << code;
        const size_t width = code == 27 ? 0 : code == 28 ? 15 : code == 30 ? 7 : 17;
        EXPECT_EQ(label.size(), width) << code;
        // Codes past the array have no entry to compare, and a null entry must match an empty
        // label.
        if (code < SETUP_LABEL_COUNT) {
            EXPECT_EQ(label, setup_label_array[code] ? setup_label_array[code] : "") << code;
        }
    }
}

}  // namespace SetupItemTableTest
