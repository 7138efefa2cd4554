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

// Gives the simulated printer its data, opens the setup page and checks what a receive and the
// one-step export leave on the page and in the saved file. The constructor stores the module ID,
// the install information and the parameter image, then brings the page to the front, so a test
// can act at once. Tests pass their own model and records to get another printer.
struct TSetupWindow : TSimMainWindow {
    explicit TSetupWindow(const std::string& model = "IWL-4763CG-F", uint32_t moduleId = 0x10001031,
                          TParamRecordList records = {SerialRecord("YN7A123456")})
        : TSimMainWindow(model)
    {
        Put("OrvikModuleId", Be32(moduleId));
        Put("inst.iq", InstIq("1.23", ""));
        Put("param.prm", ParamImage(records));
        // The page is a sub-tab of the parameter pages.
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
        // Both levels are switched, since a sheet shows only when it and the sheet around it are
        // current.
        form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(Sheet());
        EXPECT_EQ(form->ShownPageCode(), "SIR");
    }
    QWidget* Sheet() const { return form->findChild<QWidget*>("TabSheet_SIR"); }
    template <typename T>
    T* Find(const char* name) const { return Sheet()->findChild<T*>(name); }

    // The side menu's one-step export into a file: the file's text.
    std::string Export()
    {
        auto* page = dynamic_cast<TSetupInfoTabPage*>(form->Page("SIR"));
        if (!page) {
            // ASSERT macros return without a value, which a function returning a string cannot do;
            // hence the recorded failure and the explicit return.
            ADD_FAILURE() << "no setup page";
            return {};
        }
        const auto saved = dir.Path() / "export.txt";
        // Both answers must wait in the queue before GetSetupInfo(), which asks its question and
        // opens the save dialog within the one call.
        prompt.QueueAnswer(IDOK);
        prompt.QueuePath(saved.string());
        page->GetSetupInfo();
        // Counts the dialogs since the fixture was built, so Export() fits once per fixture unless
        // the prompt is cleared between calls.
        EXPECT_EQ(prompt.Dialogs().size(), 1u) << ::testing::PrintToString(prompt.Texts());
        if (prompt.Dialogs().size() != 1)
            return {};
        // rfind() with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(prompt.Dialogs()[0].fileName.rfind("SetupList_", 0), 0u) << prompt.Dialogs()[0].fileName;
        const std::vector<uint8_t> bytes = ReadBytes(saved);
        return std::string(bytes.begin(), bytes.end());
    }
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
    // These three bytes are the UTF-8 byte order mark. An empty result from a failed export fails
    // here too.
    EXPECT_EQ(f.Export().substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_FALSE(f.Find<QAbstractButton>("SU_SaveButton")->isEnabled());
    EXPECT_EQ(f.Find<QLabel>("SU_SerialLabel")->text(), "YN7A123456 (IWL-4763CG-F)");
}

TEST(SetupPageReceive, OneStepExportSavesTheMenuSetupOfSeries23)
{
    // A list passed here replaces the default one, so it has to bring its own serial record.
    TSetupWindow f("GV-787R", 0x1000105C,
                   {SerialRecord("JG5A123456"), {30500, {45}}, {43006, {0, 30}}, {35000, {2}}});
    const std::string text = f.Export();
    // The parts include the line breaks around them, so whole lines are compared; "Condition" is
    // thereby checked to be empty.
    for (const char* part : {"<Menu Setup>\r\n[Panel]\r\n", "\r\n Media           = Photo\r\n Condition       = \r\n",
                             "\r\n OnlineTimer     = 30sec\r\n", "\r\n Language        = German\r\n\r\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(f.Find<QLabel>("SU_SerialLabel")->text(), "JG5A123456 (GV-787R)");
}

}  // namespace SetupPageReceiveTest
