#include "common/PcHelpers.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace PcHelpersTest {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Touch(const fs::path& p)
{
    std::ofstream(p) << "x";
}

// Sets an environment variable for the lifetime of the object.
class TEnvVar {
public:
    TEnvVar(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~TEnvVar()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

THeadRankLogInput SampleInput(const fs::path& logFolder)
{
    THeadRankLogInput in;
    in.logFolder = logFolder.string();
    in.serialNumber = std::string("XMC0123\0\0\0\0\0", 12);
    in.versionCaption = "Version 1.2.3";
    in.modelLabel = "IWL-7593CG";
    in.headCountText = "8";
    in.headMaskText = "17";
    in.rankTexts = {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7"};
    in.time = TSystemTime{2024, 10, 0, 21, 11, 30, 5, 0};
    return in;
}

TEST(PcHelpers, AppFileVersionIsTheProjectVersion)
{
    EXPECT_EQ(GetAppFileVersion(), WYK_VERSION);
    EXPECT_FALSE(GetAppFileVersion().empty());
}

TEST(PcHelpers, SplitModuleIdVariant)
{
    struct TCase { uint32_t id; int high; int low; };
    const TCase cases[] = {{0x12345678, 2, 3}, {0x1F000000, 15, 0}, {0x00F00000, 0, 15}, {0, 0, 0}};
    for (const auto& c : cases) {
        uint8_t high = 99, low = 99;
        SplitModuleIdVariant(c.id, high, low);
        EXPECT_EQ(high, c.high) << std::hex << c.id;
        EXPECT_EQ(low, c.low) << std::hex << c.id;
    }
}

TEST(PcHelpers, SelectFolder)
{
    TTempDir dir;
    TScriptedPrompt prompt;
    std::string folder = (dir.Path() / "missing").string();
    prompt.QueuePath("/chosen");
    EXPECT_TRUE(SelectFolder("Pick", folder));
    EXPECT_EQ(folder, "/chosen");
    ASSERT_EQ(prompt.Dialogs().size(), 1u);
    EXPECT_EQ(prompt.Dialogs()[0].kind, TFileDialogKind::Folder);
    EXPECT_EQ(prompt.Dialogs()[0].caption, "Pick");
    EXPECT_EQ(prompt.Dialogs()[0].initialDir, "");  // a missing folder is not preselected

    folder = dir.Path().string();
    EXPECT_FALSE(SelectFolder("Pick", folder));  // cancelled
    EXPECT_EQ(folder, dir.Path().string());
    EXPECT_EQ(prompt.Dialogs()[1].initialDir, dir.Path().string());
}

TEST(PcHelpers, DataFoldersFollowXdgAndHome)
{
    TTempDir dir;
    {
        TEnvVar data("XDG_DATA_HOME", (dir.Path() / "data/").string());
        TEnvVar cache("XDG_CACHE_HOME", (dir.Path() / "cache").string());
        EXPECT_EQ(GetAppDataFolder(), (dir.Path() / "data").string());
        EXPECT_EQ(GetLocalAppDataFolder(), (dir.Path() / "cache").string());
        EXPECT_TRUE(fs::is_directory(dir.Path() / "data"));
    }
    {
        TEnvVar data("XDG_DATA_HOME", "relative/ignored");
        TEnvVar cache("XDG_CACHE_HOME", "");
        TEnvVar home("HOME", dir.Path().string());
        EXPECT_EQ(GetAppDataFolder(), (dir.Path() / ".local/share").string());
        EXPECT_EQ(GetLocalAppDataFolder(), (dir.Path() / ".cache").string());
    }
}

TEST(PcHelpers, ListFilesByExtensionSkipsFolders)
{
    TTempDir dir;
    Touch(dir / "b.rdi");
    Touch(dir / "a.RDI");
    Touch(dir / "c.rdix");
    Touch(dir / "d.pie");
    Touch(dir / "rdi");
    fs::create_directory(dir / "folder.rdi");
    std::vector<std::string> names = {"stale"};
    ListFilesByExtension(names, dir.Path().string() + "/", "rdi");
    EXPECT_EQ(names, (std::vector<std::string>{"a.RDI", "b.rdi"}));
    ListFilesByExtension(names, dir.Path().string(), "");
    EXPECT_EQ(names, (std::vector<std::string>{"a.RDI", "b.rdi", "c.rdix", "d.pie", "rdi"}));
    ListFilesByExtension(names, (dir / "none").string(), "rdi");
    EXPECT_TRUE(names.empty());
}

TEST(PcHelpers, FileExistsOrWarn)
{
    TTempDir dir;
    TScriptedPrompt prompt;
    Touch(dir / "f.prm");
    EXPECT_TRUE(FileExistsOrWarn((dir / "f.prm").string()));
    EXPECT_TRUE(prompt.Boxes().empty());
    EXPECT_FALSE(FileExistsOrWarn((dir / "g.prm").string()));
    EXPECT_FALSE(FileExistsOrWarn(dir.Path().string()));  // a folder is no file
    const auto boxes = prompt.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "");
    EXPECT_EQ(boxes[0].flags, unsigned{MB_OK | MB_ICONWARNING});
}

TEST(PcHelpers, HeadRankLogLine)
{
    TTempDir dir;
    THeadRankLogInput in = SampleInput(dir.Path());
    ASSERT_EQ(WriteHeadRankLog(in), 0);
    const fs::path file = dir / "HeadRankLog" / "XMC0123.hrlm";
    EXPECT_EQ(ReadAll(file), "2024/10/21 11:30:05,1.2.3,IWL-7593CG,XMC0123,R0,R4\n");

    // A second call replaces the line; a mask of 0 ends after the serial.
    in.headMaskText = "0";
    ASSERT_EQ(WriteHeadRankLog(in), 0);
    EXPECT_EQ(ReadAll(file), "2024/10/21 11:30:05,1.2.3,IWL-7593CG,XMC0123\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "HeadRankLog"), fs::directory_iterator()), 1);
}

TEST(PcHelpers, HeadRankLogSerialCannotLeaveItsFolder)
{
    TTempDir dir;
    fs::create_directory(dir / "logs");
    THeadRankLogInput in = SampleInput(dir / "logs");
    in.serialNumber = "../../evil";
    ASSERT_EQ(WriteHeadRankLog(in), 0);
    EXPECT_TRUE(fs::exists(dir / "logs" / "HeadRankLog" / "evil.hrlm"));
    EXPECT_FALSE(fs::exists(dir / "evil.hrlm"));

    for (const char* bad : {"", "/", "..", "\xE9\xE9"}) {
        in.serialNumber = bad;
        EXPECT_EQ(WriteHeadRankLog(in), -1) << bad;
    }
    in = SampleInput(dir / "no" / "such");  // the log folder is created one level only
    EXPECT_EQ(WriteHeadRankLog(in), -1);
}

}  // namespace PcHelpersTest
