/*
 * Drives the adjust parameter page through real widgets, with prompts answered by a script and the
 * parameter host replaced by a fake. Each test writes an image built by the fake host to a
 * temporary file, opens it on the page, then checks the message shown and the widgets found by
 * object name. The list text comes from a stub, so the tests cover the page around the listing and
 * not how parameters are decoded.
 */
#include "support/GuiTestApp.h"
#include "app/pages/FakeParamHost.h"
#include "pages/AdjustParamTabPage.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace AdjustParamTabPageTest {

// Pads with zero bytes up to size, and would cut a longer string. The 10 characters of the serial
// in 12 bytes leave two trailing zeros, which must not show in the serial label.
std::vector<uint8_t> Text(const std::string& s, size_t size)
{
    std::vector<uint8_t> b(s.begin(), s.end());
    b.resize(size, 0);
    return b;
}

struct TPageFixture {
    TPageFixture() : sheet(new QWidget), page(new TAdjustParamTabPage(host, sheet.get()))
    {
        page->Core().ListUp = [](TAdjustParamCore& p, int, int) {
            p.Memo.Add("PG Adjust             = 3");
            p.Memo.Add("VR                    = 5");
            return true;
        };
    }
    bool app = (GuiTestApp(), true);  // before any widget
    TScriptedPrompt prompt;
    TMessageIds ids;
    TFakeParamHost host{"KX-4712"};
    // Declared before page because the constructor passes it on as the parent, and after host so
    // that the page is destroyed while the host still exists.
    std::unique_ptr<QWidget> sheet;
    TAdjustParamTabPage* page;  // owned by the sheet
    template <typename T>
    T* Find(const char* name) { return sheet->findChild<T*>(name); }
};

TEST(AdjustParamTabPage, OpenShowsTheListAndClearEmptiesIt)
{
    TPageFixture f;
    ASSERT_NE(f.Find<QLabel>("AP_SubTtlLabel"), nullptr);
    QPushButton* save = f.Find<QPushButton>("AP_SaveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());

    TTempDir dir;
    const auto path = dir.Path() / "p.prm";
    WriteBytes(path, f.host.Image({{5, Text("XQ7C123456", 12)}}));
    f.page->Open(path.string());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)});
    EXPECT_EQ(f.Find<QPlainTextEdit>("AdjustMemo")->toPlainText(),
              "PG Adjust             = 3\nVR                    = 5");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(f.Find<QLabel>("AP_SerialLabel")->text(), "XQ7C123456 (KX-4712)");
    EXPECT_EQ(f.Find<QLabel>("AP_FilePathLabel")->text(), QString::fromStdString(path.string()));
    EXPECT_EQ(f.Find<QLabel>("AP_T_CreDateLabel")->text(), "Creation Date");
    EXPECT_TRUE(f.host.Marks["APR"]);
    EXPECT_EQ(f.host.IniFile().AjpbOpenDirPath, dir.Path().string());

    f.page->Clear(true);
    EXPECT_EQ(f.Find<QPlainTextEdit>("AdjustMemo")->toPlainText(), "");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(f.Find<QLabel>("AP_SerialLabel")->text(), "");
    EXPECT_EQ(f.Find<QLabel>("AP_T_CreDateLabel")->text(), "Receive Date");
    EXPECT_FALSE(f.host.Marks["APR"]);
}

TEST(AdjustParamTabPage, ARefusedFileLeavesThePageEmpty)
{
    TPageFixture f;
    TTempDir dir;
    // The bytes equal those of the first test and only the upper-case extension differs, so the
    // refusal comes from the name.
    const auto path = dir.Path() / "p.PRM";
    WriteBytes(path, f.host.Image({{5, Text("XQ7C123456", 12)}}));
    f.page->Open(path.string());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1422)});
    EXPECT_FALSE(f.Find<QPushButton>("AP_SaveButton")->isEnabled());
    EXPECT_EQ(f.Find<QPlainTextEdit>("AdjustMemo")->toPlainText(), "");
    EXPECT_FALSE(f.host.Marks["APR"]);
}

}  // namespace AdjustParamTabPageTest
