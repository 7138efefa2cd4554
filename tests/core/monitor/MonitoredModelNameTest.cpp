#include "monitor/MonitoredModelName.h"

#include "models/PrinterInfoRecord.h"

#include <gtest/gtest.h>

namespace MonitoredModelNameTest {

TEST(MonitoredModelName, PrinterModelOnlyWithoutASelectedModel)
{
    struct Case {
        int number;
        std::string selected, printer, result;
    };
    const Case cases[] = {
        {kModelNumberUnknown, "unknown", "KX-5812", "KX-5812"},
        {kModelNumberDisconnect, "disconnect", "KX-5812", "KX-5812"},
        {kModelNumberUnknown, "unknown", "-", "unknown"},
        {19, "KX-5812", "KX-5812J", "KX-5812"},
        {19, "KX-5812", "-", "KX-5812"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonitoredModelName(c.number, c.selected, c.printer), c.result) << c.number << " " << c.printer;
}

}  // namespace MonitoredModelNameTest
