#include "listup/ValueFormat.h"
#include "mainform/FirmwareVersionText.h"

#include <gtest/gtest.h>

namespace InfoPanelTextsTest {

TEST(FirmwareVersionText, LabelsTheSecondVersionBySeries)
{
    struct TCase {
        unsigned Series;
        const char* Main;
        const char* Sub;
        const char* Text;
    };
    const TCase cases[] = {
        {4, "1.00", "2.00", "1.00(Main) / 2.00(MLC)"},
        {5, "1.00", "2.00", "1.00(Main) / 2.00(LCF)"},
        {12, "1.00", "2.00", "1.00(Main) / 2.00(Blower)"},
        {20, "1.00", "2.00", "1.00(PROM) / 2.00(NVRAM)"},
        {22, "1.00", "2.00", "1.00(PROM) / 2.00(NVRAM)"},
        {23, "1.00", "2.00", "1.00(Main)"},
        {7, "1.00", "2.00", "1.00(Main)"},
        {14, "1.00", "2.00", "unsupported"},
        {30, "1.00", "2.00", "1.00(Main) / 2.00(H-Cnt)"},
        {0, "", "", "unknown(Main) / unknown(H-Cnt)"},
        {4, "1.00", "unsupported", "1.00(Main)"},
        {14, "1.00", "unsupported", "1.00(Main)"},
        {6, "%s%d", "2.00", "%s%d(Main) / 2.00(H-Cnt)"},  // versions are values, never formats
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GetFirmwareVersionText(c.Series, c.Main, c.Sub), c.Text) << c.Series << " " << c.Main;
}

TEST(OperatingTimeText, MinuteCountersAsTruncatedTenthsOfAnHour)
{
    EXPECT_EQ(GetOperatingTimeText("0000003C0000005A00000000"), "P:1.0 h / D:1.5 h / M:0.0 h");
    EXPECT_EQ(GetOperatingTimeText("0000003B0000003B0000003B"), "P:0.9 h / D:0.9 h / M:0.9 h");
    EXPECT_EQ(GetOperatingTimeText(""), "unsupported");
}

}  // namespace InfoPanelTextsTest
