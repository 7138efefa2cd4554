// The replacement-board decisions: version numbers, whether a board fits the
// one it replaces, and the questions an install image raises.
#include "wizard/ReplacementBoardRules.h"

#include "models/MachineTypeRecord.h"
#include "wizard/BoardRepWizardMessages.h"

#include <gtest/gtest.h>

namespace ReplacementBoardRulesTest {

uint32_t IdOf(const char* model)
{
    return TMachineTypeRecord().GetModuleIdByName(model);
}

TEST(ReplacementBoardRules, VersionNumbers)
{
    struct Case {
        const char* text;
        bool withSeparator;
        bool ok;
        int number;
    };
    const Case cases[] = {
        {"1.23", true, true, 123},   {"1230", false, true, 123},   {"123", false, true, 123},
        {"1.2", true, true, 12},     {"unknown", true, false, 0},  {"nonsupport", false, false, 0},
        {"disconnect", true, false, 0}, {"", true, false, 0},      {"2.05b", true, true, 205},
    };
    for (const Case& c : cases) {
        int n = -1;
        EXPECT_EQ(WizardVersionNumber(c.text, c.withSeparator, n), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(n, c.number) << c.text;
        }
    }
}

TEST(ReplacementBoardRules, BoardFit)
{
    const uint32_t f4 = IdOf("IWL-7563CG-F4");
    const uint32_t groupOf29 = IdOf("IWL-7592CG-F");
    ASSERT_NE(f4, 0u);
    ASSERT_EQ(TMachineTypeRecord().GetBoardGroup(groupOf29), 29);
    ASSERT_NE(TMachineTypeRecord().GetBoardGroup(f4), 29);
    // Another model of the same group as the failed board.
    uint32_t sameGroup = 0;
    const uint8_t group = TMachineTypeRecord().GetBoardGroup(f4);
    for (const TMachineTypeRow& row : MachineTypeTable())
        if ((row.mainModuleId & kModuleIdMask) != (f4 & kModuleIdMask) &&
            TMachineTypeRecord().GetBoardGroup(row.mainModuleId) == group)
            sameGroup = row.mainModuleId;
    ASSERT_NE(sameGroup, 0u);
    struct Case {
        uint32_t expected, board;
        TBoardFit fit;
    };
    const Case cases[] = {
        {f4, f4, TBoardFit::SameModel},
        {f4, f4 | 0x0FF00000, TBoardFit::SameModel},  // variant digits ignored
        {f4, sameGroup, TBoardFit::SameGroup},
        {f4, groupOf29, TBoardFit::SameGroup},        // group 29 takes this model's firmware
        {groupOf29, f4, TBoardFit::OtherGroup},       // but not the other way round
        {0, 0, TBoardFit::SameModel},                 // model not in the table, board ID unread
        {0, 0x7777777, TBoardFit::SameGroup},         // both without a group
        {f4, 0, TBoardFit::OtherGroup},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideBoardFit(c.expected, c.board), c.fit) << std::hex << c.expected << " " << c.board;
}

TEST(ReplacementBoardRules, ImageQuestionsInOrder)
{
    TFwImageCheckInput base;
    base.ModelName = "KX-4712";
    base.ModelId = 0x12301234;
    base.ImageId = 0x12301234;
    base.BoardId = 0x12301234;
    base.ImageKind = 2;
    EXPECT_TRUE(FwImageQuestions(base).empty());

    using Q = TFwImageQuestion;
    struct Case {
        const char* name;
        void (*change)(TFwImageCheckInput&);
        std::vector<Q> questions;
    };
    const Case cases[] = {
        {"kind 1 with the model's check", [](TFwImageCheckInput& in) { in.ModelChecksImage = true; in.ImageKind = 1; },
         {{MSGBOX_BDREPWZ_NOJFL2_CONT_CONF, {}}}},
        {"kind 1 without it", [](TFwImageCheckInput& in) { in.ImageKind = 1; }, {}},
        {"another model", [](TFwImageCheckInput& in) { in.ModelId = 0x12301235; },
         {{MSGBOX_WYKMDL_MFW_INCOMP_CONT, {}}}},
        {"variant 1 on a model that needs 2", [](TFwImageCheckInput& in) { in.ImageId = 0x11301234; in.BoardId = 0x11301234; },
         {{MSGBOX_BDREPWZ_FWBDREV_OLD_CONT, {1, 2}}}},
        {"variant 1 on a model that takes it",
         [](TFwImageCheckInput& in) { in.ModelName = "KX-7515K"; in.ImageId = 0x11301234; in.BoardId = 0x11301234; }, {}},
        {"board of another model", [](TFwImageCheckInput& in) { in.BoardId = 0x12301299; },
         {{MSGBOX_BDREPWZ_AB_MFW_INCOMP_CONT, {}}}},
        {"forced install skips the board's model", [](TFwImageCheckInput& in) { in.InstallForced = true; in.BoardId = 0x12301299; }, {}},
        {"board variant above the image's", [](TFwImageCheckInput& in) { in.BoardId = 0x13301234; },
         {{MSGBOX_BDREPWZ_FWBDREV_SWBDOLD_CONT, {2, 3}}}},
        {"blank board: no board checks", [](TFwImageCheckInput& in) { in.BoardBlank = true; in.BoardId = 0x13301299; }, {}},
        {"everything at once",
         [](TFwImageCheckInput& in) {
             in.ModelChecksImage = true;
             in.ImageKind = 1;
             in.ModelId = 0x12309999;
             in.ImageId = 0x10001234;
             in.BoardId = 0x12305555;
         },
         {{MSGBOX_BDREPWZ_NOJFL2_CONT_CONF, {}},
          {MSGBOX_WYKMDL_MFW_INCOMP_CONT, {}},
          {MSGBOX_BDREPWZ_FWBDREV_OLD_CONT, {0, 2}},
          {MSGBOX_BDREPWZ_AB_MFW_INCOMP_CONT, {}},
          {MSGBOX_BDREPWZ_FWBDREV_SWBDOLD_CONT, {0, 2}}}},
    };
    for (const Case& c : cases) {
        TFwImageCheckInput in = base;
        c.change(in);
        EXPECT_EQ(FwImageQuestions(in), c.questions) << c.name;
    }
}

}  // namespace ReplacementBoardRulesTest
