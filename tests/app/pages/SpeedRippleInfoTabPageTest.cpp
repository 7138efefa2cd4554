// The speed-ripple page in the main window against the simulated printer on
// loopback: a receive lists the printer's block with its information panel,
// a save writes the block and the listing, opening the saved block lists it
// again; a refused receive leaves the page empty with nothing to save, a
// refused file leaves the block on show as it was; each says why in one box.
#include "support/SimMainWindow.h"

#include "functions/FunctionMessages.h"
#include "lang/MessageText.h"
#include "mainform/MainForm.h"
#include "pages/ParamFileOpen.h"
#include "pages/SpeedRippleInfoTabPage.h"
#include "pages/TabPage.h"
#include "ripple/RippleListing.h"
#include "ripple/RippleMessages.h"
#include "services/ServiceMessages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>

namespace SpeedRippleInfoTabPageTest {

constexpr const char* kSerial = "XQ7A123456";
// The block checks' own messages.
constexpr int kMagicWrong = 1633;
constexpr int kSizeWrong = 1694;
constexpr int kSumWrong = 1695;

// A sound block: "SRME", the block sum, the firmware and serial texts and a
// few values; size and sum can be spoilt.
std::vector<uint8_t> RippleBlock(const std::string& serial, size_t size = TZUFRippleData::BlockSize, int sumOffset = 0)
{
    std::vector<uint8_t> b(TZUFRippleData::BlockSize, 0);
    const std::string magic = "SRME", firmware = "1.23";
    std::copy(magic.begin(), magic.end(), b.begin());
    std::copy(firmware.begin(), firmware.end(), b.begin() + 8);
    std::copy(serial.begin(), serial.end(), b.begin() + 32);
    b[116] = 24, b[117] = 0x31, b[118] = 0x49, b[119] = 0x07;  // 03/05/24 09:07
    b[128 + 32 + 3] = 5;                                       // result 0, value 1
    b[128 + 4032 + 32 + 3] = 5;                                // result 1, value 1
    uint32_t sum = static_cast<uint32_t>(sumOffset);
    for (size_t i = 0; i < b.size(); ++i)
        if (i < 4 || i >= 8)
            sum += b[i];
    b[4] = uint8_t(sum >> 24), b[5] = uint8_t(sum >> 16), b[6] = uint8_t(sum >> 8), b[7] = uint8_t(sum);
    b.resize(size, 0);
    return b;
}

std::string AsText(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

struct TRippleWindow : TSimMainWindow {
    TRippleWindow() : TSimMainWindow("KX-4712")
    {
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_RPL"));
        Page().Clock = [] {
            TSystemTime t;
            t.year = 2024, t.month = 3, t.day = 5, t.hour = 9, t.minute = 7;
            return t;
        };

        Put("OrvikModuleId", Be32(0x10001002));
        Put("inst.iq", InstIq("1.23", ""));
        Put("Ope.mod", Bytes("BM"));
        Put("param.prm", ParamImage({SerialRecord(kSerial)}));
        Put("speed.rpl", RippleBlock(kSerial));
    }
    TSpeedRippleInfoTabPage& Page() const
    {
        return *static_cast<TSpeedRippleInfoTabPage*>(form->Page("RPL"));
    }
    template <typename T = QWidget>
    T* W(const char* name) const
    {
        return form->findChild<QWidget*>("TabSheet_RPL")->findChild<T*>(name);
    }
    QPushButton* Button(const char* name) const { return W<QPushButton>(name); }
    int MemoLines() const { return W<QPlainTextEdit>("RippleMemo")->document()->blockCount(); }
    bool Empty() const
    {
        return W<QPlainTextEdit>("RippleMemo")->toPlainText().isEmpty() && Page().Lines().empty() &&
               !Button("SR_SaveButton")->isEnabled();
    }
    void Receive()
    {
        prompt.QueueAnswer(IDOK);  // the question; the other boxes take OK
        Button("SR_RecvButton")->click();
    }

    TTempDir saves;
};

TEST(SpeedRipplePage, ReceiveSaveAndOpenTheSavedBlock)
{
    TRippleWindow f;
    ASSERT_TRUE(f.Empty());
    f.Receive();
    EXPECT_EQ(f.LastBox(), TMessageIds::Text(MSGBOX_RIPPLE_RECV_FIN));
    EXPECT_EQ(f.MemoLines(), static_cast<int>(kRippleListingLines));
    EXPECT_EQ(f.W<QLabel>("SR_SerialLabel")->text(), QString("%1 (KX-4712)").arg(kSerial));
    EXPECT_TRUE(f.W("SR_FilePathPanel")->isHidden());
    EXPECT_EQ(f.W<QLabel>("SR_FilePathLabel")->text(), "-");
    EXPECT_TRUE(f.Button("SR_SaveButton")->isEnabled());
    EXPECT_EQ(f.form->findChild<QLabel*>("PC1_TS_RPL_DummyLabel")->property("Tag").toInt(), 1);
    // The window is usable again, the receive button included.
    EXPECT_TRUE(f.form->findChild<QWidget*>("TabPagePanel")->isEnabled());
    EXPECT_TRUE(f.Button("SR_RecvButton")->isEnabled());

    // Save proposes the serial number and the time, then writes both files.
    const std::filesystem::path chosen = f.saves.Path() / "run1.rpl";
    f.prompt.Clear();
    f.prompt.QueuePath(chosen.string());
    f.Button("SR_SaveButton")->click();
    ASSERT_EQ(f.prompt.Dialogs().size(), 1u);
    EXPECT_EQ(f.prompt.Dialogs()[0].fileName, std::string("RPL_") + kSerial + "_20240305-0907");
    EXPECT_EQ(f.prompt.Texts().front(), TMessageIds::Text(MSGBOX_RIPPLE_SAVE_ATT));
    EXPECT_EQ(f.LastBox(), TMessageIds::Text(MSGBOX_RIPPLE_SAVE_FIN));
    EXPECT_EQ(ReadBytes(f.saves.Path() / "run1.rpl.rpl"), ReadBytes(f.dir / "speed.rpl"));
    TZUFRippleData parsed;
    parsed.RawBlock = ReadBytes(f.dir / "speed.rpl");
    ASSERT_TRUE(parsed.Parse());
    // The listing speaks the program's language.
    const std::vector<std::string> lines =
        RippleListingLines(MessageColumn == 1 ? "Japanese" : "English", parsed.BlockData);
    EXPECT_EQ(AsText(ReadBytes(f.saves.Path() / "run1.rpl.csv")), RippleCsvText(lines));
    EXPECT_EQ(f.form->IniFile()->SrpSaveDirPath, f.saves.Path().string());

    // The saved block opens through the page's open dialog and lists again.
    f.Page().Clear(true);
    ASSERT_TRUE(f.Empty());
    f.prompt.Clear();
    const std::string saved = (f.saves.Path() / "run1.rpl.rpl").string();
    f.prompt.QueuePath(saved);
    f.Button("SR_OpenButton")->click();
    EXPECT_EQ(f.LastBox(), TMessageIds::Text(MSGBOX_LIST_UP_FIN));
    EXPECT_EQ(f.Page().Lines(), lines);
    EXPECT_FALSE(f.W("SR_FilePathPanel")->isHidden());
    EXPECT_EQ(f.W<QLabel>("SR_FilePathLabel")->text().toStdString(), saved);
    EXPECT_TRUE(f.Button("SR_SaveButton")->isEnabled());
    EXPECT_EQ(f.form->IniFile()->RPPass, f.saves.Path().string());

    // Cancel at the question keeps what the page shows.
    f.prompt.QueueAnswer(IDCANCEL);
    f.Button("SR_RecvButton")->click();
    EXPECT_EQ(f.Page().Lines(), lines);
}

TEST(SpeedRipplePage, RefusedReceivesLeaveThePageEmpty)
{
    TRippleWindow f;
    const struct {
        const char* name;
        std::vector<uint8_t> block;
        std::function<void(TSimScript&)> script;
        int box;
    } cases[] = {
        {"short block", RippleBlock(kSerial, 8191), nullptr, kSizeWrong},
        {"long block", RippleBlock(kSerial, 8193), nullptr, kSizeWrong},
        {"bad sum", RippleBlock(kSerial, TZUFRippleData::BlockSize, 1), nullptr, kSumWrong},
        {"refused", RippleBlock(kSerial), [](TSimScript& s) { s.refuse["speed.rpl"] = kSimFileNotFound; },
         MSGBOX_RIPPLE_RCVDATA_NONE},
        {"busy", RippleBlock(kSerial), [](TSimScript& s) { s.busy["speed.rpl"] = 20; }, MSGBOX_PACK_COMM_ERR},
    };
    for (const auto& c : cases) {
        // Each refusal follows a good receive: the page is emptied.
        f.ResetScript();
        f.Put("speed.rpl", RippleBlock(kSerial));
        f.Receive();
        ASSERT_FALSE(f.Empty()) << c.name;

        f.Put("speed.rpl", c.block);
        if (c.script) {
            TSimScript s = f.sim.Script();
            c.script(s);
            f.sim.SetScript(s);
        }
        f.prompt.Clear();
        f.Receive();
        EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{TMessageIds::Text(MSGBOX_SEQ_START_CONF),
                                                               TMessageIds::Text(c.box)}))
            << c.name;
        EXPECT_TRUE(f.Empty()) << c.name;
        EXPECT_EQ(f.form->findChild<QLabel*>("PC1_TS_RPL_DummyLabel")->property("Tag").toInt(), 0) << c.name;
        EXPECT_TRUE(f.form->findChild<QWidget*>("TabPagePanel")->isEnabled()) << c.name;
    }
}

TEST(SpeedRipplePage, RefusedFilesKeepTheReceivedBlock)
{
    TRippleWindow f;
    const std::filesystem::path folder = f.saves.Path();
    std::vector<uint8_t> notRipple = RippleBlock(kSerial);
    notRipple[0] = 'X';
    WriteBytes(folder / "upper.RPL", RippleBlock(kSerial));
    WriteBytes(folder / "other.rpl", RippleBlock("ZZ9A000001"));
    WriteBytes(folder / "bad.rpl", RippleBlock(kSerial, 100));
    WriteBytes(folder / "notes.rpl", notRipple);
    const struct {
        std::string file;
        std::string box;
    } cases[] = {
        {"upper.RPL", TMessageIds::Text(MSGBOX_NOT_SUPPORT_FILE)},
        {"other.rpl", TMessageIds::Text(MSGBOX_ERLG_FILEOPEN_FILEMDL_DIF)},
        {"bad.rpl", TMessageIds::Text(kSizeWrong)},
        {"notes.rpl", TMessageIds::Text(kMagicWrong)},
        {"gone.rpl", "[GE] File read error: " + (folder / "gone.rpl").string()},
    };
    f.Receive();
    ASSERT_EQ(f.LastBox(), TMessageIds::Text(MSGBOX_RIPPLE_RECV_FIN));
    const std::vector<std::string> received = f.Page().Lines();
    const std::vector<uint8_t> block = f.Page().RippleData().RawBlock;
    const QString serial = f.W<QLabel>("SR_SerialLabel")->text();
    for (const auto& c : cases) {
        f.prompt.Clear();
        f.Page().Open((folder / c.file).string());
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{c.box}) << c.file;
        EXPECT_EQ(f.Page().Lines(), received) << c.file;
        EXPECT_EQ(f.MemoLines(), static_cast<int>(kRippleListingLines)) << c.file;
        EXPECT_EQ(f.Page().RippleData().RawBlock, block) << c.file << ": the save still writes what is shown";
        EXPECT_EQ(f.Page().SerialNumber(), kSerial) << c.file;
        EXPECT_EQ(f.W<QLabel>("SR_SerialLabel")->text(), serial) << c.file;
        EXPECT_TRUE(f.Button("SR_SaveButton")->isEnabled()) << c.file;
        EXPECT_TRUE(f.W("SR_FilePathPanel")->isHidden()) << c.file << ": still the receive layout";
        EXPECT_EQ(f.form->findChild<QLabel*>("PC1_TS_RPL_DummyLabel")->property("Tag").toInt(), 1) << c.file;
        EXPECT_EQ(f.form->IniFile()->RPPass, folder.string()) << c.file;
    }

    // With no real model selected a block of any model lists.
    f.form->SelectModel("unknown");
    f.prompt.Clear();
    f.Page().Open((folder / "other.rpl").string());
    EXPECT_EQ(f.LastBox(), TMessageIds::Text(MSGBOX_LIST_UP_FIN));
    EXPECT_EQ(f.Page().SerialNumber(), "ZZ9A000001");
    EXPECT_FALSE(f.W("SR_FilePathPanel")->isHidden());
    EXPECT_TRUE(f.Button("SR_SaveButton")->isEnabled());
}

TEST(SpeedRipplePage, SaveThatCannotWriteSaysSoAndStops)
{
    TRippleWindow f;
    f.Receive();
    ASSERT_FALSE(f.Empty());
    // The folder of the chosen name does not exist.
    const std::filesystem::path chosen = f.saves.Path() / "missing" / "run1";
    f.prompt.Clear();
    f.prompt.QueuePath(chosen.string());
    f.Button("SR_SaveButton")->click();
    EXPECT_EQ(f.LastBox(), "[GE] File write error: " + chosen.string() + ".rpl");
    EXPECT_FALSE(std::filesystem::exists(chosen.string() + ".csv"));
    EXPECT_TRUE(f.form->IniFile()->SrpSaveDirPath.empty());
}

}  // namespace SpeedRippleInfoTabPageTest
