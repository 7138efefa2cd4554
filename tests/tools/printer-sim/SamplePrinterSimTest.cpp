// The simulator's sample printer (printer-sim --sample): the link finds every
// model of it, a model of each builder family lists on the three list pages
// with no box and no setup line that reads "unknown", and bad input is
// refused with nothing left behind.
#include "SamplePrinterFixture.h"

#include "SamplePrinter.h"

#include "listup/adjust/AdjustDispatch.h"
#include "listup/setup/SetupBuilderTable.h"

#include <QProcess>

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
        {"a file in place of the folder", "KX-4712", root / "file", "is not a folder"},
        {"folder that cannot be made", "KX-4712", root / "file" / "sub", "cannot make"},
    };
    for (const TCase& c : cases) {
        std::string error;
        EXPECT_EQ(WriteSamplePrinter(c.model, c.folder, error), 2) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "new"));
    EXPECT_EQ(ReadBytes(root / "used" / "param.prm"), std::vector<uint8_t>{2});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "used"), {}), 1);
    EXPECT_EQ(ReadBytes(root / "file"), std::vector<uint8_t>{1});

    // A file that cannot be written: the files written before it are taken
    // back, and the folder that was made for them, every level of it; a
    // folder that was there stays.
    int writes = 0;
    const TSampleFileWriter failThird = [&writes](const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                                                  std::error_code* ec) {
        if (++writes == 3) {
            *ec = std::make_error_code(std::errc::no_space_on_device);
            return TWriteResult::WriteFailed;
        }
        return WriteFileBytes(path, bytes, ec);
    };
    std::filesystem::create_directory(root / "empty");
    std::filesystem::create_directory(root / "kept");
    for (const std::filesystem::path& folder :
         {root / "made", root / "empty", root / "n" / "a" / "b", root / "kept" / "a" / "b" / ""}) {
        writes = 0;
        std::string error;
        EXPECT_EQ(WriteSamplePrinter("KX-4712", folder, error, failThird), 2);
        EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
        EXPECT_NE(error.find(std::make_error_code(std::errc::no_space_on_device).message()), std::string::npos) << error;
        EXPECT_EQ(writes, 3);
    }
    EXPECT_FALSE(std::filesystem::exists(root / "made"));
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
    ASSERT_EQ(WriteSamplePrinter("KX-0000", root / "new", error), 2);
    std::istringstream lines(error);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "no model \"KX-0000\" in the model table; one of:");
    // "  series  6: KX-4712 ...", its models going on under the first in
    // lines of their own where they do not fit in 100 columns.
    const std::string continued(std::string("  series  6:").size(), ' ');
    std::map<std::string, int> seriesOf;
    int series = -1;
    int lastSeries = -1;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 100u) << line;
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

}  // namespace SamplePrinterSimTest
