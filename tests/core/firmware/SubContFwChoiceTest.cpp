#include "firmware/FwCtrlInstallKind.h"
#include "firmware/SubContFwChoice.h"

#include <gtest/gtest.h>

namespace SubContFwChoiceTest {

TEST(SubContFwChoice, ByDialogForTheUnknownModel)
{
    struct Case { bool ok; int index; uint32_t board; int filter; bool blower; };
    const std::vector<Case> cases = {
        {true, 0, 0x30060100, 521, false},
        {true, 1, 0x30060200, 522, false},
        {true, 2, 0x30000000, 520, true},
        {true, -1, 0, 0, false},   // OK without a choice
        {true, 3, 0, 0, false},
        {false, 1, 0, 0, false},   // cancelled
    };
    for (const auto& c : cases) {
        const auto choice = ChooseSubContFw(true, c.ok, c.index, 0x30060100);
        EXPECT_EQ(choice.boardId, c.board) << c.index;
        EXPECT_EQ(choice.filterMessageId, c.filter) << c.index;
        EXPECT_EQ(choice.blowerHeater, c.blower) << c.index;
    }
}

TEST(SubContFwChoice, ByModelTableOtherwise)
{
    EXPECT_EQ(ChooseSubContFw(false, false, -1, 0x30000000).filterMessageId, 520);
    EXPECT_EQ(ChooseSubContFw(false, false, -1, 0x30060200).filterMessageId, 522);
    for (uint32_t other : {0u, 0x30060300u, 0x10000000u})
        EXPECT_EQ(ChooseSubContFw(false, true, 0, other).boardId, 0u) << other;
}

TEST(SubContFwChoice, LedInstallKnowsOnlyItsTwoBoards)
{
    ASSERT_NE(FindLedCtrlInstallKind(0x30060100), nullptr);
    EXPECT_STREQ(FindLedCtrlInstallKind(0x30060100)->printerFile, "motledcnt.mlc");
    EXPECT_STREQ(FindLedCtrlInstallKind(0x30060200)->printerFile, "ledcnt.lcf");
    EXPECT_EQ(FindLedCtrlInstallKind(0x30000000), nullptr);
    EXPECT_EQ(FindLedCtrlInstallKind(0x30160100), nullptr);
}

TEST(SubContFwChoice, HeaterFilterByThePrintersBoard)
{
    EXPECT_EQ(ChooseHeaterFileFilter(true, 0x12345678, 0, 0), 519);
    EXPECT_EQ(ChooseHeaterFileFilter(false, 0x20000001, 0x20000001, 0x20000002), 517);
    EXPECT_EQ(ChooseHeaterFileFilter(false, 0x20000002, 0x20000001, 0x20000002), 518);
    EXPECT_EQ(ChooseHeaterFileFilter(false, 0x20000003, 0x20000001, 0x20000002), 0);
    // A model missing from the table: only a printer ID of 0 passes.
    EXPECT_EQ(ChooseHeaterFileFilter(false, 0, 0, 0), 517);
    EXPECT_EQ(ChooseHeaterFileFilter(false, 1, 0, 0), 0);
}

}  // namespace SubContFwChoiceTest
