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
    };
    for (const TCase& c : cases) {
        TSetupPageFixture f;
        TMessageIds ids;
        f.host.SelectModel(c.model);
        const TModelData& model = f.host.IniFile().CurrentModel;
        TParamRecordList records = c.records;
        records.push_back({static_cast<uint16_t>(std::stoi(model.SerialRecordId)),
                           TextOf(TMachineTypeRecord().GetSerialTagByName(c.model) + "123456",
                                  static_cast<size_t>(std::stoi(model.SerialRecordSize)))});
        TTempDir dir;
        const auto path = dir.Path() / "p.prm";
        WriteBytes(path, f.host.Image(records));
        f.page.Open(path.string());
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)}) << c.model;
        const QStringList lines = f.UserTypeLines();
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << c.model << ": " << line.toStdString();
        EXPECT_EQ(lines.count("User Type: 1") + lines.count("Media Type: 1"), 1) << c.model;
        EXPECT_EQ(lines.count(QString(56, '-')), 2 * model.MediaNameCount) << c.model;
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
    TSetupPageFixture f;
    TMessageIds ids;
    const std::string name = "KX-535HY";
    f.host.SelectModel(name);
    const TModelData& model = f.host.IniFile().CurrentModel;
    const TParamRecordList records = {
        {static_cast<uint16_t>(std::stoi(model.SerialRecordId)),
         TextOf(TMachineTypeRecord().GetSerialTagByName(name) + "123456", static_cast<size_t>(std::stoi(model.SerialRecordSize)))},
        {30574, BigEndian(1, 1)},          // the rotary unit
        {31000, TextOf("PAPER A", 11)},    // user type 1
        {32400, BigEndian(1, 1)},          // its height mode and height
        {32450, BigEndian(125, 2)},
        {31010, TextOf("ROLL 80", 11)},    // rotary user type 1
        {32610, BigEndian(200, 1)},        // its roller pitch and height
        {32460, BigEndian(800, 2)},
    };
    TTempDir dir;
    const auto path = dir.Path() / "p.prm";
    WriteBytes(path, f.host.Image(records));
    f.page.Open(path.string());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1263)});
    EXPECT_EQ(f.rotary, 1);
    const QStringList lines = f.UserTypeLines();
    for (const char* line : {"    [ 1] User Type                      = PAPER A",
                                "            [ 3] Height                 = Manual (Media Height = 12.5mm)",
                                "        [ 10] Initialization",
                                "    [ 1] User Type(Rotary)              = ROLL 80",
                                "                 Diameter               = 67.8mm",
                                "                 Roller Pitch           = Wide"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(lines.count("User Type: 1" + QString::fromStdString(GetMessageText(3))), 1);
    EXPECT_EQ(lines.count(QString(56, '-')), 2 * 2 * model.MediaNameCount);
}

}  // namespace SetupInfoTabPageTest
