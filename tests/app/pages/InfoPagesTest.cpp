// The monitoring- and panel-information pages offscreen against the tests'
// printer: receives that fill the page, the record and the picture, the stops
// that leave it empty or as it was, the panel pictures of both generations
// from fixture frames, and stored files opened on the pages.
#include "support/GuiTestApp.h"

#include "common/BigEndian.h"
#include "common/Panel.h"
#include "monitor/SysRptDecoder.h"
#include "app/pages/FakeInfoHost.h"
#include "pages/MonitoringInfoTabPage.h"
#include "pages/PanelInfoTabPage.h"
#include "panel/PanelPicture.h"
#include "settings/ZufIniFile.h"
#include "support/InfoFileFixture.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "SysRptBuilder.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"
#include "ui/UserPrompt.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace InfoPagesTest {

template <typename Page>
struct TPageFixture {
    TPageFixture() : ids({{1990, "short %d"}})
    {
        GuiTestApp();
        sheet = std::make_unique<QWidget>();
        page = new Page(host, sheet.get());
        page->Clear(true);
    }
    template <typename T = QWidget>
    T* W(const QString& name) const
    {
        return sheet->findChild<T*>(name);
    }
    QString Text(const char* name) const { return W<QLabel>(name)->text(); }
    void Receive(int answer = IDOK)
    {
        prompt.Clear();
        host.Log.clear();
        prompt.QueueAnswer(answer);
        RunPageReceive(host, *page);
    }

    TMessageIds ids;
    TScriptedPrompt prompt;
    TFakeInfoHost host;
    std::unique_ptr<QWidget> sheet;
    Page* page = nullptr;
};

bool MenuEnabled(const TPageFixture<TMonitoringInfoTabPage>& f)
{
    for (const char* name : {"InkSysBitBtn", "SmtChipBitBtn", "HeaterSysBitBtn", "SensorBitBtn", "InkSysLabel",
                             "SmtChipLabel", "HeaterSysLabel", "SensorLabel"})
        if (!f.W(name)->isEnabled())
            return false;
    return true;
}

std::vector<uint8_t> Report(uint8_t fill)
{
    std::vector<uint8_t> r = TSysRptBuilder(fill).Bytes();
    r[0] = 0x12;
    return r;
}

sysrpt_binary_data Decoded(const std::vector<uint8_t>& report)
{
    sysrpt_binary_data record{};
    DecodeSysRpt(record, report);
    return record;
}

bool SameRecord(const sysrpt_binary_data& a, const sysrpt_binary_data& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QColor Background(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

void Put32(std::vector<uint8_t>& f, size_t offset, uint32_t v)
{
    const std::vector<uint8_t> b = Be32Bytes(v);
    std::copy(b.begin(), b.end(), f.begin() + static_cast<std::ptrdiff_t>(offset));
}

// "HELLO & A" on the first line, the cursor under cell 3, LED 2 lit, the
// error lamp dark and the power lamp in its second blinking state.
std::vector<uint8_t> Gen1Frame()
{
    std::vector<uint8_t> f(kGen1FrameBytes, 0);
    const std::string text = "HELLO & A";
    std::copy(text.begin(), text.end(), f.begin() + 16);
    f[16 + 10] = 0xB1;
    f[16 + 11] = 0x0A;
    Put32(f, 100, 1);
    Put32(f, 108, 2);
    for (size_t i = 112; i < 118; ++i)
        f[i] = 1;
    f[113] = 2;
    f[120] = 1;
    f[122] = 3;
    return f;
}

// Two lines, the cursor on line 2 column 0, the Stop and Enter lights on and
// the status bar red, green and yellow.
std::vector<uint8_t> Gen2Frame()
{
    std::vector<uint8_t> f(kGen2FrameBytes, 0);
    const std::string top = "TOP", bottom = "BOTTOM";
    std::copy(top.begin(), top.end(), f.begin() + 16);
    std::copy(bottom.begin(), bottom.end(), f.begin() + 36);
    Put32(f, 160, 1);
    Put32(f, 164, 1);
    Put32(f, 168, 0);
    for (size_t i = 176; i < 184; ++i)
        f[i] = 1;
    f[181] = 0;  // Stop
    f[183] = 2;  // Enter
    const uint8_t status[] = {0, 1, 1, 2, 0, 0};
    std::copy(std::begin(status), std::end(status), f.begin() + 185);
    return f;
}

using MonitoringPage = TPageFixture<TMonitoringInfoTabPage>;
using PanelPage = TPageFixture<TPanelInfoTabPage>;

TEST(MonitoringInfoPage, ReceiveFillsRecordPanelAndMenu)
{
    MonitoringPage f;
    const std::vector<uint8_t> report = Report(0x01);
    std::vector<uint8_t> longer = report;
    longer.resize(SYSRPT_SIZE + 100, 0xEE);  // bytes past the report are not read
    f.host.printer.Serve("Sys.rpt", longer);
    f.Receive();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{"#1201", "#1508"}));
    EXPECT_EQ(f.prompt.Boxes().back().caption, "#129");
    EXPECT_EQ(f.host.printer.modeChecks, std::vector<std::string>{"PR"});
    EXPECT_TRUE(SameRecord(f.host.record, Decoded(report)));
    EXPECT_EQ(f.host.MonitorModelName, "KX-5812");
    EXPECT_TRUE(MenuEnabled(f));
    EXPECT_TRUE(f.host.Marks["MON"]);
    EXPECT_EQ(f.Text("MN_SerialLabel"), "QU2A000123 (KX-5812)");
    EXPECT_EQ(f.Text("MN_ActTagLabel"), "unsupported");
    EXPECT_EQ(f.Text("MN_FilePathLabel"), "-");
    EXPECT_FALSE(f.W("MN_FilePathPanel")->isVisibleTo(f.sheet.get()));
    EXPECT_EQ(f.W("MN_MenuTtlLabel")->palette().color(QPalette::WindowText), f.host.ModelColour());
    // The window stayed busy from the start to the end of the receive.
    EXPECT_EQ(f.host.Log.front(), "ui off");
    EXPECT_EQ(f.host.Log.back(), "ui on");
    EXPECT_EQ(f.host.printer.processDepth, 0);

    // Clear empties the page but keeps the record.
    f.page->Clear(true);
    EXPECT_FALSE(MenuEnabled(f));
    EXPECT_FALSE(f.host.Marks["MON"]);
    EXPECT_EQ(f.Text("MN_SerialLabel"), "");
    EXPECT_TRUE(SameRecord(f.host.record, Decoded(report)));
}

TEST(MonitoringInfoPage, FailuresLeaveThePageEmptyAndTheRecordWhereItWas)
{
    const std::vector<uint8_t> first = Report(0x01), second = Report(0x02);
    struct TCase {
        const char* Name;
        std::function<void(TFakePrinterAccess&)> SetUp;
        std::vector<std::string> Boxes;
        bool RecordReplaced;
    };
    const TCase cases[] = {
        {"short report", [](TFakePrinterAccess& p) { p.Serve("Sys.rpt", std::vector<uint8_t>(SYSRPT_SIZE - 1, 2)); },
         {"#1201", "short 16383"}, false},
        {"empty report", [](TFakePrinterAccess& p) { p.Serve("Sys.rpt", {}); }, {"#1201", "short 0"}, false},
        {"report refused", [](TFakePrinterAccess& p) { p.Answer("Sys.rpt", TR_REFUSED); }, {"#1201", "#1302"}, false},
        {"report busy", [](TFakePrinterAccess& p) { p.Answer("Sys.rpt", TR_BUSY); }, {"#1201", "#1301"}, false},
        {"param.prm failed", [](TFakePrinterAccess& p) { p.Answer("param.prm", TR_FAILED); }, {"#1201", "#1301"}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        MonitoringPage f;
        f.host.printer.Serve("Sys.rpt", first);
        f.Receive();
        ASSERT_TRUE(MenuEnabled(f));
        f.host.printer.Serve("Sys.rpt", second);
        c.SetUp(f.host.printer);
        f.Receive();
        EXPECT_EQ(f.prompt.Texts(), c.Boxes);
        EXPECT_TRUE(SameRecord(f.host.record, Decoded(c.RecordReplaced ? second : first)));
        EXPECT_FALSE(MenuEnabled(f));
        EXPECT_EQ(f.Text("MN_SerialLabel"), "");
        EXPECT_FALSE(f.host.Marks["MON"]);
        EXPECT_EQ(f.host.printer.processDepth, 0);
    }
}

TEST(MonitoringInfoPage, CancelAndFailedChecksLeaveThePageAsItWas)
{
    for (int failing : {0, 1, 2, 3}) {
        SCOPED_TRACE(failing);
        MonitoringPage f;
        f.host.printer.Serve("Sys.rpt", Report(0x01));
        f.Receive();
        f.host.printer.Serve("Sys.rpt", Report(0x02));
        if (failing == 1)
            f.host.printer.modeResult = 1;
        if (failing == 2)
            f.host.printer.modelResult = 1;
        if (failing == 3)
            f.host.printer.serialResult = 1;
        f.Receive(failing == 0 ? IDCANCEL : IDOK);
        EXPECT_TRUE(MenuEnabled(f));
        EXPECT_EQ(f.Text("MN_SerialLabel"), "QU2A000123 (KX-5812)");
        EXPECT_TRUE(SameRecord(f.host.record, Decoded(Report(0x01))));
        EXPECT_TRUE(f.host.printer.CountCalls("Sys.rpt") == 1);
    }
}

TEST(MonitoringInfoPage, MonitorsFindTheirModelByTheRule)
{
    struct TCase {
        const char* Selected;
        uint32_t Module;
        const char* Expected;
    };
    const TCase cases[] = {
        {"unknown", 0x10001001, "KX-5812"},
        {"unknown", 0x7FFFFFFF, "unknown"},
        {"KX-5812", 0x7FFFFFFF, "KX-5812"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Selected);
        MonitoringPage f;
        f.host.SelectModel(c.Selected);
        f.host.printer.printerModuleId = c.Module;
        f.host.printer.Serve("Sys.rpt", Report(0x01));
        f.host.printer.Serve("param.prm", f.host.Image());
        f.Receive();
        EXPECT_EQ(f.host.MonitorModelName, c.Expected);
    }
}

TEST(PanelInfoPage, ReceiveShowsTheSheetOfTheFramesGeneration)
{
    PanelPage f;
    f.host.printer.Serve("PnlDt", Gen1Frame());
    f.Receive();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{"#1201", "#1497"}));
    EXPECT_EQ(f.prompt.Boxes().back().caption, "#128");
    EXPECT_TRUE(f.host.printer.modeChecks.empty());
    auto* pictures = f.W<QTabWidget>("PN_PageControl");
    EXPECT_FALSE(pictures->isHidden());
    EXPECT_EQ(pictures->currentWidget()->objectName(), "PN_GN1_TabSheet");
    EXPECT_EQ(f.Text("Lcd_Label1"), "H");
    EXPECT_EQ(f.Text("PN_SerialLabel"), "QU2A000123 (KX-5812)");
    EXPECT_TRUE(f.host.Marks["PNR"]);

    f.host.printer.Serve("PnlDt", Gen2Frame());
    f.Receive();
    EXPECT_EQ(pictures->currentWidget()->objectName(), "PN_GN2_TabSheet");
    EXPECT_EQ(f.Text("G2_Lcd_Label21"), "B");
    // The first sheet was reset by the receive's clear.
    EXPECT_EQ(f.Text("Lcd_Label1"), " ");
    EXPECT_EQ(Background(f.W("Lcd_Label1")), RgbColour(kGen1ResetColour));
}

TEST(PanelInfoPage, FramesOfAnotherLengthAndFailuresLeaveThePageEmpty)
{
    struct TCase {
        const char* Name;
        std::function<void(TFakePrinterAccess&)> SetUp;
        std::vector<std::string> Boxes;
        size_t ParamReads;
    };
    std::vector<TCase> cases;
    for (size_t n : {127, 129, 207, 209, 0})
        cases.push_back({"size", [n](TFakePrinterAccess& p) { p.Serve("PnlDt", std::vector<uint8_t>(n, 0x20)); },
                         {"#1201", "#1496"}, 0});
    cases.push_back({"refused", [](TFakePrinterAccess& p) { p.Answer("PnlDt", TR_REFUSED); }, {"#1201", "#1302"}, 0});
    cases.push_back({"busy", [](TFakePrinterAccess& p) { p.Answer("PnlDt", TR_BUSY); }, {"#1201", "#1301"}, 0});
    cases.push_back(
        {"param refused", [](TFakePrinterAccess& p) { p.Answer("param.prm", TR_REFUSED); }, {"#1201", "#1302"}, 1});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PanelPage f;
        f.host.printer.Serve("PnlDt", Gen1Frame());
        f.Receive();
        const size_t before = f.host.printer.CountCalls("param.prm");
        c.SetUp(f.host.printer);
        f.Receive();
        EXPECT_EQ(f.prompt.Texts(), c.Boxes);
        EXPECT_EQ(f.host.printer.CountCalls("param.prm") - before, c.ParamReads);
        EXPECT_TRUE(f.W("PN_PageControl")->isHidden());
        EXPECT_EQ(f.Text("PN_SerialLabel"), "");
        EXPECT_FALSE(f.host.Marks["PNR"]);
        EXPECT_EQ(f.host.printer.processDepth, 0);
    }

    // Cancel at the question leaves an earlier receive shown.
    PanelPage f;
    f.host.printer.Serve("PnlDt", Gen1Frame());
    f.Receive();
    f.Receive(IDCANCEL);
    EXPECT_FALSE(f.W("PN_PageControl")->isHidden());
    EXPECT_EQ(f.Text("Lcd_Label1"), "H");
    EXPECT_EQ(f.host.printer.CountCalls("PnlDt"), 1u);
}

TEST(PanelInfoPage, FirstGenerationPicture)
{
    PanelPage f;
    f.page->DrawGen1Panel(Gen1Frame());
    const char* texts[] = {"H", "E", "L", "L", "O", " ", "&", " ", "A", "", "\xEF\xBD\xB1", " "};
    for (size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(f.page->LcdLabels[i]->text().toStdString(), texts[i]) << i;
        EXPECT_EQ(Background(f.page->LcdLabels[i]), RgbColour(kCursorOffColour)) << i;
    }
    for (size_t i = 0; i < kGen1CellCount; ++i)
        EXPECT_EQ(f.page->LcdCursors[i]->Colour(), RgbColour(i == 2 ? kCursorOnColour : kCursorOffColour)) << i;
    for (size_t i = 0; i < kGen1LedCount; ++i)
        EXPECT_EQ(f.page->LedShapes[i]->Colour(), RgbColour(i == 1 ? kLedGreen : kLedOff)) << i;
    EXPECT_EQ(f.page->LedShapeErr->Colour(), RgbColour(kLedOff));
    EXPECT_EQ(f.page->LedShapePow->Colour(), RgbColour(kLedBlue));

    // A second frame repaints what its bytes name; lamps with a state outside
    // the codes keep the first frame's colour.
    std::vector<uint8_t> next = Gen1Frame();
    Put32(next, 100, 0);
    next[113] = 3;
    next[112] = 0;
    next[120] = 3;
    f.page->DrawGen1Panel(next);
    for (size_t i = 0; i < kGen1CellCount; ++i)
        EXPECT_EQ(f.page->LcdCursors[i]->Colour(), RgbColour(kCursorOffColour)) << i;
    EXPECT_EQ(f.page->LedShapes[0]->Colour(), RgbColour(kLedGreen));
    EXPECT_EQ(f.page->LedShapes[1]->Colour(), RgbColour(kLedGreen));
    EXPECT_EQ(f.page->LedShapeErr->Colour(), RgbColour(kLedOff));

    // A frame of another length paints nothing.
    f.page->DrawGen1Panel(std::vector<uint8_t>(kGen1FrameBytes - 1, 0x41));
    f.page->DrawGen1Panel(std::vector<uint8_t>(4096, 0x41));
    EXPECT_EQ(f.page->LcdLabels[0]->text(), "H");
}

TEST(PanelInfoPage, SecondGenerationPicture)
{
    PanelPage f;
    f.page->DrawGen2Panel(Gen2Frame());
    EXPECT_EQ(f.page->G2LcdLabels[0]->text(), "T");
    EXPECT_EQ(f.page->G2LcdLabels[20]->text(), "B");
    EXPECT_EQ(f.page->G2LcdLabels[25]->text(), "M");
    EXPECT_EQ(Background(f.page->G2LcdLabels[39]), RgbColour(kGen2LcdColour));
    for (size_t i = 0; i < kGen2CellCount; ++i)
        EXPECT_EQ(f.page->G2LcdCursors[i]->Colour(), RgbColour(i == 20 ? kGen2CursorOnColour : kGen2LcdColour)) << i;
    for (size_t k = 0; k < kGen2KeyLightCount; ++k)
        EXPECT_EQ(!f.page->G2KeyLights[k]->isHidden(), k == KEY_STOP || k == KEY_ENTER) << k;
    EXPECT_EQ(f.W("G2PN_Stop_LightImage"), f.page->G2KeyLights[KEY_STOP]);
    EXPECT_EQ(f.page->G2StatusLeds[0]->Colour(), RgbColour(kStatusRedColour));
    EXPECT_EQ(f.page->G2StatusLeds[1]->Colour(), RgbColour(kStatusGreenColour));
    EXPECT_EQ(f.page->G2StatusLeds[2]->Colour(), RgbColour(kStatusBothColour));
    EXPECT_EQ(f.W("G2_Sts_R_Led_Panel"), f.page->G2StatusLeds[2]);

    // The page's clear takes the picture back: blank black cells, lights hidden.
    f.page->Clear(true);
    EXPECT_EQ(f.page->G2LcdLabels[0]->text(), " ");
    EXPECT_EQ(Background(f.page->G2LcdLabels[0]), RgbColour(kGen2ResetColour));
    for (QWidget* light : f.page->G2KeyLights)
        EXPECT_TRUE(light->isHidden());
    for (TPanel* led : f.page->G2StatusLeds)
        EXPECT_EQ(led->Colour(), QColor(Qt::black));
}

TEST(PanelInfoPage, ControlListsHoldTheNumberedControls)
{
    PanelPage f;
    ASSERT_EQ(f.page->LcdLabels.size(), 20u);
    ASSERT_EQ(f.page->G2LcdCursors.size(), 40u);
    ASSERT_EQ(f.page->LedShapes.size(), 6u);
    EXPECT_EQ(f.page->LcdLabels[19], f.W("Lcd_Label20"));
    EXPECT_EQ(f.page->G2LcdCursors[39], f.W("G2_Lcd_Cursor40"));
    EXPECT_EQ(f.page->LedShapes[5], f.W("Led_Shape6"));
    for (const char* name : {"PanelImage", "G2PN_BaseImage", "PN_GN1_ScrollBox", "PN_GN2_ScrollBox", "Led_Shape_Err",
                             "Led_Shape_Pow", "G2PN_Power_LightImage", "G2_Sts_L_Led_Panel"})
        EXPECT_NE(f.W(name), nullptr) << name;
}

TEST(MonitoringInfoPage, OpenedFileFillsPanelRecordAndMenu)
{
    MonitoringPage f;
    TTempDir dir;
    const std::string path = (dir / "a.msr").string();
    WriteBytes(path, infofile::Msr("QU2A000123"));
    EXPECT_TRUE(f.page->Offers(TPageOperation::Open));
    f.page->Open(path);
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1263"});
    EXPECT_EQ(f.prompt.Boxes().back().caption, "#129");
    EXPECT_TRUE(SameRecord(f.host.record, Decoded(infofile::StatusReport())));
    EXPECT_EQ(f.host.MonitorModelName, "KX-5812");
    EXPECT_EQ(f.host.PrinterSerial, "QU2A000123");
    EXPECT_EQ(f.host.IniFile().MNFilePath, dir.Path().string());
    EXPECT_TRUE(MenuEnabled(f));
    EXPECT_TRUE(f.host.Marks["MON"]);
    EXPECT_EQ(f.Text("MN_SerialLabel"), "QU2A000123 (KX-5812)");
    EXPECT_EQ(f.Text("MN_AppVerLabel"), "1.23 (WYK)");
    EXPECT_EQ(f.Text("MN_FilePathLabel").toStdString(), path);
    EXPECT_TRUE(f.W("MN_FilePathPanel")->isVisibleTo(f.sheet.get()));

    // A refused file: one box, the page empty, the record kept.
    const std::string bad = (dir / "b.mnt").string();
    WriteBytes(bad, {1, 2, 3});
    f.prompt.Clear();
    f.page->Open(bad);
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1510"});
    EXPECT_FALSE(MenuEnabled(f));
    EXPECT_FALSE(f.host.Marks["MON"]);
    EXPECT_EQ(f.Text("MN_SerialLabel"), "");
    EXPECT_TRUE(SameRecord(f.host.record, Decoded(infofile::StatusReport())));
}

TEST(PanelInfoPage, OpenedFileShowsTheSheetOfItsGeneration)
{
    PanelPage f;
    TTempDir dir;
    const std::pair<std::vector<uint8_t>, const char*> frames[] = {{Gen1Frame(), "PN_GN1_TabSheet"},
                                                                   {Gen2Frame(), "PN_GN2_TabSheet"}};
    auto* pictures = f.W<QTabWidget>("PN_PageControl");
    for (const auto& [frame, sheet] : frames) {
        const std::string path = (dir / "a.pnl").string();
        WriteBytes(path, infofile::HeaderFile("QU2A000123", infofile::Stored("PnDt", frame)));
        f.prompt.Clear();
        f.page->Open(path);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1263"});
        EXPECT_EQ(f.prompt.Boxes().back().caption, "#128");
        EXPECT_FALSE(pictures->isHidden()) << sheet;
        EXPECT_EQ(pictures->currentWidget()->objectName().toStdString(), sheet);
        EXPECT_EQ(f.Text("PN_SerialLabel"), "QU2A000123 (KX-5812)");
        EXPECT_EQ(f.Text("PN_OpeTimeLabel"), "unsupported");
        EXPECT_TRUE(f.host.Marks["PNR"]);
    }
    EXPECT_EQ(f.Text("G2_Lcd_Label21"), "B");

    // A file of another model: one box, the picture hidden.
    const std::string other = (dir / "sub" / "o.pnl").string();
    std::filesystem::create_directories(dir / "sub");
    WriteBytes(other, infofile::Pnl("XQ7C123456", kGen1FrameBytes));
    f.prompt.Clear();
    f.page->Open(other);
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1500"});
    EXPECT_TRUE(pictures->isHidden());
    EXPECT_FALSE(f.host.Marks["PNR"]);
    EXPECT_EQ(f.Text("PN_SerialLabel"), "");
    EXPECT_EQ(f.host.IniFile().PNFilePath, (dir / "sub").string());
}

}  // namespace InfoPagesTest
