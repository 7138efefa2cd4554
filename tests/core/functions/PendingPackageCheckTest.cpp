// The pending-package check never deletes, skips what it cannot handle yet and
// never replaces another package.
#include "functions/FunctionMessages.h"
#include "functions/PendingPackageCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace PendingPackageCheckTest {

namespace fs = std::filesystem;

using namespace std::chrono_literals;

// Packages whose content is their serial number; "bad" is unreadable.
bool ReadSerial(const std::string&, const std::vector<uint8_t>& bytes, std::string& serial)
{
    serial.assign(bytes.begin(), bytes.end());
    return serial != "bad";
}

class PendingPackageTest : public ::testing::Test {
protected:
    void Put(const std::string& name, const std::string& content)
    {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TPendingPackageState Tick(std::chrono::seconds age = 0s)
    {
        return CheckPendingPackages(dir.Path().string(), ReadSerial, age);
    }

    TTempDir dir;
};

TEST_F(PendingPackageTest, EmptyFolderHidesTheCount)
{
    Put("note.txt", "x");
    const TPendingPackageState s = Tick();
    EXPECT_EQ(s.Count, 0);
    EXPECT_FALSE(s.PanelVisible);
    EXPECT_EQ(s.HintMessageId, MAIN_HINT_BTN_PRNINF_UPLD);
}

TEST_F(PendingPackageTest, NamedPackagesAreCountedAndLeftAsTheyAre)
{
    Put("SN1_2024-05-06_07-08-09.rdi", "SN1");
    Put("SN2_2024-05-06_07-08-10.RDI", "SN2");
    Put("_broken.rdi", "SN3");
    const TPendingPackageState s = Tick();
    EXPECT_EQ(s.Count, 3);
    EXPECT_TRUE(s.PanelVisible);
    EXPECT_EQ(s.HintMessageId, MAIN_HINT_BTN_PRNINF_NUPLD);
    EXPECT_EQ(s.Renamed, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SN1_2024-05-06_07-08-09.rdi", "SN2_2024-05-06_07-08-10.RDI",
                                                 "_broken.rdi"}));
}

TEST_F(PendingPackageTest, UnnamedPackageGetsItsSerialNumber)
{
    Put("_2024-05-06_07-08-09.rdi", "SN0001");
    const TPendingPackageState s = Tick();
    EXPECT_EQ(s.Count, 1);
    EXPECT_EQ(s.Renamed, 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"SN0001_2024-05-06_07-08-09.rdi"});
}

TEST_F(PendingPackageTest, UnreadablePackagesAreKeptAndTriedAgain)
{
    Put("_2024-05-06_07-08-09.rdi", "bad");
    Put("_2024-05-06_07-08-10.rdi", "SN7");
    const TPendingPackageState s = Tick();
    EXPECT_EQ(s.Count, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SN7_2024-05-06_07-08-10.rdi", "_2024-05-06_07-08-09.rdi"}));

    // Readable at a later tick.
    Put("_2024-05-06_07-08-09.rdi", "SN8");
    Tick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"SN7_2024-05-06_07-08-10.rdi", "SN8_2024-05-06_07-08-09.rdi"}));
}

TEST_F(PendingPackageTest, VeryNewPackagesAreLeftAlone)
{
    Put("_2024-05-06_07-08-09.rdi", "SN0001");
    EXPECT_EQ(Tick(1h).Renamed, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"_2024-05-06_07-08-09.rdi"});
}

TEST_F(PendingPackageTest, ATakenNameIsNeverReplaced)
{
    Put("SN1_2024-05-06_07-08-09.rdi", "first");
    Put("_2024-05-06_07-08-09.rdi", "SN1");
    Tick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"SN1_2024-05-06_07-08-09-2.rdi", "SN1_2024-05-06_07-08-09.rdi"}));
    std::ifstream in(dir / "SN1_2024-05-06_07-08-09.rdi");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "first");
}

TEST_F(PendingPackageTest, SerialFromTheHeaderNeverLeavesTheFolder)
{
    Put("_2024-05-06_07-08-09.rdi", "../../SN 9");
    Put("_2024-05-06_07-08-10.rdi", "/..");  // nothing usable: left alone
    Tick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"SN9_2024-05-06_07-08-09.rdi", "_2024-05-06_07-08-10.rdi"}));
}

}  // namespace PendingPackageCheckTest
