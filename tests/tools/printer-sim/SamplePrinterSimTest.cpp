// The simulator's sample printer (printer-sim --sample): the link finds every
// model of it, a model of each builder family lists on the three list pages
// with no box and no setup line that reads "unknown", bad input is refused
// with nothing left behind, a folder named through "..", "." and links gets
// the sample with no other level left (an empty one named through a level
// the run makes too), a path that changes during the run sends no file
// elsewhere and a failure then takes back only the run's own files, the
// refusals show the model's name with every byte a terminal acts on escaped,
// and runs at once on one new folder leave one whole sample.
#include "SamplePrinterFixture.h"

#include "SamplePrinter.h"

#include "listup/adjust/AdjustDispatch.h"
#include "listup/setup/SetupBuilderTable.h"

#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <map>
#include <set>
#include <sstream>

namespace SamplePrinterSimTest {

class SamplePrinterSim : public SamplePrinterFixture {};

TEST_F(SamplePrinterSim, TheLinkFindsEveryModel)
{
    for (const std::string& model : SampleModelNames()) {
        Make(model);
        EXPECT_EQ(Link(), model);
        EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_AUTOPM_SEL_FIN)}) << model;
        EXPECT_EQ(ctx.SerialLabel, ctx.PrinterSerial) << model;
        EXPECT_EQ(ctx.FwVerLabel, "1.14") << model;
    }
}

// The first model of each adjustment, menu-setup and user-type builder (the
// series builders by their series).
std::vector<std::string> FirstModelOfEachBuilderFamily()
{
    const TPrinterInfoRecord models;
    std::set<std::pair<int, const void*>> seen;
    std::vector<std::string> chosen;
    for (const std::string& model : SampleModelNames()) {
        const int series = models.GetSeriesCode(model);
        const int code = FindModelDefine(model)->modelNumber;
        const bool bySeries = series >= 20 && series <= 23;
        const std::pair<int, const void*> builders[] = {
            {1, bySeries ? reinterpret_cast<const void*>(intptr_t{series}) : reinterpret_cast<const void*>(AdjustBuilderOf(code))},
            {2, bySeries ? reinterpret_cast<const void*>(intptr_t{series}) : reinterpret_cast<const void*>(MenuSetupBuilderOf(code))},
            {3, reinterpret_cast<const void*>(UserTypeRowOf(code, false).Builder)},
            {4, reinterpret_cast<const void*>(UserTypeRowOf(code, true).Builder)},
        };
        bool added = false;
        for (const auto& builder : builders)
            added = seen.insert(builder).second || added;
        if (added)
            chosen.push_back(model);
    }
    return chosen;
}

TEST_F(SamplePrinterSim, AModelOfEachBuilderFamilyListsOnTheListPagesWithNoBox)
{
    const std::vector<std::string> chosen = FirstModelOfEachBuilderFamily();
    EXPECT_GT(chosen.size(), 20u);
    for (const std::string& model : chosen) {
        Make(model);
        ExpectTheListPagesList(model);
    }
}

TEST_F(SamplePrinterSim, NoSetupLineOfAModelOfEachBuilderFamilyReadsUnknown)
{
    // The sample holds every record the setup builders read, at the size they
    // read, and each option code inside its list: no line falls back to
    // "unknown" (a missing record, a code past the list's names).
    for (const std::string& model : FirstModelOfEachBuilderFamily()) {
        if (!Offers(model, "SIR"))
            continue;
        Make(model);
        ASSERT_EQ(Link(), model);
        for (const std::string& line : ReceiveSetup().Lines)
            EXPECT_EQ(line.find("unknown"), std::string::npos) << model << ": " << line;
    }
}

TEST(SamplePrinterWrite, BadInputIsRefusedAndNothingIsLeft)
{
    TTempDir root;
    WriteBytes(root / "file", {1});
    std::filesystem::create_directory(root / "used");
    WriteBytes(root / "used" / "param.prm", {2});
    std::filesystem::create_directory_symlink(root / "used", root / "link");
    struct TCase {
        const char* what;
        std::string model;
        std::filesystem::path folder;
        std::string reason;
    };
    const TCase cases[] = {
        {"unknown model", "KX-0000", root / "new", "no model \"KX-0000\""},
        {"placeholder of no printer", "unknown", root / "new", "no model \"unknown\""},
        {"folder that holds a printer", "KX-4712", root / "used", "is not empty"},
        {"folder that holds a printer, named through a new level and ..", "KX-4712", root / "used" / "y" / "..",
         "is not empty"},
        {"folder that holds a printer, named through a link, a new level and ..", "KX-4712",
         root / "link" / "y" / "..", "is not empty"},
        {"folder that holds a printer, named through . and a link", "KX-4712", root / "." / "link" / ".",
         "is not empty"},
        {"a file in place of the folder", "KX-4712", root / "file", "is not a folder"},
        {"folder that cannot be made", "KX-4712", root / "file" / "sub", "cannot make"},
        {"a link to a missing folder", "KX-4712", root / "dangling",
         (root / "dangling").string() + " is a link to a missing folder"},
        {"a level that is a link to a missing folder", "KX-4712", root / "dangling" / "sub",
         (root / "dangling").string() + " is a link to a missing folder"},
    };
    std::filesystem::create_directory_symlink(root / "missing", root / "dangling");
    for (const TCase& c : cases) {
        std::string error;
        EXPECT_EQ(WriteSamplePrinter(c.model, kFixedSampleDay, c.folder, error), 2) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "new"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(root / "missing")));
    EXPECT_EQ(ReadBytes(root / "used" / "param.prm"), std::vector<uint8_t>{2});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "used"), {}), 1);
    EXPECT_EQ(ReadBytes(root / "file"), std::vector<uint8_t>{1});

    // A file that cannot be written: the files written before it are taken
    // back, and the folder that was made for them, every level of it; a
    // folder that was there stays.
    int writes = 0;
    const TSampleFileWriter failThird = [&writes](int at, const std::string& name, const std::vector<uint8_t>& bytes,
                                                  std::error_code* ec, int* held) {
        if (++writes == 3) {
            *ec = std::make_error_code(std::errc::no_space_on_device);
            return TWriteResult::WriteFailed;
        }
        return WriteNewFileBytesAt(at, name, bytes, ec, held);
    };
    std::filesystem::create_directory(root / "empty");
    std::filesystem::create_directory(root / "kept");
    for (const std::filesystem::path& folder : {root / "made", root / "empty", root / "n" / "a" / "b",
                                                root / "kept" / "a" / "b" / "", root / "x" / ".." / "empty"}) {
        writes = 0;
        std::string error;
        EXPECT_EQ(WriteSamplePrinter("KX-4712", kFixedSampleDay, folder, error, failThird), 2);
        EXPECT_NE(error.find("cannot write " + folder.string()), std::string::npos) << error;
        EXPECT_NE(error.find(std::make_error_code(std::errc::no_space_on_device).message()), std::string::npos) << error;
        EXPECT_EQ(writes, 3) << folder;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "made"));
    EXPECT_FALSE(std::filesystem::exists(root / "x"));
    EXPECT_FALSE(std::filesystem::exists(root / "n"));
    ASSERT_TRUE(std::filesystem::is_directory(root / "empty"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "empty"));
    ASSERT_TRUE(std::filesystem::is_directory(root / "kept"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "kept"));

    // The same refusals from the command line: exit status 2 and the reason.
    QProcess sim;
    sim.start(QString(WYK_BIN_DIR) + "/printer-sim",
              {"--sample", "KX-0000", "--root", QString::fromStdString((root / "new").string())});
    ASSERT_TRUE(sim.waitForFinished(30000));
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_TRUE(sim.readAllStandardError().contains("no model \"KX-0000\""));
    EXPECT_FALSE(std::filesystem::exists(root / "new"));
}

TEST(SamplePrinterWrite, TheRefusalOfAnUnknownModelNamesEveryModelOneSeriesALine)
{
    TTempDir root;
    std::string error;
    ASSERT_EQ(WriteSamplePrinter("KX-0000", kFixedSampleDay, root / "new", error), 2);
    std::istringstream lines(error);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "no model \"KX-0000\" in the model table; one of:");
    // "  series  6: KX-4712 ...", its models going on under the first in
    // lines of their own where they do not fit in 79 columns (an 80-column
    // terminal breaks no line, and so no name).
    const std::string continued(std::string("  series  6:").size(), ' ');
    std::map<std::string, int> seriesOf;
    int series = -1;
    int lastSeries = -1;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 79u) << line;
        std::istringstream words(line);
        if (line.rfind("  series ", 0) == 0) {
            std::string word;
            words >> word >> series;
            words.ignore(1);
            EXPECT_GT(series, lastSeries) << line;
            lastSeries = series;
        } else {
            EXPECT_EQ(line.rfind(continued, 0), 0u) << line;
            EXPECT_NE(series, -1) << line;
        }
        for (std::string name; words >> name;)
            EXPECT_TRUE(seriesOf.emplace(name, series).second) << name << " named twice";
    }
    const TPrinterInfoRecord models;
    for (const std::string& model : SampleModelNames()) {
        ASSERT_EQ(seriesOf.count(model), 1u) << model;
        EXPECT_EQ(seriesOf[model], models.GetSeriesCode(model)) << model;
    }
    EXPECT_EQ(seriesOf.size(), SampleModelNames().size());
}

// The names of the folder's entries and the bytes of its files.
std::map<std::string, std::vector<uint8_t>> FolderFiles(const std::filesystem::path& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<uint8_t>{};
    return files;
}

// The files of the sample of the model made on the day, by name.
std::map<std::string, std::vector<uint8_t>> SampleOf(const std::string& model, const TCivilDate& day = kFixedSampleDay)
{
    std::vector<TSampleFile> files;
    EXPECT_TRUE(SamplePrinterFiles(model, day, files));
    std::map<std::string, std::vector<uint8_t>> named;
    for (const TSampleFile& file : files)
        named[file.Name] = file.Bytes;
    return named;
}

TEST(SamplePrinterWrite, AFolderNamedThroughDotsAndLinksGetsTheSampleAndNoOtherLevelIsLeft)
{
    TTempDir root;
    std::filesystem::create_directory(root / "empty");
    std::filesystem::create_directory(root / "target");
    std::filesystem::create_directory_symlink(root / "target", root / "link");
    struct TCase {
        std::filesystem::path Given;
        std::filesystem::path Folder;  // where the sample is
    };
    const TCase cases[] = {
        {root / "x" / ".." / "empty", root / "empty"},  // an empty folder that was there
        {root / "a" / "b" / "..", root / "a"},
        {root / "link" / "n" / "." / "m", root / "target" / "n" / "m"},
        {root / "link" / "p" / ".." / "q" / "", root / "target" / "q"},
    };
    const auto sample = SampleOf("KX-4712");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Given);
        std::string error;
        ASSERT_EQ(WriteSamplePrinter("KX-4712", kFixedSampleDay, c.Given, error), 0) << error;
        EXPECT_EQ(FolderFiles(c.Folder), sample);
    }
    // Beside the samples, none of the levels the names passed through.
    using TFiles = std::map<std::string, std::vector<uint8_t>>;
    EXPECT_EQ(FolderFiles(root.Path()), (TFiles{{"a", {}}, {"empty", {}}, {"link", {}}, {"target", {}}}));
    EXPECT_EQ(FolderFiles(root / "target"), (TFiles{{"n", {}}, {"q", {}}}));
    EXPECT_EQ(FolderFiles(root / "target" / "n"), (TFiles{{"m", {}}}));
}

// A folder that holds nothing but the levels this run makes on its way to
// it ("y" of "T/y/..") is empty: it gets the sample, and those levels go.
TEST(SamplePrinterWrite, AnEmptyFolderNamedThroughALevelTheRunMakesGetsTheSample)
{
    TTempDir root;
    for (const char* folder : {"T", "E", "U"})
        std::filesystem::create_directory(root / folder);
    std::filesystem::create_directory(root / "L");
    std::filesystem::create_directory_symlink(root / "E", root / "L" / "empty-link");
    struct TCase {
        std::filesystem::path Given;
        std::filesystem::path Folder;  // where the sample is
    };
    const TCase cases[] = {
        {root / "T" / "y" / "..", root / "T"},
        {root / "L" / "empty-link" / "x" / "..", root / "E"},
        {root / "U" / "a" / "b" / ".." / "..", root / "U"},
    };
    const auto sample = SampleOf("KX-4712");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Given);
        std::string error;
        std::filesystem::path resolved;
        ASSERT_EQ(WriteSamplePrinter("KX-4712", kFixedSampleDay, c.Given, error, WriteNewFileBytesAt, &resolved), 0) << error;
        EXPECT_EQ(FolderFiles(c.Folder), sample);
        EXPECT_EQ(resolved, std::filesystem::canonical(c.Folder));
    }
    using TFiles = std::map<std::string, std::vector<uint8_t>>;
    EXPECT_EQ(FolderFiles(root / "L"), (TFiles{{"empty-link", {}}}));
}

// A level of the path that changes between the check and the writes (a link
// pointed elsewhere, a folder renamed) sends no file elsewhere: each file is
// made in the folder that was checked, and a take-back after a failure
// removes only what this run made there.
TEST(SamplePrinterWrite, APathThatChangesDuringTheRunSendsNoFileElsewhereAndTakesBackOnlyItsOwn)
{
    namespace fs = std::filesystem;
    using TFiles = std::map<std::string, std::vector<uint8_t>>;
    const TFiles sample = SampleOf("KX-4712");
    const TFiles mine = {{"mine.txt", {'m'}}};
    const auto repoint = [](const fs::path& root) {
        fs::remove(root / "link");
        fs::create_directory_symlink(root / "B", root / "link");
    };
    const auto otherProgramsFile = [](const fs::path& root) {
        fs::remove(root / "A" / "OrvikModuleId");
        WriteBytes(root / "A" / "OrvikModuleId", {0xEE});
    };
    struct TCase {
        const char* What;
        fs::path Given;  // under the root: A empty, B with the user's mine.txt, link to A, P
        int ChangeAt;    // the change comes before this write (1: the first)
        std::function<void(const fs::path& root)> Change;
        int FailsAt;  // the write that fails with a full disk, 0: none
        fs::path Folder;
        TFiles Left;  // what the folder holds at the end
    };
    const TCase cases[] = {
        {"a link pointed elsewhere", "link", 1, repoint, 0, "A", sample},
        {"a level renamed", fs::path("P") / "Q", 1, [](const fs::path& root) { fs::rename(root / "P", root / "P2"); },
         0, fs::path("P2") / "Q", sample},
        {"a link pointed elsewhere, then a full disk", "link", 1, repoint, 3, "A", {}},
        {"a link pointed elsewhere and another program's file in the folder", "link", 1,
         [&](const fs::path& root) {
             repoint(root);
             WriteBytes(root / "A" / "OrvikModuleId", {0xEE});
         },
         0, "A", {{"OrvikModuleId", {0xEE}}}},
        {"a file of this run replaced by another program's, then a full disk", "link", 3, otherProgramsFile, 3, "A",
         {{"OrvikModuleId", {0xEE}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TTempDir root;
        fs::create_directory(root / "A");
        fs::create_directory(root / "B");
        fs::create_directory(root / "P");
        WriteBytes(root / "B" / "mine.txt", {'m'});
        fs::create_directory_symlink(root / "A", root / "link");
        int writes = 0;
        const TSampleFileWriter write = [&](int at, const std::string& name, const std::vector<uint8_t>& bytes,
                                            std::error_code* ec, int* held) {
            if (++writes == c.ChangeAt)
                c.Change(root.Path());
            if (writes == c.FailsAt) {
                *ec = std::make_error_code(std::errc::no_space_on_device);
                return TWriteResult::WriteFailed;
            }
            return WriteNewFileBytesAt(at, name, bytes, ec, held);
        };
        std::string error;
        fs::path resolved;
        const int status = WriteSamplePrinter("KX-4712", kFixedSampleDay, root / c.Given, error, write, &resolved);
        EXPECT_EQ(status, c.Left == sample ? 0 : 2) << error;
        EXPECT_EQ(FolderFiles(root / c.Folder), c.Left);
        EXPECT_EQ(FolderFiles(root / "B"), mine);
        if (status == 0) {
            EXPECT_EQ(resolved, fs::canonical(root / c.Folder));
        }
    }
}

TEST(SamplePrinterWrite, TheRefusalShowsTheModelsNameWithEveryByteATerminalActsOnEscaped)
{
    TTempDir root;
    struct TCase {
        std::string Given, Shown;
    };
    const TCase cases[] = {
        {"KX-\x1b[31m\a\r\x7f", "KX-\\x1b[31m\\x07\\x0d\\x7f"},          // C0 controls and DEL
        {"\x9b" "31m\x9d" "0;t\x80\x9f", "\\x9b31m\\x9d0;t\\x80\\x9f"},  // C1 controls as bytes
        {"\xc2\x9b" "31m\xc2\x80\xc2\x9f", "\\xc2\\x9b31m\\xc2\\x80\\xc2\\x9f"},  // and as UTF-8
        {"\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},                          // the characters after them
        {"\xff\xfe\xc0\xaf\xe0\x80\xaf", "\\xff\\xfe\\xc0\\xaf\\xe0\\x80\\xaf"},  // no UTF-8, overlong forms
        {"\xed\xa0\x80\xf4\x90\x80\x80", "\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80"},  // a surrogate, past U+10FFFF
        {"\xe6\x97x\xe6", "\\xe6\\x97x\\xe6"},                              // a character cut short
        {"日本語\xf0\x9f\x96\xa8", "日本語\xf0\x9f\x96\xa8"},                  // other UTF-8 as it is
        {"a\"b\\c", "a\\\"b\\\\c"},                                           // a double quote, a backslash
    };
    for (const TCase& c : cases) {
        std::string error;
        EXPECT_EQ(WriteSamplePrinter(c.Given, kFixedSampleDay, root / "new", error), 2);
        EXPECT_EQ(error.substr(0, error.find('\n')), "no model \"" + c.Shown + "\" in the model table; one of:")
            << c.Shown;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "new"));
}

// The folder the command made with the options given (after --sample and
// --root), or a failure with what it told.
std::map<std::string, std::vector<uint8_t>> MadeByTheCommand(const std::string& model,
                                                              const std::filesystem::path& folder,
                                                              const QStringList& options)
{
    QProcess sim;
    sim.start(QString(WYK_BIN_DIR) + "/printer-sim",
              QStringList{"--sample", QString::fromStdString(model), "--root", QString::fromStdString(folder.string())} +
                  options);
    EXPECT_TRUE(sim.waitForFinished(60000));
    EXPECT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();
    return std::filesystem::is_directory(folder) ? FolderFiles(folder) : std::map<std::string, std::vector<uint8_t>>{};
}

// Two samples of a model made with one --date are alike byte for byte, and are
// the sample of that day; samples of two days differ.
TEST(SamplePrinterWrite, TwoSamplesMadeWithOneDateAreAlikeByteForByte)
{
    TTempDir root;
    for (const char* model : {"KX-7552HK", "IWL-6974HY"}) {
        SCOPED_TRACE(model);
        const auto made = [&](const std::string& name, const char* date) {
            return MadeByTheCommand(model, root / (model + name), {"--date", date});
        };
        const auto first = made("-a", "2027-02-28");
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(made("-b", "2027-02-28"), first);
        EXPECT_EQ(first, SampleOf(model, {2027, 2, 28}));
        EXPECT_NE(made("-c", "2027-03-01"), first);
    }
}

// Without --date the printer's date is the day the sample is made: the folder
// is the sample of the PC's date (of the day before or after the command, on a
// run that spans midnight).
TEST(SamplePrinterWrite, WithoutADateTheSampleIsMadeOnTheDayItIsMade)
{
    TTempDir root;
    const TCivilDate before = SampleToday();
    const auto made = MadeByTheCommand("KX-4712", root / "today", {});
    const TCivilDate after = SampleToday();
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made == SampleOf("KX-4712", before) || made == SampleOf("KX-4712", after));
}

// Two runs of the command on one new folder (neither of its last two levels
// there), started at once a few times: one makes the sample and the other
// refuses, and the folder holds one whole sample.
TEST(SamplePrinterWrite, TwoRunsAtOnceOnOneNewFolderLeaveOneWholeSample)
{
    const auto sample = SampleOf("KX-4712");
    TTempDir root;
    // Each run waits for its line of the pipe before it starts; the test
    // holds the pipe open, so that a run that comes late finds its line.
    const std::filesystem::path start = root / "start";
    ASSERT_EQ(::mkfifo(start.c_str(), 0600), 0);
    const int lines = ::open(start.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lines, 0);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const std::filesystem::path folder = root / std::to_string(attempt) / "r" / "s";
        std::filesystem::create_directory(root / std::to_string(attempt));
        std::array<QProcess, 2> runs;
        for (QProcess& run : runs) {
            run.start("sh", {"-c", "read go < \"$0\" && exec \"$@\"", QString::fromStdString(start.string()),
                             QString(WYK_BIN_DIR) + "/printer-sim", "--sample", "KX-4712", "--root",
                             QString::fromStdString(folder.string()), "--date",
                             QString::fromStdString(SampleDayText(kFixedSampleDay))});
            ASSERT_TRUE(run.waitForStarted(30000));
        }
        ASSERT_EQ(::write(lines, "\n\n", 2), 2);
        std::multiset<int> exits;
        for (QProcess& run : runs) {
            ASSERT_TRUE(run.waitForFinished(60000));
            exits.insert(run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1);
        }
        EXPECT_EQ(exits, (std::multiset<int>{0, 2})) << "try " << attempt;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << "try " << attempt;
        EXPECT_EQ(FolderFiles(folder), sample) << "try " << attempt;
    }
    ::close(lines);
}

}  // namespace SamplePrinterSimTest
