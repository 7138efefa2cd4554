// The head-rank function from the side menu, the whole way: the main window
// with its real dialogs against the simulated printer on loopback and the QR
// reader on a pseudo-terminal. The engineer chooses the digit count, sees the
// received codes, types one code, enters one field by field and scans one;
// the printer receives param.prm with the new rank records, the digit count
// and the history entries. A refused Entry leaves set 2 as received.
#include "support/SimMainWindow.h"

#include "PtyPair.h"
#include "SerialPeer.h"

#include "dialogs/CommDlg.h"
#include "dialogs/HdRnkEntryDlg.h"
#include "dialogs/HdRnkInputDlg.h"
#include "dialogs/HeadRankDigitSelDlg.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionMessages.h"
#include "headrank/HeadRankMessages.h"
#include "headrank/RankCodeCheck.h"
#include "headrank/RankHistory.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "serial/Comm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

namespace HeadRankEndToEndTest {

constexpr uint16_t kRankBase = 10;
constexpr size_t kRankRecordSize = 40;

// A valid 24-character code of type 1 that starts with the prefix: the last
// two characters are searched.
std::string ValidCode(const std::string& prefix)
{
    const std::string alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    for (char a : alphabet)
        for (char b : alphabet) {
            const std::string code = prefix + a + b;
            int type = 0;
            if (CheckRankCode(code, 1, type))
                return code;
        }
    return {};
}

// Runs act once the named dialog is the active modal window. Every wait has
// a timer of its own, so a dialog that a step opens is served while that step
// still waits for it.
void WhenShown(const QString& name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

struct TRankPrinterAndWindow : TSimMainWindow {
    TRankPrinterAndWindow() : TSimMainWindow("GV-787R")
    {
        form->ServiceMenu().PrinterInfoBackup = nullptr;
        // The QR reader's port.
        form->SerialPort()->PortNames.push_back(pty.SlavePath());
        form->SerialPort()->SelectPort(pty.SlavePath());

        // Three heads with 40-byte rank records, the short history ring.
        TModelData& model = form->IniFile()->CurrentModel;
        model.HeadRankId = std::to_string(kRankBase);
        model.HeadRankSize = std::to_string(kRankRecordSize);
        model.HeadCount = "3";
        model.HeadSlotCount = "3";
        model.HeadMask = "7";
        model.HeadKind = "1";
        model.HistoryKind = 0;
        model.HistoryCount = 3;
        model.ResetMode = 0;
        model.ModelNumber = 0;

        const uint16_t serialId = static_cast<uint16_t>(std::stoi(model.SerialRecordId));
        std::vector<uint8_t> serial = Bytes("JG5A123456");
        serial.resize(static_cast<size_t>(std::stoi(model.SerialRecordSize)), 0);
        records = {{serialId, serial}};
        for (uint16_t i = 0; i < 3; ++i)
            records.push_back({static_cast<uint16_t>(kRankBase + i), Padded(Received(i))});
        records.push_back({158, {0, 0, 0, 0x58}});
        records.push_back({10580, {1, 2, 3, 4}});
        for (uint8_t counter : {4, 5, 3}) {
            std::vector<uint8_t> ring(kRankHistoryShortSize, 0);
            ring[0] = counter;
            records.push_back({static_cast<uint16_t>(700 + counter % 3), ring});
        }
        for (uint16_t id : {11004, 11005, 12004, 12005, 13004, 13005, 14004, 14005})
            records.push_back({id, std::vector<uint8_t>(8, 7)});
        Put("OrvikModuleId", Be32(0x1000105C));
        Put("inst.iq", InstIq("1.05", ""));
        Put("Ope.mod", Bytes("BM"));
        Put("param.prm", ParamImage(records, 4096));
    }
    ~TRankPrinterAndWindow() { peer.Stop(); }

    // The valid codes the printer holds.
    static std::string Received(int head) { return ValidCode(std::to_string(head + 3) + "1A2B3C4D5E6FKLMNPQRSB"); }
    static std::vector<uint8_t> Padded(const std::string& text)
    {
        std::vector<uint8_t> data(text.begin(), text.end());
        data.resize(kRankRecordSize, 0);
        return data;
    }
    TParamRecordList Sent() const
    {
        TZUFParamData check;
        check.Image = ReadBytes(dir / "param.prm");
        EXPECT_TRUE(check.Parse(ImageTexts()));
        return check.Records;
    }
    // Starts the head-rank function as the engineer does: its side-menu entry.
    void ClickEntry()
    {
        QWidget* label = form->findChild<QWidget*>("HRankEntryLabel");
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
    }

    TPtyPair pty;
    TSerialPeer peer{pty};
    TParamRecordList records;
};

TEST(HeadRankEndToEnd, TypedFieldByFieldAndScannedCodesReachThePrinter)
{
    TRankPrinterAndWindow f;
    const std::string typed = ValidCode("01A2B3C4D5E6FKLMNPQRSB");
    const std::string fields = ValidCode("11A2B3C4D5E6FKLMNPQRSB");
    const std::string scanned = ValidCode("21A2B3C4D5E6FKLMNPQRSB");
    ASSERT_FALSE(typed.empty());
    ASSERT_FALSE(fields.empty());
    ASSERT_FALSE(scanned.empty());

    // The reader sends its line once the scan has opened the port.
    TPeerScript reader;
    reader.QrLine = Bytes(scanned + ".X1\r");
    reader.StartDelayMs = 100;

    bool digitShown = false, entryShown = false, inputShown = false, scanShown = false;
    std::vector<std::string> shownCodes;
    bool countdownDuringScan = false, abortDuringScan = true;
    WhenShown("HeadRankDigitSelDlg", [&](QWidget* w) {
        auto& dlg = static_cast<THeadRankDigitSelDlg&>(*w);
        digitShown = true;
        dlg.Digit24_RadioButton->click();
        dlg.OkButton->click();
    });
    WhenShown("HdRnkEntryDlg", [&](QWidget* w) {
        auto& dlg = static_cast<THdRnkEntryDlg&>(*w);
        entryShown = true;
        for (QLineEdit* edit : dlg.RankEdits)
            if (!edit->isHidden() && edit->isEnabled())
                shownCodes.push_back(edit->text().toStdString());

        // Row 1 typed (the filter makes it upper case).
        dlg.RankEdits[0]->setFocus();
        dlg.HeadRankEditEnter(0);
        QTest::keyClicks(dlg.RankEdits[0], QString::fromStdString(typed).toLower());

        // Row 2 field by field in the input dialog.
        WhenShown("HdRnkInputDlg", [&](QWidget* in) {
            auto& input = static_cast<THdRnkInputDlg&>(*in);
            inputShown = true;
            for (size_t j = 0; j < 3; ++j)
                QTest::keyClicks(input.FieldEdits[j], QString::fromStdString(fields.substr(8 * j, 8)));
            input.InputButton->click();
        });
        dlg.RankInputButtons[1]->click();

        // Row 3 scanned: the communication dialog counts down without abort.
        WhenShown("CommDlg", [&](QWidget* comm) {
            scanShown = true;
            countdownDuringScan = !comm->findChild<QLabel*>("Label2")->isHidden();
            abortDuringScan = !comm->findChild<QPushButton*>("Button1")->isHidden();
        });
        f.peer.Start(TPeerRole::QrReader, reader);
        QTest::mouseDClick(dlg.RankEdits[2], Qt::LeftButton);

        // Entry: the confirmation, then the history question.
        f.prompt.QueueAnswer(IDOK);
        f.prompt.QueueAnswer(IDYES);
        dlg.EntryButton->click();
        if (dlg.isVisible())
            dlg.CancelButton->click();
    });
    f.prompt.QueueAnswer(IDOK);  // the start question
    f.ClickEntry();

    EXPECT_TRUE(digitShown);
    ASSERT_TRUE(entryShown);
    EXPECT_TRUE(inputShown);
    EXPECT_TRUE(scanShown);
    EXPECT_TRUE(countdownDuringScan);
    EXPECT_FALSE(abortDuringScan);
    EXPECT_EQ(shownCodes, (std::vector<std::string>{TRankPrinterAndWindow::Received(0),
                                                    TRankPrinterAndWindow::Received(1),
                                                    TRankPrinterAndWindow::Received(2)}));
    EXPECT_EQ(f.prompt.Texts().back(), TMessageIds::Text(MSGBOX_HDRANK_ENT_FIN))
        << (f.prompt.Texts().empty() ? "" : f.prompt.Texts().back());
    // After the dialog the communication dialog has its abort button again.
    EXPECT_TRUE(f.form->CommDialog().findChild<QLabel*>("Label2")->isHidden());
    EXPECT_FALSE(f.form->CommDialog().findChild<QPushButton*>("Button1")->isHidden());

    const TParamRecordList sent = f.Sent();
    auto find = [&](uint16_t id) -> const TParamRecord* {
        for (const TParamRecord& r : sent)
            if (r.ID == id)
                return &r;
        return nullptr;
    };
    const std::string codes[] = {typed, fields, scanned};
    for (uint16_t i = 0; i < 3; ++i) {
        const TParamRecord* rank = find(static_cast<uint16_t>(kRankBase + i));
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->Data, TRankPrinterAndWindow::Padded(codes[i])) << "head " << i;
    }
    // No record 650 was received: it is appended with the chosen 24 digits.
    const TParamRecord* digits = find(650);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->Data, (std::vector<uint8_t>{0, 0, 0, 24}));
    // Three changed heads: every ring record took an entry with a received code.
    std::vector<std::string> old;
    for (uint16_t id = 700; id < 703; ++id) {
        const TParamRecord* ring = find(id);
        ASSERT_NE(ring, nullptr);
        ASSERT_EQ(ring->Data.size(), kRankHistoryShortSize);
        old.emplace_back(ring->Data.begin() + 8, ring->Data.begin() + 32);
    }
    std::sort(old.begin(), old.end());
    EXPECT_EQ(old, (std::vector<std::string>{TRankPrinterAndWindow::Received(0), TRankPrinterAndWindow::Received(1),
                                             TRankPrinterAndWindow::Received(2)}));
    // The log line names the tool's version, though its version dialog was never opened.
    std::ifstream log(std::filesystem::path(f.form->LogFolder) / "HeadRankLog" / "JG5A123456.hrlm");
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find(std::string(",") + WYK_VERSION + ","), std::string::npos) << line;
}

TEST(HeadRankEndToEnd, RefusedEntriesLeaveTheReceivedSet)
{
    TRankPrinterAndWindow f;
    const std::vector<uint8_t> received = ReadBytes(f.dir / "param.prm");
    std::vector<TParamRecordList> afterRefusal;
    std::vector<std::string> refusals;
    WhenShown("HeadRankDigitSelDlg", [&](QWidget* w) {
        auto& dlg = static_cast<THeadRankDigitSelDlg&>(*w);
        dlg.Digit24_RadioButton->click();
        dlg.OkButton->click();
    });
    WhenShown("HdRnkEntryDlg", [&](QWidget* w) {
        auto& dlg = static_cast<THdRnkEntryDlg&>(*w);
        TZUFParamData& set2 = f.form->ServiceMenu().Functions().Svc.ParamSet2;
        const TParamRecordList asReceived = set2.Records;
        const std::vector<uint8_t> asReceivedImage = set2.Image;
        const struct {
            std::string row;
            int answer;
            int box;
        } cases[] = {
            {"", IDOK, MSGBOX_HRNKENT_NOT_INPUT_EDIT},
            {"01A2B3C4D5E6", IDOK, MSGBOX_HRNKENT_UNJUST_INPUT_SIZE},
            {"01A2B3C4D5E6FKLMNPQRSBXX", IDOK, MSGBOX_HRNKENT_UNJUST_FORMAT},
            {TRankPrinterAndWindow::Received(0), IDOK, MSGBOX_HRNKENT_NOTCHANGE},
            {ValidCode("01A2B3C4D5E6FKLMNPQRSB"), IDCANCEL, MSGBOX_HRNKENT_PRINTER_ENT_CONF},
        };
        for (const auto& c : cases) {
            dlg.RankEdits[0]->setText(QString::fromStdString(c.row));
            f.prompt.Clear();
            f.prompt.QueueAnswer(c.answer);
            dlg.EntryButton->click();
            refusals.push_back(f.prompt.Texts().empty() ? "" : f.prompt.Texts().back());
            EXPECT_EQ(refusals.back(), TMessageIds::Text(c.box)) << c.row;
            EXPECT_TRUE(dlg.isVisible()) << c.row;
            EXPECT_EQ(set2.Image, asReceivedImage) << c.row;
            ASSERT_EQ(set2.Records.size(), asReceived.size()) << c.row;
            for (size_t r = 0; r < asReceived.size(); ++r) {
                EXPECT_EQ(set2.Records[r].ID, asReceived[r].ID) << c.row;
                EXPECT_EQ(set2.Records[r].Data, asReceived[r].Data) << c.row;
            }
        }
        dlg.CancelButton->click();
    });
    f.prompt.QueueAnswer(IDOK);
    f.ClickEntry();
    EXPECT_EQ(refusals.size(), 5u);
    // Nothing was sent: the printer keeps its set.
    EXPECT_EQ(ReadBytes(f.dir / "param.prm"), received);
}

}  // namespace HeadRankEndToEndTest
