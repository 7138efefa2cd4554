// The chart library is loaded by its absolute path from the program's folder;
// a missing file, a relative path or a library without the charts' entry
// point is refused with a reason that names what went wrong.
#include "common/ChartLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ChartLibraryTest {

const std::filesystem::path BinDir = WYK_BIN_DIR;

TEST(ChartLibrary, LoadsTheLibraryBesideTheProgramAndRefusesOthersWithTheReason)
{
    std::string error;
    const TChartLibrary* library = LoadChartLibrary(BinDir / ChartLibraryName, error);
    ASSERT_NE(library, nullptr) << error;
    EXPECT_TRUE(error.empty());

    struct TCase {
        const char* Name;
        std::filesystem::path File;
        const char* Reason;
    };
    const TCase cases[] = {
        {"missing", BinDir / "no-such-folder" / ChartLibraryName, "No such file"},
        {"relative", ChartLibraryName, "cannot be loaded: libwykcharts.so"},
        {"another library", BinDir / "libwebpost_empty.so", "is damaged or of another version"},
    };
    for (const TCase& c : cases) {
        error.clear();
        EXPECT_EQ(LoadChartLibrary(c.File, error), nullptr) << c.Name;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << c.Name << ": " << error;
    }
}

}  // namespace ChartLibraryTest
