/*
 * Runs sequences of column clicks through ErrorLogColumnClick and checks the sort mode, the
 * remembered column and the message id after each one. The three integers carry over from click to
 * click, so an expectation depends on the earlier clicks of its case.
 */
#include "listup/errorlog/ErrorLogSort.h"

#include <gtest/gtest.h>

#include <vector>

namespace ErrorLogSortTest {

TEST(ErrorLogSort, ClickSequences)
{
    struct TState {
        int32_t Mode, Column, Message;
    };
    struct {
        const char* Name;
        std::vector<int32_t> Clicks;
        std::vector<TState> After;  // after each click
    } cases[] = {
        {"column 0 first: descending, as the state starts ascending on it",
         {0, 0, 0},
         {{1, 0, 119}, {2, 0, 117}, {0, 0, 118}}},
        {"column 3 three times, then a fourth",
         {3, 3, 3, 3},
         {{0, 3, 118}, {1, 3, 119}, {2, 3, 117}, {0, 3, 118}}},
        {"another column starts ascending", {3, 3, 5, 5, 3}, {{0, 3, 118}, {1, 3, 119}, {0, 5, 118}, {1, 5, 119}, {0, 3, 118}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Zeros mean mode 0 on column 0, so a first click on column 0 counts as a repeat and gives
        // mode 1, while one on column 3 gives mode 0.
        int32_t mode = 0, column = 0, last = 0;
        for (size_t i = 0; i < c.Clicks.size(); ++i) {
            ErrorLogColumnClick(mode, column, last, c.Clicks[i]);
            EXPECT_EQ(mode, c.After[i].Mode) << "click " << i;
            EXPECT_EQ(column, c.After[i].Column) << "click " << i;
            EXPECT_EQ(last, column) << "click " << i;
            EXPECT_EQ(ErrorLogSortMessage(mode), c.After[i].Message) << "click " << i;
        }
    }
}

}  // namespace ErrorLogSortTest
