#include "app/pages/FakeParamHost.h"
#include "support/GuiTestApp.h"
#include "core/param/ParamImageFixture.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "pages/ParamRecordCompareTabPage.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <fstream>

namespace ParamRecordCompareTabPageTest {

void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes)
{
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> Marks(const TParamRecordCompareTabPage& page, int side)
{
    std::vector<std::string> marks;
    for (const TCompareRow& r : page.Rows(side))
        marks.push_back(r.Mark);
    return marks;
}

struct TCompareFixture {
    bool app = (GuiTestApp(), true);
    paramtest::TEnglishTexts texts;
    TScriptedPrompt prompt;
    TTempDir dir;
    TFakeParamHost host;
    std::unique_ptr<QWidget> sheet{new QWidget};
    TParamRecordCompareTabPage page{host, sheet.get()};
    QString Label(const char* name) { return sheet->findChild<QLabel*>(name)->text(); }
    std::string File(const char* name, const TParamRecordList& records)
    {
        WriteFile(dir / name, host.Image(records));
        return (dir / name).string();
    }
};

TEST(ParamRecordCompareTabPage, OpenBothSidesAndCompare)
{
    TCompareFixture f;
    const std::string a = f.File("a.prm", {{3, {1, 2}}, {1, {1}}, {4, {9}}});
    const std::string b = f.File("b.bin", {{2, {1}}, {3, {1, 2, 3, 4}}, {4, {8}}});
    EXPECT_EQ(f.page.Open(a, 1), 0);
    EXPECT_EQ(f.page.Open(b, 2), 0);
    EXPECT_EQ(f.page.ListView(1)->topLevelItem(0)->text(0), "0001");  // sorted by ID
    EXPECT_EQ(f.page.ListView(1)->topLevelItem(0)->text(2), "unknown");
    EXPECT_EQ(f.Label("Prm1RcdNum").toStdString(), FormatText(GetMessageText(689), {3}));
    EXPECT_EQ(f.Label("Prm1RcdSize").toStdString(), FormatText(GetMessageText(688), {512 + 6 + 5 + 5, 4096}));

    f.prompt.QueueAnswer(IDOK);
    EXPECT_TRUE(f.page.Compare());
    EXPECT_EQ(Marks(f.page, 1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Marks(f.page, 2), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(f.Label("Data_Label"), "1");
    EXPECT_EQ(f.Label("Size_Label"), "1");
    EXPECT_EQ(f.Label("Prm1_Label"), "1");
    EXPECT_EQ(f.Label("Prm2_Label"), "1");
    EXPECT_EQ(f.page.ListView(1)->topLevelItem(0)->background(0).color(), QColor(0x87, 0xCE, 0xEB));
    EXPECT_EQ(f.page.ListView(2)->topLevelItem(0)->background(0).color(), QColor(0xC8, 0xF7, 0xC5));

    // A new file on side 2 empties side 1's marks; the counts stay.
    EXPECT_EQ(f.page.Open(b, 2), 0);
    EXPECT_EQ(Marks(f.page, 1), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(f.Label("Data_Label"), "1");
}

TEST(ParamRecordCompareTabPage, ASideWithoutRecordsMarksTheOtherSide)
{
    TCompareFixture f;
    f.page.Open(f.File("a.prm", {{1, {1}}, {2, {2}}}), 1);
    f.page.Open(f.File("empty.prm", {}), 2);
    f.prompt.QueueAnswer(IDOK);
    EXPECT_TRUE(f.page.Compare());
    EXPECT_EQ(Marks(f.page, 1), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(f.Label("Prm1_Label"), "2");
}

TEST(ParamRecordCompareTabPage, RefusalsLeaveTheSideAsItWas)
{
    TCompareFixture f;
    f.prompt.QueueAnswer(IDOK);
    EXPECT_FALSE(f.page.Compare());  // nothing loaded
    EXPECT_EQ(f.prompt.Texts().back(), GetMessageText(1720));
    WriteFile(f.dir / "DATA.PRM", f.host.Image({{1, {1}}}));
    EXPECT_EQ(f.page.Open((f.dir / "DATA.PRM").string(), 1), 1);
    EXPECT_EQ(f.prompt.Texts().back(), GetMessageText(1422));
    WriteFile(f.dir / "r.rdi", {1, 2, 3});
    EXPECT_EQ(f.page.Open((f.dir / "r.rdi").string(), 1), 1);
    WriteFile(f.dir / "bad.prm", {1, 2, 3});
    EXPECT_EQ(f.page.Open((f.dir / "bad.prm").string(), 1), -1);
    EXPECT_TRUE(f.sheet->findChild<QLineEdit*>("PC_Prm1FilePathEdit")->text().isEmpty());
}

TEST(ParamRecordCompareTabPage, ModelChoiceNamesTheRowsAndLayoutToggles)
{
    TCompareFixture f;
    std::vector<uint8_t> cfg;
    for (char ch : std::string("config:S\n0x0001,,1,Fan\n"))
        cfg.push_back(uint8_t(~uint8_t(ch)));
    WriteFile(f.dir / "KX-5812.cfg", cfg);
    f.host.IniFile().CFGPass = f.dir.Path().string();
    f.page.Open(f.File("a.prm", {{1, {1}}, {2, {2}}}), 1);
    f.page.ModelComboBoxEnter(1);
    f.sheet->findChild<QComboBox*>("PC_ModelComboBox_Prm1")->setCurrentIndex(0);
    f.prompt.QueueAnswer(IDOK);
    EXPECT_TRUE(f.page.ChangeModelData(1));
    EXPECT_EQ(f.page.Rows(1)[0].Name, "Fan");
    EXPECT_EQ(f.page.Rows(1)[1].Name, "-");

    auto* splitter = f.sheet->findChild<QSplitter*>("PC_ListPanel");
    f.page.ThemeChangeButtonClick();
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    f.page.ThemeChangeButtonClick();
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
}

TEST(ParamRecordCompareTabPage, ADroppedFileOpensIntoTheSideUnderTheCursor)
{
    TCompareFixture f;
    const std::string a = f.File("a.prm", {{1, {1}}});
    f.sheet->resize(800, 600);
    f.sheet->show();
    QApplication::processEvents();
    QWidget* second = f.sheet->findChild<QWidget*>("PC_Prm2ListPanel");
    const QPoint edge = second->mapTo(f.sheet.get(), QPoint(second->width(), second->height()));
    f.page.Drop(a, QPoint(-50, -50));  // outside both sides: ignored
    EXPECT_TRUE(f.page.Rows(1).empty());
    EXPECT_TRUE(f.page.Rows(2).empty());
    f.page.Drop(a, edge);  // the far corner still belongs to the side
    EXPECT_TRUE(f.page.Rows(1).empty());
    EXPECT_EQ(f.page.Rows(2).size(), 1u);
}

}  // namespace ParamRecordCompareTabPageTest
