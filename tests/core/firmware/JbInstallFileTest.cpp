#include "core/firmware/FwImageBuilder.h"
#include "firmware/JbInstallFile.h"

#include <gtest/gtest.h>

namespace JbInstallFileTest {

std::vector<uint8_t> Seq(size_t n, uint8_t seed)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(seed + i);
    return v;
}

TEST(JbInstallFile, PanelApplication)
{
    const uint32_t model = 0x40000010;
    const auto app = Seq(50, 3);
    std::vector<uint8_t> data;

    EXPECT_EQ(CheckPanelAppFile(TFwImageBuilder::HeaderFile(model, app), model, data), 0);
    EXPECT_EQ(data, app);  // only the data after the header

    auto longer = TFwImageBuilder::HeaderFile(0x99999999, app);
    longer.push_back(0);
    EXPECT_EQ(CheckPanelAppFile(longer, model, data), 0);
    EXPECT_EQ(data, longer);  // a bare application: whole file, ID not looked at

    data = {7};
    EXPECT_EQ(CheckPanelAppFile(TFwImageBuilder::HeaderFile(0x40000011, app), model, data), 1916);
    EXPECT_EQ(data, std::vector<uint8_t>{7});

    EXPECT_EQ(CheckPanelAppFile({}, model, data), kJbNoData);
    EXPECT_EQ(CheckPanelAppFile(TFwImageBuilder::HeaderFile(model, {}), model, data), kJbNoData);
    EXPECT_EQ(CheckPanelAppFile({1, 2, 3}, model, data), 0);  // shorter than a header: bare
}

TEST(JbInstallFile, EngineControlFiles)
{
    const uint32_t sub = 0x50000020;
    const auto p1 = Seq(30, 1);
    const auto p2 = Seq(12, 100);
    std::vector<uint8_t> a;
    std::vector<uint8_t> b;
    ASSERT_EQ(SplitEngineCtlFile(TFwImageBuilder::HeaderFile(sub, p1, &p2), sub, a, b), 0);
    EXPECT_EQ(a, p1);
    EXPECT_EQ(b, p2);

    auto longer = TFwImageBuilder::HeaderFile(sub, p1, &p2);
    longer.push_back(0);
    const std::vector<uint8_t> none;
    struct Case { const char* name; std::vector<uint8_t> file; int result; };
    const std::vector<Case> cases = {
        {"one byte longer", longer, 1918},
        {"other module", TFwImageBuilder::HeaderFile(sub + 1, p1, &p2), 1919},
        {"shorter than the header", std::vector<uint8_t>(15, 0), 1918},
        {"empty second part", TFwImageBuilder::HeaderFile(sub, p1, &none), 1918},
        {"empty first part", TFwImageBuilder::HeaderFile(sub, none, &p2), 1918},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitEngineCtlFile(c.file, sub, a, b), c.result) << c.name;

    // Lengths whose 32-bit sum wraps to the file size are no match.
    auto wrap = TFwImageBuilder::HeaderFile(sub, p1, &p2);
    fwimage::WriteBe32(&wrap[8], 0xFFFFFFF0);
    fwimage::WriteBe32(&wrap[12], uint32_t(wrap.size() - 16 + 0x10));
    EXPECT_EQ(SplitEngineCtlFile(wrap, sub, a, b), 1918);
}

TEST(JbInstallFile, SubControllerImage)
{
    const uint32_t board = 0x30070000;
    std::vector<uint8_t> image;
    int r = 0;

    const auto plain = TFwImageBuilder().ModuleId(0x3AB70000).Entry(64).Build();
    EXPECT_EQ(CheckSubCtrlFile(plain, board, image, r), 0);  // differs only in bits 20 to 27
    EXPECT_EQ(image, plain);

    const auto trailer = TFwImageBuilder().ModuleId(board).Entry(64).Version("101").Build();
    EXPECT_EQ(CheckSubCtrlFile(trailer, board, image, r), 0);
    EXPECT_EQ(image, std::vector<uint8_t>(trailer.begin(), trailer.end() - 8));

    auto broken = plain;
    broken[30] ^= 1;
    EXPECT_EQ(CheckSubCtrlFile(broken, board, image, r), 1921);
    EXPECT_EQ(r, 4);

    EXPECT_EQ(CheckSubCtrlFile(TFwImageBuilder().ModuleId(0x30080000).Build(), board, image, r), 1922);
}

TEST(JbInstallFile, PrinterFileNamesByModel)
{
    const auto e = GetJbPrinterFiles("KZ-234Y");
    EXPECT_EQ(e.panelApp, "edbpanel.apk");
    EXPECT_EQ(e.engine1, "eengine1.ctl");
    EXPECT_EQ(e.engine2, "eengine2.ctl");
    EXPECT_EQ(e.subCtrl, "esubcont.scb");
    for (const char* m : {"KX-212JB_100V", "KX-212JB_200V", "KX-216JB_100V", "KX-216JB_200V"}) {
        EXPECT_TRUE(IsJbInstallModel(m));
        const auto r = GetJbPrinterFiles(m);
        EXPECT_EQ(r.panelApp, "g4cpanel.apk");
        EXPECT_EQ(r.engine1, "rengine1.ctl");
        EXPECT_EQ(r.engine2, "rengine2.ctl");
        EXPECT_EQ(r.subCtrl, "msubcont.scb");
    }
    EXPECT_FALSE(IsJbInstallModel("unknown"));
    EXPECT_EQ(FwKindBytes(kFwKindEngineCtl), (std::vector<uint8_t>{0, 0, 0, 3}));
}

}  // namespace JbInstallFileTest
