// The setup-information page through the main window against the simulated
// printer: the tool bar's receive lists the printer's data, and the side
// menu's one-step export receives, lists and saves at once.
#include "support/SimMainWindow.h"

#include "pages/SetupInfoTabPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace SetupPageReceiveTest {

struct TSetupWindow : TSimMainWindow {
    TSetupWindow() : TSimMainWindow("IWL-4763CG-F")
    {
        Put("OrvikModuleId", Be32(0x10001031));
        Put("inst.iq", InstIq("1.23", ""));
        Put("param.prm", ParamImage({SerialRecord("YN7A123456")}));
        // The page is a sub-tab of the parameter pages.
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
        form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(Sheet());
        EXPECT_EQ(form->ShownPageCode(), "SIR");
    }
    QWidget* Sheet() const { return form->findChild<QWidget*>("TabSheet_SIR"); }
    template <typename T>
    T* Find(const char* name) const { return Sheet()->findChild<T*>(name); }
};

TEST(SetupPageReceive, ReceiveListsThePrintersDataAndEnablesSave)
{
    TSetupWindow f;
    auto* recv = f.Find<QAbstractButton>("SU_RecvButton");
    ASSERT_NE(recv, nullptr);
    ASSERT_TRUE(recv->isEnabled());
    f.prompt.QueueAnswer(IDOK);
    recv->click();
    EXPECT_EQ(f.LastBox(), TMessageIds::Text(1409));
    EXPECT_EQ(f.Find<QLabel>("SU_SerialLabel")->text(), "YN7A123456 (IWL-4763CG-F)");
    EXPECT_TRUE(f.Find<QAbstractButton>("SU_SaveButton")->isEnabled());
    EXPECT_TRUE(f.form->findChild<QWidget*>("PageControl1")->isEnabled());
}

TEST(SetupPageReceive, OneStepExportSavesTheListAndLeavesThePageCleared)
{
    TSetupWindow f;
    auto* page = dynamic_cast<TSetupInfoTabPage*>(f.form->Page("SIR"));
    ASSERT_NE(page, nullptr);
    const auto saved = f.dir.Path() / "export.txt";
    f.prompt.QueueAnswer(IDOK);
    f.prompt.QueuePath(saved.string());
    page->GetSetupInfo();
    ASSERT_EQ(f.prompt.Dialogs().size(), 1u);
    EXPECT_EQ(f.prompt.Dialogs()[0].fileName.rfind("SetupList_", 0), 0u) << f.prompt.Dialogs()[0].fileName;
    const std::vector<uint8_t> bytes = ReadBytes(saved);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<size_t>(3, bytes.size())), "\xEF\xBB\xBF");
    EXPECT_FALSE(f.Find<QAbstractButton>("SU_SaveButton")->isEnabled());
    EXPECT_EQ(f.Find<QLabel>("SU_SerialLabel")->text(), "YN7A123456 (IWL-4763CG-F)");
}

}  // namespace SetupPageReceiveTest
