// The user media name editor offscreen against the printer simulator: reads
// both banks and the flag records, shows and edits the names, fills default
// names, and writes exactly the changed records under the write-session checks.
#include "dialogs/MediaTypeEditDlg.h"

#include "dialogs/MediaTypeEditHost.h"
#include "medianame/MediaNameRules.h"
#include "services/ACSProcess.h"
#include "services/SerialChecks.h"
#include "settings/ModelData.h"
#include "support/ButtonPresses.h"
#include "support/GuiTestApp.h"
#include "tools/printer-sim/ServiceFixture.h"
#include "transport/TransferRoutine.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace MediaTypeEditDlgTest {

const QColor kModelColour(0x20, 0x60, 0xC0);

// The opener's side of the dialog. Transfers and write sessions go through the fixture's services
// to the simulated printer, while the model, the language and the results of the checks are plain
// members that a test sets. The counters and the process list record what the dialog asked for.
class TTestHost final : public TMediaTypeEditHost {
public:
    TTestHost(TServiceContext& ctx, TCommJobRoutine& routine, TZUFParamData& set) : ctx_(ctx), routine_(routine), set_(set)
    {
        // Ties the job buffer to the image inside the set that WorkParamSet() hands out, so both
        // sides work on the same bytes. The set must therefore outlive the jobs and stay at its
        // address.
        ctx.Comm.BindBuffer(TJobBuffer::ParamSet2, &set.Image);
    }
    const TModelData& CurrentModel() override { return Model; }
    TZUFParamData& WorkParamSet() override { return set_; }
    void ClearWorkParamSet() override
    {
        // Assigns into the same object instead of replacing it, which keeps the address bound in
        // the constructor valid.
        set_ = TZUFParamData();
        ++clears;
    }
    std::vector<uint8_t>& ReceiveBuffer() override { return ctx_.Comm.Buffer(TJobBuffer::Transfer); }
    // The record number becomes the name of the file asked for: 0x021D is read as 021D.pid.
    int TransferRecord(uint16_t id, int job) override { return RunJobOnce(routine_, PidFileName(id), job); }
    int RequireOpeMode(const std::string&) override { return OpeModeResult; }
    int CheckPrinterModel() override { return 0; }
    int CheckPrinterSerial() override { return 0; }
    // True means failure. The count goes up before the comparison, so the first check is number 1
    // and a FailSessionAt of 0 matches none. A scripted failure ends the expression early, so no
    // session request reaches the printer for it.
    bool OpenWriteSession() override
    {
        ++sessions;
        return sessions == FailSessionAt || TACSProcess(ctx_).OpenWriteSession();
    }
    void SetTransferErrorBox(bool) override {}
    void BeginProcess(int kind) override { processes.push_back(kind); }
    void EndProcess() override { ++ends; }
    QColor ModelColour() override { return kModelColour; }
    QString OpenerCaption() override { return "Media edit"; }
    std::string LanguageName() override { return Language; }
    // Returns at once, so that waits the dialog asks for cost the tests no time.
    void Pause(int) override {}

    TModelData Model;
    int OpeModeResult = 0;
    int FailSessionAt = 0;  // the check that fails, counted from 1; 0 none
    std::string Language = "English";
    int sessions = 0;
    int clears = 0;
    int ends = 0;
    std::vector<int> processes;

private:
    TServiceContext& ctx_;
    TCommJobRoutine& routine_;
    TZUFParamData& set_;
};

// Name record data: the text, zero bytes, size bytes in all.
std::vector<uint8_t> NameData(const std::string& text, size_t size = 11)
{
    // The text may be at most size bytes long, as the copy does not check. With the default of 11
    // bytes a name of ten characters still leaves a zero at the end; NameData("AB", 6) is A, B and
    // four zeros.
    std::vector<uint8_t> d(size, 0);
    std::copy(text.begin(), text.end(), d.begin());
    return d;
}

// Fixture that joins the simulated printer, the host above and one dialog. A test usually sets the
// model with Use(), gives the printer its records with Printer(), then calls Show() and Read(),
// edits fields and calls Update(). What happened is read from the fields, the message boxes, the
// printer's log and the printer's stored records.
class MediaTypeEditDlgTest : public ServiceFixture {
protected:
    void SetUp() override
    {
        // The dialog member already exists when this runs, so it was built on an empty model. The
        // values set here and by later Use() calls count from the next showing on.
        ServiceFixture::SetUp();
        Use(30, 0x0200);
    }

    // The model's names: count records from first, named "N<i>".
    void Use(int count, uint16_t first, int modelNumber = 1, int userType = 0)
    {
        host.Model.MediaNameCount = static_cast<uint8_t>(count);
        host.Model.MediaRecordNumber = first;
        host.Model.ModelNumber = static_cast<int16_t>(modelNumber);
        host.Model.UserTypeFlag = static_cast<uint8_t>(userType);
    }
    void Printer(const TParamRecordList& records) { Put("param.prm", ParamImage(records)); }
    TParamRecordList Names(uint16_t first, int count, size_t size = 11)
    {
        TParamRecordList r;
        // Names count from 1 and records from first: with 0x0200 and 30 names, "N1" is in record
        // 0x0200 and "N30" in 0x021D.
        for (int i = 0; i < count; ++i)
            r.push_back({static_cast<uint16_t>(first + i), NameData("N" + std::to_string(i + 1), size)});
        return r;
    }
    // The data of a record in the printer's param.prm.
    std::vector<uint8_t> PrinterData(uint16_t id)
    {
        // Parses the printer's file into a set of its own, so that looking at the result leaves
        // the dialog's working set alone.
        TZUFParamData set;
        set.Image = Got("param.prm");
        // EXPECT and not ASSERT, since gtest's ASSERT macros need a function returning void. If
        // the record is missing, the failure is noted and the test goes on with whatever data r
        // holds.
        EXPECT_TRUE(set.Parse(ImageTexts()));
        TParamRecord r;
        EXPECT_EQ(set.GetRecord(id, r), 0) << id;
        return r.Data;
    }
    // Picks the log lines that start with prefix; the empty default matches all of them. "R "
    // selects reads and "W " writes. The log runs on through a test, so tests that loop over cases
    // note its size first and look at what was added.
    std::vector<std::string> PrinterLog(const std::string& prefix = "")
    {
        std::vector<std::string> out;
        for (const std::string& line : printer.Log())
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        return out;
    }
    // NameEdits holds the fields of all groups in one row, so i counts from 0 within the shown
    // group and First() adds where that group starts.
    QString Field(int i) const { return dlg.NameEdits[static_cast<size_t>(First() + i)]->text(); }
    QLineEdit* Edit(int i) const { return dlg.NameEdits[static_cast<size_t>(First() + i)]; }
    // Needs a name count that has a group, as the result is dereferenced; the test that tries 12
    // uses neither Field() nor Edit(). The count comes from the dialog, so the tests call Show()
    // first.
    int First() const { return FindMediaNameGroup(dlg.ModelNameCount)->FirstEdit; }
    void Show()
    {
        dlg.show();
        // Forgets any box that came up while showing, so that Texts() starts with the boxes of the
        // next action.
        prompt.Clear();
    }
    // A read confirmed with OK.
    void Read()
    {
        // The answer has to be waiting before the click, because the handler asks its question and
        // runs the whole read before it returns.
        prompt.QueueAnswer(IDOK);
        dlg.GetPrmButtonClick();
    }
    void Update()
    {
        prompt.QueueAnswer(IDOK);
        dlg.UpdateButtonClick();
    }
    bool Enabled(QPushButton* b) const { return b->isEnabled(); }

    QApplication& app = GuiTestApp();  // before any widget
    // The order of these members counts: the dialog takes the host in its constructor, so the host
    // is built before it and destroyed after it.
    TTestHost host{ctx, routine, paramSet2};
    TMediaTypeEditDlg dlg{host, nullptr};
};

TEST_F(MediaTypeEditDlgTest, ShowsTheGroupOfTheModelsNameCount)
{
    // 12 is a count without a group: none of the five boxes may show, and reading stays disabled.
    for (int count : {30, 16, 15, 10, 8, 12}) {
        Use(count, 0x0200);
        dlg.show();
        for (size_t g = 0; g < 5; ++g)
            EXPECT_EQ(dlg.GroupBoxes[g]->isVisibleTo(&dlg), MediaNameGroups()[g].NameCount == count) << count;
        EXPECT_EQ(dlg.GetPrmButton->isEnabled(), count != 12) << count;
        EXPECT_FALSE(dlg.UpdateButton->isEnabled());
        EXPECT_FALSE(dlg.DefaultButton->isEnabled());
        dlg.CancelButtonClick();
    }
    for (const char* name : {"Edit30", "Up16Edit16", "Up15Edit15", "Up10Edit10", "Up8Edit8", "Label80", "Label75",
                             "GroupBox5Label", "TtlLabel", "Memo2", "BottomLinePanel", "EntryButton"})
        EXPECT_NE(dlg.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(MediaTypeEditDlgTest, ReadsEveryNameRecordAndShowsTheNames)
{
    TParamRecordList records = Names(0x0200, 30);
    // The room in a field follows its own record: 6 bytes allow 5 characters and 11 bytes allow
    // 10, as the last byte stays out of the field.
    records[2].Data = NameData("AB", 6);
    records[3].Data = {'X', 0, 'Y', 0};  // a byte after the first zero
    Printer(records);
    Show();
    Read();
    ASSERT_EQ(PrinterLog("R ").size(), 30u);
    EXPECT_EQ(PrinterLog("R ").front(), "R 0200.pid");
    // 30 names from 0x0200 end at 0x0200 + 29, which is 0x021D.
    EXPECT_EQ(PrinterLog("R ").back(), "R 021D.pid");
    EXPECT_EQ(Field(0), "N1");
    EXPECT_EQ(Field(29), "N30");
    EXPECT_EQ(Field(2), "AB");
    EXPECT_EQ(Edit(2)->maxLength(), 5);
    EXPECT_EQ(Edit(0)->maxLength(), 10);
    EXPECT_EQ(Field(3), "X");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1623", "#1726"}));  // the conversion box once, then done
    EXPECT_TRUE(dlg.UpdateButton->isEnabled());
    EXPECT_TRUE(dlg.DefaultButton->isEnabled());
    EXPECT_EQ(TMediaTypeEditDlg::FieldColour(Edit(0)), QColor(Qt::white));
    // One process was begun, of kind 0, and the count below shows that it was also ended.
    EXPECT_EQ(host.processes, (std::vector<int>{0}));
    EXPECT_EQ(host.ends, 1);
}

TEST_F(MediaTypeEditDlgTest, LanguageFlagDecidesWhetherSixteenNamesAreRead)
{
    struct TCase {
        const char* what;
        std::vector<uint8_t> reply;  // empty: refused
        const char* box;
        size_t nameReads;
    };
    // With sixteen names the flag record decides before any name is asked for. A flag that is not
    // zero lets all 16 be read, and zero ends with box #1724. A reply cut short or refused counts
    // as a failed read and ends with #1730.
    const std::vector<TCase> cases = {
        {"flag set", TPrinterBehaviour::PidReply(kLanguageFlagRecord, {2}), "#1726", 16},
        {"flag zero", TPrinterBehaviour::PidReply(kLanguageFlagRecord, {0}), "#1724", 0},
        {"short reply", {0xFF, 0x00, 0x75, 0x62, 0xD7, 0x00}, "#1730", 0},
        {"refused", {}, "#1730", 0},
    };
    Use(16, 0x0100);
    Printer(Names(0x0100, 16, 10));
    for (const TCase& c : cases) {
        ResetScript();
        if (c.reply.empty())
            Refuse("7562.pid");
        else
            Put("7562.pid", c.reply);
        // All sixteen name records, 0x0100 to 0x010F, begin with "R 01" in the log, so the read of
        // the flag record 7562 is not counted.
        const size_t before = PrinterLog("R 01").size();
        Show();
        Read();
        EXPECT_EQ(PrinterLog("R 01").size() - before, c.nameReads) << c.what;
        ASSERT_FALSE(Texts().empty()) << c.what;
        EXPECT_EQ(Texts().back(), c.box) << c.what;
        EXPECT_EQ(Field(0), c.nameReads ? "N1" : "") << c.what;
        EXPECT_EQ(dlg.UpdateButton->isEnabled(), c.nameReads > 0) << c.what;
        EXPECT_TRUE(dlg.GetPrmButton->isEnabled() && dlg.CancelButton->isEnabled()) << c.what;
        dlg.CancelButtonClick();
    }
}

TEST_F(MediaTypeEditDlgTest, RotaryFlagSelectsTheUpperBank)
{
    struct TCase {
        const char* what;
        int model;
        std::vector<uint8_t> reply;  // empty: refused
        uint16_t firstRead;
    };
    // Models 14 and 66 ask for the flag, and 1 moves the read up by ten records, from 0x0300 to
    // 0x030A. A flag that is refused or has no data falls back to the lower bank without an error
    // box, unlike the language flag. Model 15 does not ask at all, even though the printer would
    // answer 1.
    const std::vector<TCase> cases = {
        {"rotary", 14, TPrinterBehaviour::PidReply(kRotaryFlagRecord, {1}), 0x030A},
        {"rotary, model 66", 66, TPrinterBehaviour::PidReply(kRotaryFlagRecord, {1, 0}), 0x030A},
        {"normal", 14, TPrinterBehaviour::PidReply(kRotaryFlagRecord, {0}), 0x0300},
        {"record without data", 14, TPrinterBehaviour::PidReply(kRotaryFlagRecord, {}), 0x0300},
        {"refused", 66, {}, 0x0300},
        {"other model", 15, TPrinterBehaviour::PidReply(kRotaryFlagRecord, {1}), 0x0300},
    };
    // Twenty names fill both banks, so the name in the first field tells which bank was read: N1
    // for the lower, N11 for the upper.
    TParamRecordList records = Names(0x0300, 20);
    Printer(records);
    for (const TCase& c : cases) {
        ResetScript();
        Use(10, 0x0300, c.model);
        if (c.reply.empty())
            Refuse("776E.pid");
        else
            Put("776E.pid", c.reply);
        const size_t before = printer.Log().size();
        Show();
        Read();
        const std::vector<std::string> all = printer.Log();
        const std::vector<std::string> log(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        ASSERT_FALSE(log.empty());
        // Ten names are read, so the last read is nine above the first: 0x0313 for the upper bank,
        // 0x0309 for the lower.
        EXPECT_EQ(log.back(), "R " + PidFileName(static_cast<uint16_t>(c.firstRead + 9))) << c.what;
        // A refused file is answered by the script before the printer logs it.
        EXPECT_EQ(std::count(log.begin(), log.end(), "R 776E.pid"), c.model == 15 || c.reply.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(Field(0).toStdString(), "N" + std::to_string(c.firstRead - 0x0300 + 1)) << c.what;
        EXPECT_EQ(dlg.RotaryFlag, c.firstRead == 0x030A ? 1 : 0) << c.what;
        EXPECT_EQ(dlg.GroupBoxes[3]->title(), c.firstRead == 0x030A ? "#789#3" : "#788") << c.what;
        EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1726"})) << c.what;
        dlg.CancelButtonClick();
    }
}

TEST_F(MediaTypeEditDlgTest, RefusedNameLeavesOnlyItsFieldEmpty)
{
    Use(8, 0x0400);
    Printer(Names(0x0400, 8));
    // Record 0x0403 is the fourth name, field 3. A refusal counts as a name the printer does not
    // have: the read goes on and ends with the normal box #1726.
    Refuse("0403.pid");
    Show();
    Read();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Field(i).toStdString(), i == 3 ? "" : "N" + std::to_string(i + 1)) << i;
    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1726"}));
    EXPECT_TRUE(dlg.UpdateButton->isEnabled());
}

TEST_F(MediaTypeEditDlgTest, FailedNameReadDropsEveryName)
{
    Use(10, 0x0500);
    Printer(Names(0x0500, 10));
    // A busy record, unlike a refused one, fails the whole read. The four names already received
    // are dropped with it, so that a half-read set can be neither shown nor written.
    Busy("0504.pid", 100);
    Show();
    Read();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Field(i), "") << i;
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), "#1730");
    EXPECT_FALSE(dlg.UpdateButton->isEnabled());
    EXPECT_TRUE(dlg.GetPrmButton->isEnabled() && dlg.CancelButton->isEnabled() && dlg.DefaultButton->isEnabled());
    EXPECT_TRUE(paramSet2.Records.empty());
    // The ten records 0x0500 to 0x0509 all match this prefix, so a read after the failed one would
    // raise the count above four.
    EXPECT_EQ(PrinterLog("R 050").size(), 4u);  // the busy one is answered by the script; nothing after it
}

TEST_F(MediaTypeEditDlgTest, KeysOvertypeAndMarkOnlyPrintableCharacters)
{
    struct TCase {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int tag;
    };
    // The cursor stands before C. A letter replaces C and sets the Tag that marks a typed field.
    // Backslash and tilde are refused, and Ctrl+X and Ctrl+V change nothing. Backspace removes B
    // but leaves the Tag at 0.
    const std::vector<TCase> cases = {
        {"letter", Qt::Key_X, Qt::NoModifier, "ABxDEFGHIJ", 1},
        {"backslash", Qt::Key_Backslash, Qt::NoModifier, "ABCDEFGHIJ", 0},
        {"tilde", Qt::Key_AsciiTilde, Qt::NoModifier, "ABCDEFGHIJ", 0},
        {"cut", Qt::Key_X, Qt::ControlModifier, "ABCDEFGHIJ", 0},
        {"paste", Qt::Key_V, Qt::ControlModifier, "ABCDEFGHIJ", 0},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, "ACDEFGHIJ", 0},
    };
    Show();
    for (const TCase& c : cases) {
        QLineEdit* e = Edit(0);
        // All cases share this one field, so the mark of the case before has to go first.
        e->setProperty("Tag", 0);
        e->setText("ABCDEFGHIJ");
        e->setCursorPosition(2);
        if (c.key == Qt::Key_Backspace)
            e->setCursorPosition(2), e->cursorBackward(false), e->cursorForward(false);
        QTest::keyClick(e, c.key, c.mods);
        EXPECT_EQ(e->text().toStdString(), c.text) << c.what;
        EXPECT_EQ(TMediaTypeEditDlg::Tag(e), c.tag) << c.what;
    }
}

// Enter in a name keeps the names typed: it closes nothing, reads nothing
// over them and writes nothing; a focused button takes it as Space does.
TEST_F(MediaTypeEditDlgTest, EnterInANameKeepsItAndPressesOnlyAFocusedButton)
{
    Show();
    const QList<QPushButton*> found = dlg.findChildren<QPushButton*>();
    const std::vector<QPushButton*> buttons(found.begin(), found.end());
    // Watches all push buttons of the dialog, so that a press Enter causes by way of a default
    // button shows up by name.
    TButtonPresses presses(buttons);
    Edit(0)->setFocus();
    Edit(0)->setText("TYPED");
    QTest::keyClick(Edit(0), Qt::Key_Return);
    EXPECT_EQ(presses.Pressed(), "");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Field(0), "TYPED");
    dlg.CancelButton->setFocus();
    QTest::keyClick(dlg.CancelButton, Qt::Key_Return);
    EXPECT_EQ(presses.Pressed(), "CancelButton");
}

TEST_F(MediaTypeEditDlgTest, LeavingAFieldPadsItWithSpaces)
{
    TParamRecordList records = Names(0x0200, 30);
    records[0].Data = NameData("AB");
    records[1].Data = {};
    Printer(records);
    Show();
    Read();
    // The event is sent straight to the field, so the test does not depend on which window is
    // active.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(Edit(0), &out);
    // An 11-byte record gives a field of ten characters, so "AB" gets eight spaces. The Tag
    // checked next stays 0: padding is not typing.
    EXPECT_EQ(Field(0), "AB        ");
    EXPECT_EQ(TMediaTypeEditDlg::Tag(Edit(0)), 0);
}

TEST_F(MediaTypeEditDlgTest, DefaultNamesFillTheGroupsLength)
{
    struct TCase {
        int count;
        const char* first;
        const char* last;
    };
    // The number is right-aligned in two places and spaces in front fill the group's length: ten
    // characters for 30 and 8 names, nine for 16.
    for (const TCase& c : std::vector<TCase>{{30, "    Type 1", "    Type30"},
                                              {16, "   Type 1", "   Type16"},
                                              {8, "    Type 1", "    Type 8"}}) {
        Use(c.count, 0x0200);
        Show();
        prompt.QueueAnswer(IDOK);
        // Nothing was read, so the button itself is disabled here; calling its handler directly
        // tests the filling without a read.
        dlg.DefaultButtonClick();
        EXPECT_EQ(Field(0).toStdString(), c.first) << c.count;
        EXPECT_EQ(Field(c.count - 1).toStdString(), c.last) << c.count;
        EXPECT_EQ(TMediaTypeEditDlg::Tag(Edit(c.count - 1)), 1);
        EXPECT_EQ(Texts(), (std::vector<std::string>{"#1725"}));
        dlg.CancelButtonClick();
    }
    // With the user type flag set, the question is #1732 instead of #1725, and Cancel leaves the
    // fields as they were.
    Use(8, 0x0200, 1, 1);
    Show();
    prompt.QueueAnswer(IDCANCEL);
    dlg.DefaultButtonClick();
    EXPECT_EQ(Field(0), "");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1732"}));
}

TEST_F(MediaTypeEditDlgTest, UpdateWritesOnlyChangedNamesUnderSessionChecks)
{
    struct TCase {
        const char* what;
        std::vector<int> changed;          // names counted from 1
        std::vector<int> checkedBefore;    // the names a session check precedes
    };
    // One session check comes first even if nothing is written. With all thirty names written,
    // further checks come before names 8, 15, 22 and 29, so seven names go under one check. Names
    // passed over bring no check: name 20 alone is written after the single first one.
    const std::vector<TCase> cases = {
        {"nothing changed", {}, {1}},
        {"only name 20", {20}, {1}},
        {"every name", {}, {1, 8, 15, 22, 29}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        TCase c = cases[n];
        // The list of the third case is filled in here, on the copy c, because it is simply 1 to
        // 30.
        if (n == 2)
            for (int i = 1; i <= 30; ++i)
                c.changed.push_back(i);
        Printer(Names(0x0200, 30));
        Show();
        Read();
        for (int k : c.changed)
            Edit(k - 1)->setText(QString("NEW%1").arg(k));
        const size_t before = printer.Log().size();
        prompt.Clear();
        Update();
        const std::vector<std::string> all = printer.Log();
        const std::vector<std::string> log(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        // Builds the exact log expected: a session check where one is due, then a write and a read
        // back of the same record for a changed name. Comparing the whole list also catches extra
        // traffic and a wrong order.
        std::vector<std::string> expected;
        size_t check = 0;
        for (int k = 1; k <= 30; ++k) {
            if (check < c.checkedBefore.size() && c.checkedBefore[check] == k) {
                expected.push_back("R S_Key");
                ++check;
            }
            if (std::find(c.changed.begin(), c.changed.end(), k) != c.changed.end()) {
                const std::string file = PidFileName(static_cast<uint16_t>(0x0200 + k - 1));
                expected.push_back("W " + file);
                expected.push_back("R " + file);
            }
        }
        EXPECT_EQ(log, expected) << c.what;
        for (int k = 1; k <= 30; ++k) {
            const bool changed = std::find(c.changed.begin(), c.changed.end(), k) != c.changed.end();
            const std::string name = (changed ? "NEW" : "N") + std::to_string(k);
            // All thirty records are compared, not just the changed ones, so a write that touched
            // a neighbour would show.
            EXPECT_EQ(PrinterData(static_cast<uint16_t>(0x0200 + k - 1)), NameData(name)) << c.what << k;
        }
        EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1727"})) << c.what;
        // After an update the names have to be read again before the next one, so reading is the
        // one of these three buttons left enabled.
        EXPECT_FALSE(dlg.UpdateButton->isEnabled());
        EXPECT_FALSE(dlg.DefaultButton->isEnabled());
        EXPECT_TRUE(dlg.GetPrmButton->isEnabled());
        EXPECT_EQ(TMediaTypeEditDlg::FieldColour(Edit(19)), QColor(Qt::white));
        dlg.CancelButtonClick();
    }
}

TEST_F(MediaTypeEditDlgTest, PaddedNameIsWrittenWithItsLastByteKept)
{
    TParamRecordList records = Names(0x0200, 30);
    records[0].Data = NameData("AB");
    // Byte 10 lies outside the ten characters of the field. A marker there shows whether the write
    // takes that byte from the received record or sets it to zero.
    records[0].Data[10] = 0x5A;
    Printer(records);
    Show();
    Read();
    // Leaving the field pads it and leaves its Tag at 0, yet the record is written below: the text
    // now differs from the one received.
    dlg.Edit1Exit(Edit(0));
    Update();
    std::vector<uint8_t> expected = NameData("AB        ");
    expected[10] = 0x5A;
    EXPECT_EQ(PrinterData(0x0200), expected);
    EXPECT_EQ(PrinterLog("W "), (std::vector<std::string>{"W 0200.pid"}));
}

// Names the printer holds go back as they came, whatever bytes they hold
// (half-width katakana set from a Japanese PC, "~", "\\", control and upper
// bytes), also once a field was left and padded, and with the bytes a name
// field may hold after the name's end: only the name the user typed is
// checked and written.
TEST_F(MediaTypeEditDlgTest, ReceivedNamesOfEveryByteClassGoBackAsTheyCame)
{
    const std::vector<std::string> received = {"AB~", "C\\D", "\xB1\xB2\xB3", "\x01\x1F", "\x7F\x80\xA0",
                                               "\xE0\xFF", "A B"};
    TParamRecordList records = Names(0x0200, 30);
    // Record 0 is left for the typed name, so received[i] sits in record 0x0201 + i and in field i
    // + 1.
    for (size_t i = 0; i < received.size(); ++i)
        records[i + 1].Data = NameData(received[i]);
    // A name whose field holds more after its zero, left as it came.
    const std::vector<uint8_t> tail = {'A', 'B', 0, 'X', 0xB1, 0, 0x7F, 0, 0, 0, 0};
    // With seven received names this is 0x0208, the record right behind them.
    const uint16_t tailId = static_cast<uint16_t>(0x0201 + received.size());
    records[received.size() + 1].Data = tail;
    Printer(records);
    Show();
    Read();
    // Takes every second name, so the list covers both fields that were padded and fields that
    // were never entered.
    for (size_t i = 0; i < received.size(); i += 2)
        dlg.Edit1Exit(Edit(static_cast<int>(i + 1)));  // passed through, padded
    Edit(0)->setText("TYPED");
    prompt.Clear();
    Update();
    for (const std::string& text : Texts())
        EXPECT_NE(text, "#1995");
    EXPECT_EQ(PrinterData(0x0200), NameData("TYPED"));
    for (size_t i = 0; i < received.size(); ++i) {
        std::vector<uint8_t> expected = NameData(received[i]);
        // A padded name has spaces from its end up to byte 9, and byte 10 stays zero: "AB~"
        // becomes three characters, seven spaces and a zero.
        if (i % 2 == 0)
            std::fill(expected.begin() + static_cast<long>(received[i].size()), expected.end() - 1, ' ');
        EXPECT_EQ(PrinterData(static_cast<uint16_t>(0x0201 + i)), expected) << i;
    }
    // The field shows just "AB", but the bytes behind the first zero must survive the update too.
    EXPECT_EQ(PrinterData(tailId), tail);
}

TEST_F(MediaTypeEditDlgTest, RotaryBankUpdateWritesTheUpperRecords)
{
    Use(10, 0x0300, 14);
    Printer(Names(0x0300, 20));
    Put("776E.pid", TPrinterBehaviour::PidReply(kRotaryFlagRecord, {1}));
    Show();
    Read();
    Edit(0)->setText("UPPER");
    Update();
    // The first field belongs to record 0x030A while the upper bank is shown. The write has to go
    // there and leave the lower bank's first name, checked below, as it was.
    EXPECT_EQ(PrinterLog("W "), (std::vector<std::string>{"W 030A.pid"}));
    EXPECT_EQ(PrinterData(0x030A), NameData("UPPER"));
    EXPECT_EQ(PrinterData(0x0300), NameData("N1"));
}

TEST_F(MediaTypeEditDlgTest, UpdateStopsOnFailuresAndKeepsWhatWasWritten)
{
    struct TCase {
        const char* what;
        std::function<void()> script;
        int sessionFailsAt;    // 0: never
        const char* box;
        size_t written;        // puts that reached the printer
    };
    // The expected counts follow from where the update stops. The second session check comes
    // before name 8, so 7 names are through; a refusal at name 3 leaves 2 and a busy name 2 leaves
    // 1. A put that is refused or busy does not reach the printer's log.
    const std::vector<TCase> cases = {
        {"session check before name 8", [] {}, 2, "#1301", 7},
        {"refused put of name 3", [this] { Refuse("0202.pid"); }, 0, "#1731", 2},
        {"busy put of name 2", [this] { Busy("0201.pid", 100); }, 0, "#1731", 1},
    };
    for (const TCase& c : cases) {
        // Takes back the refusal or busy answer of the case before, which would otherwise disturb
        // this case's read.
        ResetScript();
        Printer(Names(0x0200, 30));
        Show();
        Read();
        for (int i = 0; i < 30; ++i)
            Edit(i)->setText(QString("W%1").arg(i + 1));
        // Scripted after the read, since the same record would otherwise already fail there.
        c.script();
        // The host lives through all cases, so its count is set back for FailSessionAt to count
        // from this update's first check.
        host.sessions = 0;
        host.FailSessionAt = c.sessionFailsAt;
        const size_t before = PrinterLog("W ").size();
        prompt.Clear();
        Update();
        EXPECT_EQ(PrinterLog("W ").size() - before, c.written) << c.what;
        const std::vector<std::string> shown = Texts();
        ASSERT_FALSE(shown.empty()) << c.what;
        EXPECT_EQ(shown.back(), c.box) << c.what;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "#1727"), 0) << c.what;
        EXPECT_EQ(Field(0), "W1") << c.what;  // the names stay
        EXPECT_TRUE(dlg.GetPrmButton->isEnabled() && dlg.CancelButton->isEnabled()) << c.what;
        EXPECT_FALSE(dlg.UpdateButton->isEnabled()) << c.what;
        EXPECT_TRUE(Edit(0)->isEnabled()) << c.what;
        // A failure on the way must not leave a process open: as many are ended as were begun.
        EXPECT_EQ(host.ends, static_cast<int>(host.processes.size())) << c.what;
        host.FailSessionAt = 0;
        dlg.CancelButtonClick();
    }
}

TEST_F(MediaTypeEditDlgTest, ReadBackMustHoldWhatWasWritten)
{
    struct TCase {
        const char* what;
        std::vector<uint8_t> echo;
        std::string language;
        const char* box;
    };
    // The sizes 17 and 18 are the 11 and 12 data bytes with six more around them. In "cmp 7 1", 7
    // is the place of the first difference and 1 the name; the Japanese text takes the two in the
    // other order. A reply too short to hold a record ends with #1730.
    const std::vector<TCase> cases = {
        {"other size", TPrinterBehaviour::PidReply(0x0200, NameData("ZZ", 12)), "English", "size 1 17 18"},
        {"other byte", TPrinterBehaviour::PidReply(0x0200, NameData("ZY")), "English", "cmp 7 1"},
        {"other byte, Japanese", TPrinterBehaviour::PidReply(0x0200, NameData("ZY")), "Japanese", "cmp 1 7"},
        {"other record", TPrinterBehaviour::PidReply(0x0201, NameData("ZZ")), "English", "cmp 2 1"},
        {"no record", {0xFF, 0x00, 0x02}, "English", "#1730"},
    };
    // Message texts otherwise read as # and their number. These two get a format, so that the
    // numbers put into the box can be checked.
    TMessageIds texts({{1728, "size %d %d %d"}, {1729, "cmp %d %d"}});
    for (const TCase& c : cases) {
        Printer(Names(0x0200, 30));
        // Removes the reply of the case before, or the first read would already get it instead of
        // the real name.
        std::filesystem::remove(dir / "0200.pid");
        Show();
        Read();
        // Put in place between read and update, so the write goes to the printer but the read back
        // is answered from this file.
        Put("0200.pid", c.echo);
        Edit(0)->setText("ZZ");
        host.Language = c.language;
        prompt.Clear();
        Update();
        ASSERT_FALSE(Texts().empty()) << c.what;
        EXPECT_EQ(Texts().back(), c.box) << c.what;
        EXPECT_FALSE(dlg.UpdateButton->isEnabled()) << c.what;
        dlg.CancelButtonClick();
    }
}

TEST_F(MediaTypeEditDlgTest, SixteenNameUpdateStopsOnAZeroLanguageFlag)
{
    Use(16, 0x0100);
    Printer(Names(0x0100, 16, 10));
    Put("7562.pid", TPrinterBehaviour::PidReply(kLanguageFlagRecord, {1}));
    Show();
    Read();
    Edit(0)->setText("X");
    // The flag turns to zero after the read, which shows that the update asks for it again and
    // does not rely on the earlier answer.
    Put("7562.pid", TPrinterBehaviour::PidReply(kLanguageFlagRecord, {0}));
    prompt.Clear();
    Update();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1724"}));
    EXPECT_EQ(prompt.Boxes().back().caption, "#1739");
    EXPECT_TRUE(PrinterLog("W ").empty());
    // Nothing was sent, so all three buttons stay enabled, unlike after an update that failed on
    // its way.
    EXPECT_TRUE(dlg.UpdateButton->isEnabled() && dlg.GetPrmButton->isEnabled() && dlg.DefaultButton->isEnabled());
}

TEST_F(MediaTypeEditDlgTest, CancelEmptiesTheWorkingSetAndCloses)
{
    Printer(Names(0x0200, 30));
    Show();
    Read();
    // Without records at this point, the empty set after Cancel would prove nothing.
    ASSERT_FALSE(paramSet2.Records.empty());
    dlg.CancelButtonClick();
    EXPECT_TRUE(paramSet2.Records.empty());
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace MediaTypeEditDlgTest
