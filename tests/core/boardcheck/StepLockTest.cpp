#include "boardcheck/StepLock.h"

#include <gtest/gtest.h>

#include <string>

namespace StepLockTest {

// "1,2,4" style list of the enabled steps.
std::string Enabled(const TStepButtons& buttons) {
    std::string text;
    for (int i = 0; i < kInspectionStepCount; ++i)
        if (buttons[i]) text += (text.empty() ? "" : ",") + std::to_string(i + 1);
    return text;
}

TStepButtons FromList(const std::string& list) {
    TStepButtons buttons{};
    for (char c : list)
        if (c >= '1' && c <= '5') buttons[c - '1'] = true;
    return buttons;
}

TEST(StepLock, WalksWithTheHoldNotReleased) {
    struct TCase { bool clock; const char* walk; };
    const TCase cases[] = {{true, "123451"}, {false, "12451"}};
    for (const auto& c : cases) {
        const std::string walk = c.walk;
        EXPECT_EQ(Enabled(WaitingStepButtons()), "1");
        for (size_t i = 0; i + 1 < walk.size(); ++i) {
            const int finished = walk[i] - '0';
            EXPECT_EQ(Enabled(StepButtonsAfter(finished, false, c.clock)), std::string(1, walk[i + 1]))
                << "after " << finished << " clock " << c.clock;
        }
    }
}

TEST(StepLock, HoldReleasedEnablesEveryStepTheModelOffers) {
    for (int finished = 1; finished <= 5; ++finished) {
        EXPECT_EQ(Enabled(StepButtonsAfter(finished, true, true)), "1,2,3,4,5");
        EXPECT_EQ(Enabled(StepButtonsAfter(finished, true, false)), "1,2,4,5");
    }
    for (int done = 0; done <= 5; ++done) {
        EXPECT_EQ(Enabled(StepButtonsOnHold({done, true, true}, FromList("1"))), "1,2,3,4,5");
        EXPECT_EQ(Enabled(StepButtonsOnHold({done, true, false}, FromList("3"))), "1,2,4,5");
    }
}

TEST(StepLock, TakingBackTheHoldFollowsTheMarkers) {
    struct TCase { int done; bool clock; const char* current; const char* expected; };
    const TCase cases[] = {
        {0, true, "1,2,3,4,5", "1"},   // all white enables Step 1 alone
        {1, true, "1,2,3,4,5", "2"},
        {2, true, "1,2,3,4,5", "3"},
        {3, true, "1,2,3,4,5", "4"},
        {4, true, "1,2,3,4,5", "5"},
        {5, true, "1,2,3,4,5", "1"},
        {0, false, "1,2,4,5", "1"},
        {1, false, "1,2,4,5", "2"},
        {2, false, "1,2,4,5", "4"},
        {4, false, "1,2,4,5", "5"},
        {5, false, "1,2,4,5", "1"},
        {2, false, "3", "3,4"},        // Step 3 keeps its state without the clock function
        {0, false, "3", "1,3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(StepButtonsOnHold({c.done, false, c.clock}, FromList(c.current))), c.expected)
            << "done " << c.done << " clock " << c.clock << " from " << c.current;
}

}  // namespace StepLockTest
