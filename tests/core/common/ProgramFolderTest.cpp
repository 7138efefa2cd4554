// Where the program finds its language file and its private libraries: beside
// it in the build tree, in the installed folders (the install rules' layout)
// once installed, and beside it when neither holds the language file, so that
// the start-up check names the file missing as it always has.
#include "common/ProgramFolder.h"

#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

namespace ProgramFolderTest {

namespace fs = std::filesystem;

struct TLayout {
    const char* Name;
    bool Beside;     // a language file beside the program
    bool Installed;  // a language file in the installed data folder
    bool FoundInstalled;
};

void PrintTo(const TLayout& layout, std::ostream* out)
{
    *out << layout.Name;
}

class ProgramFolderLayout : public testing::TestWithParam<TLayout> {};

TEST_P(ProgramFolderLayout, FindsTheLanguageFileAndTheLibrariesWhereTheLayoutPutsThem)
{
    const TLayout& layout = GetParam();
    TTempDir dir;
    // An installed tree as the install rules lay it out under a prefix.
    const fs::path program = dir / "usr" / "bin";
    const fs::path data = (program / WYK_INSTALLED_DATA_FROM_PROGRAM).lexically_normal();
    const fs::path libraries = (program / WYK_INSTALLED_LIBRARIES_FROM_PROGRAM).lexically_normal();
    fs::create_directories(program);
    fs::create_directories(data);
    fs::create_directories(libraries);
    if (layout.Beside)
        WriteBytes(program / ResourceFileName, {'r'});
    if (layout.Installed)
        WriteBytes(data / ResourceFileName, {'r'});
    const fs::path before = ProgramFolder();
    SetProgramFolder(program);
    const fs::path resources = ResourceFolder();
    const fs::path libraryFolder = LibraryFolder();
    SetProgramFolder(before);
    EXPECT_EQ(resources, layout.FoundInstalled ? data : program);
    EXPECT_EQ(libraryFolder, layout.FoundInstalled ? libraries : program);
}

const TLayout kLayouts[] = {
    {"BuildTree", true, false, false},
    {"Installed", false, true, true},
    {"Neither", false, false, false},
    {"BesideWinsOverInstalled", true, true, false},
};

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramFolderLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<TLayout>& info) { return std::string(info.param.Name); });

// The installed folders lie below the prefix beside bin, as GNUInstallDirs
// names them: share/wykdesk and lib.../wykdesk.
TEST(ProgramFolder, InstalledFoldersAreThoseOfTheInstallRules)
{
    const fs::path data = fs::path("/usr/bin") / WYK_INSTALLED_DATA_FROM_PROGRAM;
    const fs::path libraries = fs::path("/usr/bin") / WYK_INSTALLED_LIBRARIES_FROM_PROGRAM;
    EXPECT_EQ(data.lexically_normal(), fs::path("/usr/share/wykdesk"));
    EXPECT_EQ(libraries.lexically_normal().filename(), "wykdesk");
    EXPECT_EQ(libraries.lexically_normal().string().rfind("/usr/lib", 0), 0u) << libraries;
}

}  // namespace ProgramFolderTest
