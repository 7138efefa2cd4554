#include "models/GuiControlRecord.h"
#include "models/PrinterInfoRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace GuiControlRecordTest {

// Entry numbers whose value is not 0.
template <size_t N>
std::set<int> Offered(const std::array<uint8_t, N>& flags)
{
    std::set<int> s;
    for (size_t i = 1; i < N; ++i)
        if (flags[i])
            s.insert(static_cast<int>(i));
    return s;
}

TEST(GuiControlRecord, EveryModelOfTheModelTableHasItsRows)
{
    TGuiControlRecord rec;
    for (const auto& row : ModelDefineTable()) {
        const int n = row.modelNumber;
        TFunctionFlags f{};
        TTabFlags t{};
        TMonitorFlags m{};
        EXPECT_EQ(rec.GetFunctionFlags(row.modelNumber, f), 0) << n;
        EXPECT_EQ(rec.GetTabFlags(row.modelNumber, t), 0) << n;
        EXPECT_EQ(rec.GetMonitorFlags(row.modelNumber, m), n >= 75 && n <= 78 ? 1 : 0) << n;
        // Speed-ripple receive and setup information as text are never offered.
        EXPECT_EQ(f[4], 0) << n;
        EXPECT_EQ(f[21], 0) << n;
        EXPECT_EQ(f[FUNC_EXIT], 1) << n;
    }
}

TEST(GuiControlRecord, Model1SideMenu)
{
    TGuiControlRecord rec;
    TFunctionFlags f{};
    ASSERT_EQ(rec.GetFunctionFlags(1, f), 0);
    EXPECT_EQ(Offered(f), (std::set<int>{1, 2, 5, 6, 8, 9, 12, 13, 16, 17, 18, 19, 20, 22, 24, 25, 30}));
}

TEST(GuiControlRecord, Model79OffersNoTabsAndNoMonitors)
{
    TGuiControlRecord rec;
    TFunctionFlags f{};
    TTabFlags t{};
    TMonitorFlags m{};
    EXPECT_EQ(rec.GetFunctionFlags(79, f), 0);
    EXPECT_EQ(Offered(f), (std::set<int>{5, 6, 7, 16, 25, 30}));
    EXPECT_EQ(rec.GetTabFlags(79, t), 0);
    EXPECT_TRUE(Offered(t).empty());
    EXPECT_EQ(rec.GetMonitorFlags(79, m), 0);
    EXPECT_TRUE(Offered(m).empty());
}

TEST(GuiControlRecord, ModelsWithoutRows)
{
    TGuiControlRecord rec;
    for (uint8_t n : {uint8_t{83}, uint8_t{0}, uint8_t{200}}) {
        TFunctionFlags f;
        f.fill(7);
        TTabFlags t;
        t.fill(7);
        TMonitorFlags m;
        m.fill(7);
        EXPECT_EQ(rec.GetFunctionFlags(n, f), 1);
        EXPECT_EQ(Offered(f), std::set<int>{FUNC_EXIT});
        EXPECT_EQ(rec.GetTabFlags(n, t), 1);
        EXPECT_TRUE(Offered(t).empty());
        EXPECT_EQ(rec.GetMonitorFlags(n, m), 1);
        EXPECT_TRUE(Offered(m).empty());
    }
    TMonitorFlags m;
    m.fill(7);
    EXPECT_EQ(rec.GetMonitorFlags(76, m), 1);
    EXPECT_TRUE(Offered(m).empty());
}

TEST(GuiControlRecord, PlaceholderModels)
{
    TGuiControlRecord rec;
    TFunctionFlags f{};
    TTabFlags t{};
    TMonitorFlags m{};
    // "disconnect": only the printer-information upload and exit; every tab but
    // the speed ripple, main-board check and waveform editor.
    rec.GetFunctionFlags(kModelNumberDisconnect, f);
    EXPECT_EQ(Offered(f), (std::set<int>{25, 30}));
    rec.GetTabFlags(kModelNumberDisconnect, t);
    std::set<int> tabs;
    for (int i = 1; i <= 25; ++i)
        if (i != 23)
            tabs.insert(i);
    EXPECT_EQ(Offered(t), tabs);
    rec.GetMonitorFlags(kModelNumberUnknown, m);
    EXPECT_EQ(Offered(m), (std::set<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}));
    rec.GetTabFlags(90, t);
    EXPECT_EQ(Offered(t), (std::set<int>{1, 2, 3, 4, 5, 6, 22, 26}));
}

}  // namespace GuiControlRecordTest
