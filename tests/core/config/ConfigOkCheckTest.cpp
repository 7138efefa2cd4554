#include "config/ConfigOkCheck.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace ConfigOkCheckTest {

TConfigOkInput BaseInput()
{
    TConfigOkInput in;
    in.Octets = {"192", "168", "1", "253"};
    in.PreviousIpAddress = "192.168.1.253";
    in.ModelEntries = {"unknown", "KZ-234Y", "GV-787T"};
    in.HeaderEntries = {"unknown", "AB1", "ZQ2"};
    in.ModelBoxText = "GV-787T";
    in.HeaderBoxText = "AB1";
    in.ShownModel = "GV-787T";
    in.ModelOfHeader = [](const std::string& h) { return h == "ZQ2" ? "KZ-234Y" : "-"; };
    return in;
}

TEST(ConfigOkCheck, UnchangedEntriesAreAcceptedWithoutQuestion)
{
    TScriptedPrompt prompt;
    const TConfigOkDecision d = CheckConfigOk(BaseInput());
    EXPECT_TRUE(d.Accepted);
    EXPECT_FALSE(d.ModelChanged);
    EXPECT_FALSE(d.AddressChanged);
    EXPECT_EQ(d.ModelText, "GV-787T");
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST(ConfigOkCheck, RefusalsLeaveNothingAccepted)
{
    struct Case { const char* what; void (*edit)(TConfigOkInput&); unsigned icon; };
    const Case cases[] = {
        {"empty octet", [](TConfigOkInput& i) { i.Octets[2] = ""; }, MB_ICONERROR},
        {"octet over 255", [](TConfigOkInput& i) { i.Octets[0] = "300"; }, MB_ICONERROR},
        {"empty model", [](TConfigOkInput& i) { i.ModelBoxText = ""; }, MB_ICONWARNING},
        {"model not listed", [](TConfigOkInput& i) { i.ModelBoxText = "XX-1"; }, MB_ICONWARNING},
        {"empty header", [](TConfigOkInput& i) { i.ByModel = false; i.HeaderBoxText = ""; }, MB_ICONWARNING},
        {"header not listed", [](TConfigOkInput& i) { i.ByModel = false; i.HeaderBoxText = "QQQ"; }, MB_ICONWARNING},
    };
    for (const auto& c : cases) {
        TScriptedPrompt prompt;
        TConfigOkInput in = BaseInput();
        c.edit(in);
        const TConfigOkDecision d = CheckConfigOk(in);
        EXPECT_FALSE(d.Accepted) << c.what;
        ASSERT_EQ(prompt.Boxes().size(), 1u) << c.what;
        EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, c.icon) << c.what;
    }
}

TEST(ConfigOkCheck, LowerCaseModelPassesAsTheListedName)
{
    TScriptedPrompt prompt;
    prompt.QueueAnswer(IDYES);
    TConfigOkInput in = BaseInput();
    in.ModelBoxText = "kz-234y";
    const TConfigOkDecision d = CheckConfigOk(in);
    EXPECT_TRUE(d.Accepted);
    EXPECT_TRUE(d.ModelChanged);
    EXPECT_EQ(d.ModelText, "KZ-234Y");
}

TEST(ConfigOkCheck, ModelChangeNeedsYesAndNoRevertsTheBoxes)
{
    TConfigOkInput in = BaseInput();
    in.ModelBoxText = "KZ-234Y";
    {
        TScriptedPrompt prompt;
        prompt.QueueAnswer(IDNO);
        const TConfigOkDecision d = CheckConfigOk(in);
        EXPECT_FALSE(d.Accepted);
        EXPECT_TRUE(d.RevertSelection);
        EXPECT_EQ(prompt.Boxes().at(0).flags & MB_TYPEMASK, unsigned(MB_YESNO));
    }
    {
        TScriptedPrompt prompt;
        prompt.QueueAnswer(IDYES);
        EXPECT_TRUE(CheckConfigOk(in).Accepted);
    }
}

TEST(ConfigOkCheck, SerialHeaderChoosesItsModel)
{
    TScriptedPrompt prompt;
    prompt.QueueAnswer(IDYES);
    TConfigOkInput in = BaseInput();
    in.ByModel = false;
    in.HeaderBoxText = "zq2";
    const TConfigOkDecision d = CheckConfigOk(in);
    EXPECT_TRUE(d.Accepted);
    EXPECT_TRUE(d.ModelBoxFromHeader);
    EXPECT_EQ(d.ModelText, "KZ-234Y");
    EXPECT_TRUE(d.ModelChanged);
}

TEST(ConfigOkCheck, ChangedAddressSkipsTheModelChecks)
{
    TScriptedPrompt prompt;
    prompt.QueueAnswer(IDYES);
    TConfigOkInput in = BaseInput();
    in.Octets = {"10", "0", "0", "007"};
    in.ModelBoxText = "no such model";
    const TConfigOkDecision d = CheckConfigOk(in);
    EXPECT_TRUE(d.Accepted);
    EXPECT_TRUE(d.AddressChanged);
    EXPECT_EQ(d.IpAddress, "10.0.0.7");
    EXPECT_EQ(d.Octets[3], "7");
    EXPECT_EQ(d.ModelText, "NO SUCH MODEL");
}

TEST(ConfigOkCheck, AutoSelectQuestionAddsThePageNote)
{
    TScriptedPrompt prompt;
    prompt.QueueAnswer(IDYES);
    EXPECT_TRUE(AskAutoModelSelect(true));
    EXPECT_FALSE(AskAutoModelSelect(false));
    ASSERT_EQ(prompt.Texts().size(), 2u);
    EXPECT_NE(prompt.Texts()[0].find("\n\n"), std::string::npos);
    EXPECT_EQ(prompt.Texts()[1].find("\n\n"), std::string::npos);
}

}  // namespace ConfigOkCheckTest
