// The waveform editor in the main window against the simulated printer:
// Download fetches the chosen waveform, Save writes it, Upload puts the same
// bytes into the printer's WaveInfo.
#include "app/mainform/PrinterAndWindow.h"

#include "common/FileBytes.h"
#include "lang/MessageText.h"
#include "pages/DischargeWaveFormEditTabPage.h"
#include "wave/WaveTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace WaveEditEndToEndTest {

// A 52-state image of head 2, nozzle B and the flushing type whose states
// rise by 1.00 us and 2.00 V.
std::vector<uint8_t> PrinterWave()
{
    std::vector<uint8_t> b(32 + 32 * 52, 0);
    WriteBe16(&b[0], 1);
    WriteBe16(&b[2], 1);
    WriteBe16(&b[4], 6);
    WriteBe32(&b[8], 1);
    WriteBe16(&b[16], 52);
    b[20] = 0xC0;
    b[23] = 0x01;
    for (uint32_t k = 0; k < 52; ++k) {
        WriteBe32(&b[32 + 32 * k], k % 2);
        WriteBe32(&b[32 + 32 * k + 16], 100 * (k + 1));
        WriteBe32(&b[32 + 32 * k + 20], 200 * (k % 5));
    }
    return b;
}

struct TWaveWindow : TPrinterAndWindow {
    TWaveWindow()
    {
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(sheet);
        page = dynamic_cast<TDischargeWaveFormEditTabPage*>(form->Page("DWE"));
    }
    QPushButton* Button(const char* name) const { return sheet->findChild<QPushButton*>(name); }
    void Choose(const char* list, int index) const
    {
        auto* box = sheet->findChild<QComboBox*>(list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    QWidget* sheet = form->findChild<QWidget*>("TabSheet_DWE");
    TDischargeWaveFormEditTabPage* page = nullptr;
};

TEST(WaveEditEndToEnd, DownloadSaveAndUploadMoveTheSameBytes)
{
    TWaveWindow f;
    ASSERT_TRUE(f.page);
    f.Put("WaveInfo.010106", PrinterWave());

    f.Choose("WE_HdSel_ComboBox", 1);
    f.Choose("WE_NzlSel_ComboBox", 1);
    f.prompt.QueueAnswer(IDOK);  // the wave type's question
    f.Choose("WE_WaveTypeSel_ComboBox", 6);
    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_DLButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSure, kWaveTextDownloaded}));
    EXPECT_EQ(f.sheet->findChild<QLineEdit*>("WE_SpData_Edit")->text(), "C0000001");
    EXPECT_EQ(f.page->Grid().Cell(52, WaveRowTime), "52.00");
    EXPECT_EQ(f.page->WE_PlotCount, 52);
    EXPECT_EQ(f.form->findChild<QLabel*>("PC1_TS_DWE_DummyLabel")->property("Tag").toInt(), 1);
    EXPECT_TRUE(f.form->findChild<QWidget*>("TabPagePanel")->isEnabled());

    f.prompt.Clear();
    const std::filesystem::path saved = f.dir / "saved.wfd";
    f.prompt.QueuePath(saved.string());
    f.Button("WE_SaveButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSaved}));
    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadFileBytes(saved, file));

    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_ULButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSure, kWaveTextUploaded}));
    EXPECT_EQ(ReadBytes(f.dir / "WaveInfo"), file);
    // The saved image is the printer's own, common states as the grid fills them.
    const std::vector<uint8_t> printerWave = PrinterWave();
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 32),
              std::vector<uint8_t>(printerWave.begin(), printerWave.begin() + 32));

    // A waveform the printer does not hold: refused, the page keeps its own.
    f.prompt.Clear();
    f.Choose("WE_HdSel_ComboBox", 3);
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_DLButton")->click();
    ASSERT_FALSE(f.prompt.Boxes().empty());
    EXPECT_EQ(f.prompt.Boxes().back().text, GetMessageText(1302));
    EXPECT_EQ(f.page->Grid().Cell(52, WaveRowTime), "52.00");
}

}  // namespace WaveEditEndToEndTest
