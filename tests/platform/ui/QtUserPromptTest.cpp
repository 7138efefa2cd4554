#include "ui/QtUserPrompt.h"

#include <gtest/gtest.h>

namespace QtUserPromptTest {

TEST(QtFileFilter, TakesBothFilterForms)
{
    struct Case { std::string in; QString out; };
    const Case cases[] = {
        {"Param (*.prm);;All (*)", "Param (*.prm);;All (*)"},
        {"Param|*.prm", "Param (*.prm)"},
        {"Text|*.txt;*.log|All|*.*", "Text (*.txt *.log);;All (*.*)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileFilter(c.in), c.out) << c.in;
}

}  // namespace QtUserPromptTest
