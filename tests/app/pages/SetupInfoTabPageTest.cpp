#include "app/pages/FakeParamHost.h"
#include "common/BigEndian.h"
#include "support/GuiTestApp.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "pages/SetupInfoTabPage.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace SetupInfoTabPageTest {

struct TSetupPageFixture {
    bool app = (GuiTestApp(), true);
    TScriptedPrompt prompt;
    TFakeParamHost host;
    std::unique_ptr<QWidget> sheet{new QWidget};
    std::uint8_t rotary = 0;
    TSetupInfoTabPage page{host, sheet.get(), rotary};

    QStringList UserTypeLines() const
    {
        return sheet->findChild<QPlainTextEdit*>("UserTypeMemo")->toPlainText().split('\n');
    }
    QComboBox* Combo() const { return sheet->findChild<QComboBox*>("UT_ListUpTgtComboBox"); }
};

TEST(SetupInfoTabPage, TargetListPicksListUserTypesAnew)
{
    TSetupPageFixture f;
    // A model of the family with rotary user types, and its user-type count.
    std::string name;
    for (const auto& [modelName, model] : f.host.IniFile().ModelMap)
        if (model.ModelNumber == 13 && model.MediaNameCount >= 2)
            name = modelName;
    ASSERT_FALSE(name.empty());
    f.host.SelectModel(name);
    const int count = f.host.IniFile().CurrentModel.MediaNameCount;
    f.page.Core().ModelName = name;
    f.rotary = 1;
    f.page.FillListUpTargetCombo(12, name, true);
    ASSERT_EQ(f.Combo()->count(), 1 + 2 * count);

    const QString rule(56, '-');
    emit f.Combo()->activated(2);
    EXPECT_EQ(f.UserTypeLines(), (QStringList{rule, "User Type: 2", rule, ""}));

    const QString rotaryHeader = "User Type: 1" + QString::fromStdString(GetMessageText(3));
    emit f.Combo()->activated(count + 1);
    EXPECT_EQ(f.UserTypeLines(), (QStringList{rule, rotaryHeader, rule, ""}));

    // The first entry lists every user type, then every rotary one; the memo shows it from the top.
    emit f.Combo()->activated(0);
    const QStringList all = f.UserTypeLines();
    EXPECT_EQ(all.size(), 4 * 2 * count);
    EXPECT_EQ(all[1], "User Type: 1");
    EXPECT_EQ(all[4 * count + 1], rotaryHeader);
    EXPECT_EQ(f.sheet->findChild<QPlainTextEdit*>("UserTypeMemo")->textCursor().position(), 0);
}

// A text record's bytes, zero-filled to its size.
std::vector<uint8_t> TextOf(const std::string& s, size_t size)
{
    std::vector<uint8_t> b(s.begin(), s.end());
    b.resize(size, 0);
    return b;
}

std::vector<uint8_t> SerialText(const std::string& s)
{
    return TextOf(s, 12);
}

struct TListedPageFixture : TSetupPageFixture {
    TListedPageFixture()
    {
        host.SelectModel("KX-4712");
        page.Core().ListUp = [](TSetupInfoCore& p, int, int) {
            p.SetupMemo.Add("Machine Type            = 1");
            return true;
        };
    }
    TMessageIds ids;
    template <typename T>
    T* Find(const char* name) { return sheet->findChild<T*>(name); }
};

TEST(SetupInfoTabPage, OpenShowsTheListAndClearEmptiesIt)
{
    TListedPageFixture f;
    QPushButton* save = f.Find<QPushButton>("SU_SaveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(f.Combo()->isEnabled());

    TTempDir dir;
    const auto path = dir.Path() / "p.prm";
    WriteBytes(path, f.host.Image({{5, SerialText("XQ7C123456")}}));
    f.page.Open(path.string());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)});
    EXPECT_EQ(f.Find<QPlainTextEdit>("SetupMemo")->toPlainText(), "Machine Type            = 1");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(f.Combo()->isEnabled());
    EXPECT_EQ(f.Find<QLabel>("SU_SerialLabel")->text(), "XQ7C123456 (KX-4712)");
    EXPECT_EQ(f.Find<QLabel>("SU_FilePathLabel")->text(), QString::fromStdString(path.string()));
    EXPECT_EQ(f.Find<QLabel>("SU_T_CreDateLabel")->text(), "Creation Date");
    EXPECT_TRUE(f.host.Marks["SIR"]);
    EXPECT_EQ(f.host.IniFile().SuibOpenDirPath, dir.Path().string());

    f.page.Clear(true);
    EXPECT_EQ(f.Find<QPlainTextEdit>("SetupMemo")->toPlainText(), "");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(f.Find<QLabel>("SU_SerialLabel")->text(), "");
    EXPECT_EQ(f.Find<QLabel>("SU_T_CreDateLabel")->text(), "Receive Date");
    EXPECT_FALSE(f.host.Marks["SIR"]);
}

TEST(SetupInfoTabPage, SaveWritesTheListedFileAndARefusedFileLeavesThePageEmpty)
{
    TListedPageFixture f;
    TTempDir dir;
    const auto refused = dir.Path() / "p.PRM";
    WriteBytes(refused, f.host.Image({{5, SerialText("XQ7C123456")}}));
    f.page.Open(refused.string());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1422)});
    EXPECT_FALSE(f.Find<QPushButton>("SU_SaveButton")->isEnabled());
    EXPECT_FALSE(f.host.Marks["SIR"]);

    const auto path = dir.Path() / "p.prm";
    WriteBytes(path, f.host.Image({{5, SerialText("XQ7C123456")}}));
    f.page.Open(path.string());
    const auto saved = dir.Path() / "list.txt";
    f.prompt.QueuePath(saved.string());
    f.page.Save();
    ASSERT_EQ(f.prompt.Dialogs().size(), 1u);
    EXPECT_EQ(f.prompt.Dialogs()[0].fileName.rfind("STU_XQ7C123456_", 0), 0u) << f.prompt.Dialogs()[0].fileName;
    const std::vector<uint8_t> bytes = ReadBytes(saved);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(text.find("Machine Type            = 1\r\n"), std::string::npos);
}

std::vector<uint8_t> BigEndian(uint64_t value, size_t size)
{
    std::vector<uint8_t> b(size);
    WriteBigEndian(b.data(), value, size);
    return b;
}

// Selects the model and opens a parameter file of its records and a serial
// number of its tag on the page; the model's numbers.
const TModelData& OpenFileOf(TSetupPageFixture& f, const std::string& modelName, TParamRecordList records)
{
    f.host.SelectModel(modelName);
    const TModelData& model = f.host.IniFile().CurrentModel;
    records.push_back({static_cast<uint16_t>(std::stoi(model.SerialRecordId)),
                       TextOf(TMachineTypeRecord().GetSerialTagByName(modelName) + "123456",
                              static_cast<size_t>(std::stoi(model.SerialRecordSize)))});
    TTempDir dir;
    const auto path = dir.Path() / "p.prm";
    WriteBytes(path, f.host.Image(records));
    f.page.Open(path.string());
    return model;
}

TEST(SetupInfoTabPage, OpenedParameterFileListsTheUserTypesOfItsFamily)
{
    struct TCase {
        const char* model;
        TParamRecordList records;  // user type 1's
        std::vector<QString> lines;
    };
    const TCase cases[] = {
        {"KX-7533BQ",
         {{400, TextOf("1.05", 6)}, {31950, TextOf("GLOSSY", 11)}, {31700, BigEndian(9, 1)}},
         {"[ 1]: MediaType      = GLOSSY", "     [ 1]: Print Mode   = Mode10", "     [ 2]: Adjust Print"}},
        {"IWL-7563CG",
         {{31000, TextOf("PVC", 11)}, {31300, BigEndian(40, 2)}, {35001, BigEndian(1, 1)}},
         {"[ 1]: User Type      = PVC", "          [ 1]: Initial Print", "     [ 4]: PreHeater    = 104F"}},
        {"KX-8352BR",
         {{31000, TextOf("FILM", 11)}, {31500, BigEndian(300, 2)}},
         {"[ 1]: User Type      = FILM", "     [ 4]: Thickness    = 300um"}},
        {"KX-7526K",
         {{31000, TextOf("BANNER", 11)}, {31500, BigEndian(150, 4)}},
         {"User                 = BANNER", "[ 5]: Thickness      = 1.5mm", "[11]: Initial"}},
        {"KX-7552HK",
         {{31000, TextOf("RIGID", 11)}, {32200, BigEndian(100, 2)}},
         {"User                 = RIGID", "[12]: Low Speed      = Off", "[13]: Add Y Layer    = "}},
        {"KX-533",
         {{31000, TextOf("PAPER A", 11)}, {31350, BigEndian(40, 2)}},
         {"    [ 1] User Type                      = PAPER A", "        [ 8] Heater                     = 40C"}},
        {"IWL-272HY",
         {{31000, TextOf("PAPER B", 11)}, {32050, BigEndian(123, 4)}},
         {"    [ 1] User Type                      = PAPER B",
          "            [ 3] Origin                   PF = 12.3mm  CR = 0.0mm", "        [10] Initialization"}},
        {"IWL-6974HY",
         {{400, TextOf("1.05", 6)}, {31000, TextOf("FILM", 11)}, {32900, BigEndian(1, 1)}},
         {"    [ 1] User Type                      = FILM",
          QString(46, ' ') + " (Conf. Height = On)", "        [ 8] Initialization"}},
        {"IWL-7593HG",
         {{31000, TextOf("CANVAS", 11)}, {31500, BigEndian(250, 2)}},
         {"    [ 1] User Type                      = CANVAS", "        [ 5] Thickness                  = 250um"}},
        {"KX-8357DR",
         {{31000, TextOf("BANNER", 11)}, {31300, BigEndian(40, 2)}},
         {"[ 1]: User Type      = BANNER", "     [ 4]: Heater(Upper)= 40C", "     [ 8]: User Copy"}},
        {"IWL-4763CG-F",
         {{31000, TextOf("VINYL", 11)}, {31400, BigEndian(0, 2)}},
         {"[ 1]: User Type      = VINYL", "     [ 6]: Dryer        = Off", "     [ 8]: Thickness    = "}},
        {"IWL-T563CG-F",
         {{31000, TextOf("CUT", 11)}, {32650, BigEndian(25, 1)}},
         {"    [ 1] User Type                      = CUT", "            [ 4] Cut Offset             = 0.25mm"}},
        {"IWL-7563CG-F4",
         {{31000, TextOf("PVC", 11)}, {31050, BigEndian(27, 1)}},
         {"[ 1] Media Type                         = PVC", "    [ 5] Print Mode                     = Super Draft"}},
        {"KX-7512",
         {{31950, TextOf("PAPER", 11)}, {31300, BigEndian(15, 2)}},
         {"[ 1]: MediaType      = PAPER", "     [ 6]: Standby Heat = 15min"}},
    };
    for (const TCase& c : cases) {
        TSetupPageFixture f;
        TMessageIds ids;
        const TModelData& model = OpenFileOf(f, c.model, c.records);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)}) << c.model;
        const QStringList lines = f.UserTypeLines();
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << c.model << ": " << line.toStdString();
        EXPECT_EQ(lines.count("User Type: 1") + lines.count("Media Type: 1"), 1) << c.model;
        EXPECT_EQ(lines.count(QString(56, '-')), 2 * model.MediaNameCount) << c.model;
    }
}

TEST(SetupInfoTabPage, OpenedFilesOfTheOlderFamiliesListTheirMenuSetup)
{
    struct TCase {
        const char* model;
        TParamRecordList records;
        std::vector<QString> lines;
    };
    const TCase cases[] = {
        {"KX-7533BQ",
         {{30052, BigEndian(1, 1)}, {30531, BigEndian(4, 1)}, {10023, BigEndian(460000, 4)}, {400, TextOf("1.05", 6)},
          {30535, BigEndian(3, 1)}},
         {"Cleaning Mode  : Normal", "[ 2]: Effect         = Fine1", "     CR Motor  :        90%",
          "[27]: Ink Set        = Dummy", "      SleepModeTimer = "}},
        {"IWL-7563CG",
         {{35000, BigEndian(1, 1)}, {30501, BigEndian(0, 1)}, {10023, BigEndian(460000, 4)},
          {482, BigEndian(1234567, 8)}, {400, TextOf("2.04", 6)}},
         {"<Display>", "      Language       = English", "[ 2]: Spitting       = Off", "<Roll Paper Remain>",
          "      Remain Ink     = "}},
        {"IWL-7593CG",
         {{35000, BigEndian(1, 1)}, {30528, BigEndian(2, 1)}, {400, TextOf("2.00", 6)}},
         {"<Display>", "[27]: Single Head    = Head2", "[33]: Select Nozzle", "      Cleaning Type  = "}},
        {"KX-7526K",
         {{30100, BigEndian(0, 1)}, {30561, BigEndian(1, 1)}, {30560, BigEndian(125, 4)}, {400, TextOf("1.10", 6)}},
         {"Cleaning Mode  : Short", "<< Setup >>", "                       (CR : 12.5mm / PF : 0.0mm)",
          "[14]: CR Maintenance   ", "<< Initial >>"}},
        {"KX-7535HK",
         {{97, BigEndian(1, 4)}, {30566, BigEndian(0, 1)}, {400, TextOf("1.03", 6)}},
         {"<< Setup >>", "     Layer Multi Strike", "[17]: White Mainte.  = Normal", "<< Maintenance >>"}},
    };
    for (const TCase& c : cases) {
        TSetupPageFixture f;
        TMessageIds ids;
        OpenFileOf(f, c.model, c.records);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)}) << c.model;
        const QStringList lines = f.sheet->findChild<QPlainTextEdit*>("SetupMemo")->toPlainText().split('\n');
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << c.model << ": " << line.toStdString();
        if (std::string(c.model) == "IWL-7563CG") {
            // The motor counts grouped by the page's separator.
            const std::string sep = f.page.Core().CountSeparator;
            const QString cr = QString::fromStdString("     CR Motor  :        90% (Now : 460" + sep + "000 / Total : 1" +
                                                      sep + "234" + sep + "567)");
            EXPECT_TRUE(lines.contains(cr)) << cr.toStdString();
        }
    }
}

TEST(SetupInfoTabPage, OpenedParameterFileListsTheMenuSetupOfFamily47)
{
    struct TCase {
        const char* model;
        TParamRecordList records;
        std::vector<const char*> lines;
    };
    const TCase cases[] = {
        {"KX-533",
         {{400, TextOf("1.02", 6)}, {10057, BigEndian(1, 4)}, {30531, BigEndian(25, 4)},
          {10023, BigEndian(2300000, 4)}, {482, BigEndian(10000000, 8)}, {34000, BigEndian(2, 1)}},
         {"Head Height    : High", "[ 1] Setup", "        [14] Start Feed                 = 2.5mm",
          "    [ 4] Initialization", "[ 3] Maintenance", "[ 4] Printer Status",
          "         CR Motor                       :         50% (Now : 2,300,000 / Total : 10,000,000)",
          "[ 5] SleepMode                          = 12h"}},
        {"KX-235HY",
         {{400, TextOf("2.04", 6)}, {30522, {10, 0, 0, 1}}, {10064, BigEndian(6, 4)}, {10063, BigEndian(27000000, 4)}},
         {"Cleaning Mode  : unknown", "            [ 3] Varnish                = cnt",
          "        [ 4] IP Address                 =  10.  0.  0.  1", "    [ 7] Daily Maint.",
          "         UV Lamp                        :         50%"}},
        // The rotary unit: the current rotary user type follows the Setup heading.
        {"KX-535HY",
         {{400, TextOf("1.03", 6)}, {30574, BigEndian(1, 1)}, {30584, BigEndian(0, 1)},
          {31010, TextOf("ROLL 80", 11)}, {10024, BigEndian(1767000000, 8)}},
         {"Rotary Mode    : On", "    [ 1] User Type(Rotary)              = ROLL 80",
          "        [ 4] Spitting                   = ", "    [ 6] Daily Maint.",
          "         PF Motor                       :         90% (Now : 1,767,000,000 / Total : none)",
          "[ 5] Option", "[ 6] SleepMode                          = "}},
    };
    for (const TCase& c : cases) {
        TSetupPageFixture f;
        TMessageIds ids;
        f.page.Core().CountSeparator = ",";
        OpenFileOf(f, c.model, c.records);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)}) << c.model;
        const QStringList lines = f.sheet->findChild<QPlainTextEdit*>("SetupMemo")->toPlainText().split('\n');
        for (const char* line : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << c.model << ": " << line;
    }
}

TEST(SetupInfoTabPage, OpenedSeries20FileListsTheMenuSetupAndEveryUserType)
{
    TSetupPageFixture f;
    TMessageIds ids;
    f.host.SelectModel("CZ-8519CG");
    TTempDir dir;
    const auto path = dir.Path() / "p.prm";
    WriteBytes(path, f.host.Image({{5, SerialText("XKC123456")},
                                   {32000, BigEndian(1, 1)},
                                   {37001, TextOf("PAPER", 7)},
                                   {36200, BigEndian(2, 1)},
                                   {36212, BigEndian(50500, 4)},
                                   {30400, {192, 168, 1, 5}},
                                   {30504, BigEndian(1, 1)},
                                   {400, BigEndian(1500000000000, 8)}}));
    f.page.Open(path.string());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)});
    auto* memo = f.sheet->findChild<QPlainTextEdit*>("SetupMemo");
    const QStringList lines = memo->toPlainText().split('\n');
    for (const QString& line : {QString(40, '-'), QString("[Media Setup]"), QString(" Media       = PAPER"),
                                QString(" Roll2"), QString(" Length      = 50m"),
                                QString(" IP Address  = 192.168.001.005"), QString::fromUtf8(" WriteMode   = Write･Prn"),
                                QString(" K:1500ml"), QString("[Maintenance]")})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    EXPECT_EQ(lines.first(), QString(40, '-'));
    EXPECT_EQ(memo->textCursor().position(), 0);
    // The middle dot of the write mode is the halfwidth one.
    EXPECT_TRUE(memo->toPlainText().contains(QChar(0xFF65)));
    const QStringList userTypes = f.UserTypeLines();
    EXPECT_EQ(userTypes.count(QString(56, '-')), 2 * 16);
    EXPECT_EQ(userTypes[1], "Media Type: 1");
}

TEST(SetupInfoTabPage, OpenedParameterFileOfARotaryModelListsItsRotaryUserTypes)
{
    struct TCase {
        const char* model;
        uint16_t rotaryRecord;  // the rotary unit
        TParamRecordList records;  // user type 1 and rotary user type 1
        std::vector<const char*> lines;
    };
    const TCase cases[] = {
        {"KX-535HY",
         30574,
         {{31000, TextOf("PAPER A", 11)}, {32400, BigEndian(1, 1)}, {32450, BigEndian(125, 2)},
          {31010, TextOf("ROLL 80", 11)}, {32610, BigEndian(200, 1)}, {32460, BigEndian(800, 2)}},
         {"    [ 1] User Type                      = PAPER A",
          "            [ 3] Height                 = Manual (Media Height = 12.5mm)", "        [ 10] Initialization",
          "    [ 1] User Type(Rotary)              = ROLL 80", "                 Diameter               = 67.8mm",
          "                 Roller Pitch           = Wide"}},
        {"IWL-572HY",
         10703,
         {{31000, TextOf("PAPER A", 11)}, {32400, BigEndian(0, 1)}, {31550, BigEndian(1234, 4)},
          {31010, TextOf("ROLL 1", 11)}, {32610, BigEndian(200, 1)}, {32460, BigEndian(768, 2)}},
         {"    [ 1] User Type                      = PAPER A",
          "            [ 3] Height                 = Auto (PG Offset = 12.3mm)", "        [10] Initialization",
          "    [ 1] User Type(Rotary)              = ROLL 1", "                 Diameter               = 65.5mm",
          "                 Roller Pitch           = Wide", "        [ 7] Initialization"}},
    };
    for (const TCase& c : cases) {
        TSetupPageFixture f;
        TMessageIds ids;
        TParamRecordList records = c.records;
        records.push_back({c.rotaryRecord, BigEndian(1, 1)});
        const TModelData& model = OpenFileOf(f, c.model, records);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)}) << c.model;
        EXPECT_EQ(f.rotary, 1) << c.model;
        const QStringList lines = f.UserTypeLines();
        for (const char* line : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << c.model << ": " << line;
        EXPECT_EQ(lines.count("User Type: 1" + QString::fromStdString(GetMessageText(3))), 1) << c.model;
        EXPECT_EQ(lines.count(QString(56, '-')), 2 * 2 * model.MediaNameCount) << c.model;
    }
}

// The menu setup of a family's model from an opened parameter file: the real
// listing, in the language of the settings.
TEST(SetupInfoTabPage, OpenedParameterFileListsTheMenuSetupOfItsFamily)
{
    struct TCase {
        const char* model;
        const char* language;
        TParamRecordList records;
        std::vector<const char*> lines;
    };
    const TCase cases[] = {
        {"IWL-572HY",
         "Japanese",
         {{10703, BigEndian(1, 1)}, {30501, BigEndian(2, 1)}, {30502, BigEndian(12, 4)}, {34000, BigEndian(10, 1)}},
         {"Rotary Mode    : On", "        [ 4] フラッシング               ＝  メディア上(リターン回数  ＝  12回)",
          "[ 5] オプション", "    [ 2] クリーニングタイマー           ＝  オフ"}},
        {"IWL-T563CG-F",
         "English",
         {{10057, BigEndian(0, 4)}, {30513, BigEndian(5, 2)}, {10044, BigEndian(11520, 4)}},
         {"Head Height    : Low", "        [ 2] Pass Wait                  = 0.5sec",
          "         Pump                           :         50%", "[ 5] SleepMode"}},
        {"IWL-6974HY",
         "English",
         {{400, TextOf("1.10", 6)}, {85, {0, 100, 201, 255, 0, 0, 0, 0}}, {31250, {0xFF, 0xFB}}},
         {"    [ 6] Soak Cleaning", "         Slot4                          :        -26%",
          "        [ 5] Micro Change               = -0.05%", "[ 7] Sleep Mode"}},
        {"IWL-7593HG",
         "English",
         {{400, TextOf("1.03", 6)}, {30518, BigEndian(2, 1)}, {30520, BigEndian(49500, 4)}, {30534, BigEndian(0, 1)}},
         {"Head Height                             = unknown", "                  Roll2(Length = 50m)",
          "                    (PrintStop = Off)", "          [ 3]: Print Stop              = ", "[ 9] Sleep Mode"}},
        {"IWL-7593CG-F",
         "Japanese",
         {{400, TextOf("1.03", 6)}, {660, BigEndian(0, 4)}, {10077, BigEndian(35280, 4)}, {30500, BigEndian(0, 1)},
          {31000, TextOf("PVC", 11)}, {900, BigEndian(1, 1)}},
         {"<Initial Settings>", "[ 1]: User Type      = PVC", "[26]: AutoNozzleCheck= ",
          "     Pump1     :        90%", "<RollPaperRemain>"}},
        {"KX-5812",
         "English",
         {{30052, BigEndian(1, 1)}, {30500, BigEndian(0, 1)}, {30531, BigEndian(4, 1)}, {30516, BigEndian(1, 1)},
          {33000, BigEndian(49500, 4)}},
         {"Cleaning Mode  : Normal", "[ 2]: Effect         = Fine1", "[18]: RollKind       = Roll1(Length = 49m)",
          "     CR Motor  :unknown"}},
        {"KX-7552HG4",
         "Japanese",
         {{10058, BigEndian(0, 4)}, {10064, BigEndian(5, 4)}, {30565, BigEndian(2, 1)},
          {85, {0, 100, 201, 255, 0, 0, 0, 0}}},
         {"Head Height    : Low", "          [ 2]: Varnish        = 2cnt", "[ 9]: Auto Cleaning    ",
          "     Cleaning  :unknown", "         Slot4     :       -26%", "[ 1]: Daily Maint."}},
        {"KX-8357DRN",
         "English",
         {{440, BigEndian(3, 4)}, {30518, BigEndian(4, 1)}, {10075, std::vector<uint8_t>(16, 0xFF)}},
         {"Head Height    : unknown", "[ 4]: RollKind       = 4", "     Max               96L",
          "     Wiping1   :        -1cnt", "[ 4]: Job"}},
        {"IWL-7592CG-F",
         "Japanese",
         {{10058, BigEndian(1, 4)}, {30500, BigEndian(0, 1)}, {31000, TextOf("PVC", 11)}, {30518, BigEndian(0, 1)}},
         {"以下の内容は F/W v2.00 時点の仕様に基づいています。", "ヘッド高さ                              ＝  Low2",
          "[ 1] メディア設定                       ＝  PVC", "    [ 3] メディア調整                   ＝  Type1",
          "    [ 4] ロール紙長さ設定               ＝  オフ"}},
        // Series 23: the current media type's lines follow its line.
        {"GV-787R",
         "Japanese",
         {{30500, BigEndian(45, 1)}, {31105, BigEndian(1, 1)}, {30505, BigEndian(50, 4)}, {43400, {0x42, 0xC8, 0, 0}}},
         {"【パネル設定】", "・種類                    ＝  光沢紙", "・エフェクト              ＝  Wave",
          "    用紙幅                ＝   50mm", "・スケール                ＝  100.0%",
          "・MACアドレス             ＝  サポート外"}},
        {"GV-786R",
         "English",
         {{30500, BigEndian(40, 1)}, {43110, BigEndian(1, 1)}, {43123, BigEndian(3, 1)}, {43143, BigEndian(7, 2)},
          {43163, BigEndian(50, 2)}, {30522, {0xC0, 0xA8, 0, 1}}},
         {"[Panel]", " Media           = MonoTrac", " Condition       = ", " PenNo.    Width     ColorNo.  Tone",
          "  3        0.25mm     7         50%", " IP Address      = 192.168.  0.  1", "[Utility]"}},
    };
    for (const TCase& c : cases) {
        TSetupPageFixture f;
        TMessageIds ids;
        f.host.IniFile().Language = c.language;
        OpenFileOf(f, c.model, c.records);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)}) << c.model;
        const QStringList lines = f.sheet->findChild<QPlainTextEdit*>("SetupMemo")->toPlainText().split('\n');
        for (const char* line : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << c.model << ": " << line;
    }
}

// A series-23 file: its menu setup alone; the target list then lists its
// media types by name.
TEST(SetupInfoTabPage, OpenedSeries23FileListsItsMediaTypesThroughTheTargetList)
{
    TSetupPageFixture f;
    TMessageIds ids;
    const TModelData& model = OpenFileOf(f, "GV-787R", {{31102, BigEndian(2, 1)}});
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)});
    const QStringList setup = f.sheet->findChild<QPlainTextEdit*>("SetupMemo")->toPlainText().split('\n');
    EXPECT_EQ(setup.first(), "[Panel]");
    EXPECT_EQ(setup.last(), "");
    EXPECT_EQ(f.UserTypeLines(), QStringList{""});
    ASSERT_EQ(f.Combo()->count(), 1 + model.MediaNameCount);
    EXPECT_EQ(f.Combo()->itemText(3), "Plain");

    const QString rule(56, '-');
    emit f.Combo()->activated(3);
    const QStringList plain = f.UserTypeLines();
    ASSERT_GT(plain.size(), 7);
    EXPECT_EQ(plain.mid(0, 3), (QStringList{rule, "Media:Plain", rule}));
    EXPECT_EQ(plain[7], " Effect          = Fog");
    emit f.Combo()->activated(0);
    const QStringList all = f.UserTypeLines();
    EXPECT_EQ(all.count(rule), 2 * model.MediaNameCount);
    EXPECT_TRUE(all.contains("Media:MonoTrac"));
    EXPECT_TRUE(all.contains("Media:User4"));
}

}  // namespace SetupInfoTabPageTest
