/*
 * Nested busy scopes call the window's callback just twice, with false when the depth leaves 0 and
 * true when it returns there.
 */
#include "ui/BusyState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace BusyStateTest {

TEST(BusyState, OnlyTheFirstEnterAndTheLastLeaveReachTheWindow)
{
    std::vector<bool> applied;
    TBusyState busy([&](bool enabled) { applied.push_back(enabled); });
    busy.Leave();  // nothing open: no effect, and no credit for later
    {
        const TBusyScope outer(busy);
        {
            const TBusyScope inner(busy);
            EXPECT_EQ(busy.Depth(), 2);
        }
        EXPECT_TRUE(busy.Busy());
        try {
            // Unwinding destroys this scope before the handler runs, so the depth is back to 1
            // afterwards.
            const TBusyScope failing(busy);
            throw std::runtime_error("work failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(busy.Depth(), 1);
    }
    EXPECT_FALSE(busy.Busy());
    EXPECT_EQ(applied, (std::vector<bool>{false, true}));
}

}  // namespace BusyStateTest
