#include "app/pages/FakeParamHost.h"
#include "support/GuiTestApp.h"
#include "lang/MessageText.h"
#include "pages/SetupInfoTabPage.h"
#include "support/ScriptedPrompt.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

struct TSetupPageFixture {
    bool app = (GuiTestApp(), true);
    TScriptedPrompt prompt;
    TFakeParamHost host;
    std::unique_ptr<QWidget> sheet{new QWidget};
    std::uint8_t rotary = 0;
    TSetupInfoTabPage page{host, sheet.get(), rotary};

    QStringList UserTypeLines() const
    {
        return sheet->findChild<QPlainTextEdit*>("UserTypeMemo")->toPlainText().split('\n');
    }
    QComboBox* Combo() const { return sheet->findChild<QComboBox*>("UT_ListUpTgtComboBox"); }
};

}  // namespace

TEST(SetupInfoTabPage, TargetListPicksListUserTypesAnew)
{
    TSetupPageFixture f;
    // A model of the family with rotary user types, and its user-type count.
    std::string name;
    for (const auto& [modelName, model] : f.host.IniFile().ModelMap)
        if (model.ModelNumber == 13 && model.MediaNameCount >= 2)
            name = modelName;
    ASSERT_FALSE(name.empty());
    f.host.SelectModel(name);
    const int count = f.host.IniFile().CurrentModel.MediaNameCount;
    f.page.Core().ModelName = name;
    f.rotary = 1;
    f.page.FillListUpTargetCombo(12, name, true);
    ASSERT_EQ(f.Combo()->count(), 1 + 2 * count);

    const QString rule(56, '-');
    emit f.Combo()->activated(2);
    EXPECT_EQ(f.UserTypeLines(), (QStringList{rule, "User Type: 2", rule, ""}));

    const QString rotaryHeader = "User Type: 1" + QString::fromStdString(GetMessageText(3));
    emit f.Combo()->activated(count + 1);
    EXPECT_EQ(f.UserTypeLines(), (QStringList{rule, rotaryHeader, rule, ""}));

    // The first entry lists every user type, then every rotary one; the memo shows it from the top.
    emit f.Combo()->activated(0);
    const QStringList all = f.UserTypeLines();
    EXPECT_EQ(all.size(), 4 * 2 * count);
    EXPECT_EQ(all[1], "User Type: 1");
    EXPECT_EQ(all[4 * count + 1], rotaryHeader);
    EXPECT_EQ(f.sheet->findChild<QPlainTextEdit*>("UserTypeMemo")->textCursor().position(), 0);
}
