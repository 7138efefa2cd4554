// The printer link and the serial-number registration against the simulated
// printer: identification by module identifier and serial tag, the fall-back
// to the alternative port, the backup after a change and the registration in
// both operating modes.
#include "ServiceFixture.h"

#include "services/PrinterLink.h"
#include "services/ServiceMessages.h"

#include <functional>
#include <list>

namespace PrinterLinkSimTest {

using TBytes = std::vector<uint8_t>;

// A loopback port on which nothing answers. The socket stays bound for the
// rest of the run, so that no other program on the machine can take the
// port and answer on it.
uint16_t DeadPort()
{
    static std::list<TSimSocket> held;
    TSimSocket& s = held.emplace_back();
    EXPECT_TRUE(s.Bind(0));
    return s.Port();
}

class PrinterLinkSim : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        link.StandardPort = sim.Port();
        link.AlternatePort = sim.Port();
        Select("unknown");
        host.selected.clear();
    }

    // A printer: main board, parameters with a serial number (none when
    // empty), operating mode and versions.
    void Printer(uint32_t board, const std::string& serial, const std::string& mode = "BM")
    {
        Put("OrvikModuleId", Be32Bytes(board));
        Put("param.prm", ParamImage(serial.empty() ? TParamRecordList{} : TParamRecordList{SerialRecord(serial)}));
        Put("Ope.mod", Bytes(mode));
        Put("inst.iq", InstIq("1.23", ""));
    }
    // The serial-number entry of the engineer: writes the serial into the
    // working set as the entry dialog does (or nothing when empty).
    void Enter(const std::string& serial)
    {
        host.entry = [this, serial](TSerialEntryForm& form) {
            const std::string padded = serial.empty() ? "----------" : serial;
            form.NewSerialModel = padded.substr(0, 3);
            form.NewSerialDest = padded.substr(3, 1);
            form.NewSerialNum = padded.substr(4);
            auto& records = paramSet2.Records;
            records.erase(std::remove_if(records.begin(), records.end(), [](auto& r) { return r.ID == 5; }),
                          records.end());
            if (!serial.empty())
                records.push_back(SerialRecord(serial));
            return true;
        };
    }
    std::string PrinterSerialRecord()
    {
        TZUFParamData set;
        set.Image = Got("param.prm");
        TParamRecord r;
        if (!set.Parse(ImageTexts()) || set.GetRecord(5, r) != 0)
            return "none";
        return std::string(r.Data.begin(), std::find(r.Data.begin(), r.Data.end(), 0));
    }
    std::vector<std::string> Ids(std::initializer_list<int> ids)
    {
        std::vector<std::string> texts;
        for (int id : ids)
            texts.push_back(TMessageIds::Text(id));
        return texts;
    }

    TPrinterLink link{ctx};
};

TEST_F(PrinterLinkSim, LinkByModuleIdentifierAndBackupOnChange)
{
    Printer(0x10001002, "XQ7A123456");
    host.autoBackup = true;
    EXPECT_FALSE(link.Run());
    EXPECT_EQ(host.selected, std::vector<std::string>{"KX-4712"});
    EXPECT_EQ(ctx.PrinterModuleId, 0x10001002u);
    EXPECT_EQ(ctx.PrinterSerial, "XQ7A123456");
    EXPECT_EQ(ctx.SerialLabel, "XQ7A123456");
    EXPECT_EQ(ctx.FwVerLabel, "1.23");
    EXPECT_EQ(host.backups, 1);
    EXPECT_EQ(ctx.ActionTag, kLinkActionTag);
    EXPECT_EQ(Texts(), Ids({MSGBOX_AUTOPM_SEL_FIN}));

    // The same printer again: nothing changed, no backup.
    EXPECT_FALSE(link.Run());
    EXPECT_EQ(host.backups, 1);
    EXPECT_EQ(Texts(), Ids({MSGBOX_AUTOPM_SEL_FIN, MSGBOX_AUTOPM_SEL_FIN}));

    // Another firmware version: backed up, and a failed backup is reported.
    Put("inst.iq", InstIq("1.24", ""));
    host.backupResult = 2;
    TMessageIds texts({{MSGBOX_PINFOBU_BKUP_FAIL, "backup %s failed"}});
    prompt.Clear();
    EXPECT_FALSE(link.Run());
    EXPECT_EQ(host.backups, 2);
    EXPECT_EQ(Texts(), std::vector<std::string>{"backup WYK_AC_027 failed"});
}

TEST_F(PrinterLinkSim, ModelsOnOneBoardAreToldApartByTheirSerialTag)
{
    for (const auto& [serial, model] : {std::pair{"ZI2A123456", "KX-5812J"}, std::pair{"QU2A123456", "KX-5812"}}) {
        host.selected.clear();
        Printer(0x10001001, serial);
        EXPECT_FALSE(link.Run());
        EXPECT_EQ(host.selected, std::vector<std::string>{model});
    }
}

TEST_F(PrinterLinkSim, FallBackToTheAlternativePort)
{
    link.StandardPort = DeadPort();
    Put("serialnum", Bytes("XQ7A123456"));
    ctx.PrinterModuleId = 9;
    EXPECT_FALSE(link.Run());
    EXPECT_EQ(host.selected, std::vector<std::string>{"KX-4712"});
    EXPECT_EQ(target.Port(), sim.Port());
    EXPECT_EQ(sim.Requests("OrvikModuleId"), 0);
    EXPECT_EQ(ctx.PrinterModuleId, 9u);
    EXPECT_EQ(ctx.SerialLabel, "-");
    EXPECT_EQ(Texts(), Ids({MSGBOX_AUTOPM_SEL_FIN}));

    struct Case { const char* serial; std::vector<int> boxes; };
    for (const Case& c : {Case{"N/A", {MSGBOX_LINK_SERIAL_NONE_CHECK}},
                          Case{"ABCD123456", {MSGBOX_LINK_MODEL_NOT_FOUND, MSGBOX_AUTOPM_SEL_FIN}}}) {
        prompt.Clear();
        host.selected.clear();
        Put("serialnum", Bytes(c.serial));
        EXPECT_FALSE(link.Run());
        EXPECT_EQ(host.selected, std::vector<std::string>{"unknown"}) << c.serial;
        std::vector<std::string> expected;
        for (int id : c.boxes)
            expected.push_back(TMessageIds::Text(id));
        EXPECT_EQ(Texts(), expected) << c.serial;
    }
}

TEST_F(PrinterLinkSim, NoAnswerOnEitherPortAsksToTryAgain)
{
    link.StandardPort = DeadPort();
    link.AlternatePort = DeadPort();
    struct Case { int answer; bool again; std::vector<std::string> selected; };
    for (const Case& c : {Case{IDYES, true, {}}, Case{IDNO, false, {"disconnect"}}, Case{IDCANCEL, false, {}}}) {
        host.selected.clear();
        prompt.Clear();
        prompt.QueueAnswer(c.answer);
        EXPECT_EQ(link.Run(), c.again);
        EXPECT_EQ(host.selected, c.selected);
        EXPECT_EQ(Texts(), Ids({MSGBOX_LINK_ERR_RETRY_CONF}));
        EXPECT_EQ(comm.RetryOnTimeout, 1);  // the quick probe has used it up
    }
}

TEST_F(PrinterLinkSim, PrintersThatCannotBeIdentified)
{
    struct Case { TBytes board; std::vector<int> boxes; };
    const Case cases[] = {
        {{0, 0, 0, 0}, {MSGBOX_ENTRY_MODULEID_ERROR}},
        {{0x10, 0x00, 0x10}, {MSGBOX_ENTRY_MODULEID_ERROR}},
        {Be32Bytes(0x10009999), {MSGBOX_LINK_MODEL_NOT_FOUND}},
    };
    for (const Case& c : cases) {
        Printer(0x10001002, "XQ7A123456");
        Put("OrvikModuleId", c.board);
        host.selected.clear();
        prompt.Clear();
        EXPECT_FALSE(link.Run());
        EXPECT_EQ(host.selected, std::vector<std::string>{"unknown"});
        std::vector<std::string> expected;
        for (int id : c.boxes)
            expected.push_back(TMessageIds::Text(id));
        EXPECT_EQ(Texts(), expected);
    }
    // A blank parameter memory, read whole because the single record is refused.
    printer.SetOptions({.servePidFiles = false});
    Printer(0x10001002, "XQ7A123456");
    Put("param.prm", TBytes(4096, 0xFF));
    prompt.Clear();
    EXPECT_FALSE(link.Run());
    EXPECT_EQ(Texts(), Ids({MSGBOX_PRINTER_PARAM_NONE}));
}

// Only a completed link shows a printer in the header: every other way out
// drops the printer linked before, so nothing stale is shown or backed up.
TEST_F(PrinterLinkSim, AFailedLinkLeavesNoPrinterInTheHeader)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::vector<int> answers;
    } cases[] = {
        {"nobody at the address", [this] { link.StandardPort = link.AlternatePort = DeadPort(); }, {IDCANCEL}},
        {"nobody at the address, disconnected", [this] { link.StandardPort = link.AlternatePort = DeadPort(); },
         {IDNO}},
        {"a main board of no model", [this] { Put("OrvikModuleId", Be32Bytes(0x10009999)); }, {}},
        {"no serial number, mode PR", [this] { Printer(0x10001002, "XQ7A000000", "PR"); }, {}},
        {"linked by the serial file alone",
         [this] {
             link.StandardPort = DeadPort();
             Put("serialnum", Bytes("XQ7B000001"));
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        link.StandardPort = link.AlternatePort = sim.Port();
        Printer(0x10001002, "XQ7A123456");
        ASSERT_FALSE(link.Run());
        ASSERT_EQ(ctx.SerialLabel, "XQ7A123456");
        ASSERT_EQ(ctx.FwVerLabel, "1.23");

        c.arrange();
        prompt.Clear();
        for (int a : c.answers)
            prompt.QueueAnswer(a);
        link.Run();
        EXPECT_EQ(ctx.SerialLabel, "-");
        EXPECT_EQ(ctx.FwVerLabel, "-");
        EXPECT_EQ(ctx.PrinterSerial, "");
    }
}

TEST_F(PrinterLinkSim, WithoutSerialNumberInModePrNothingIsRegistered)
{
    Printer(0x10001002, "XQ7A000000", "PR");
    EXPECT_FALSE(link.Run());
    EXPECT_TRUE(host.selected.empty());
    EXPECT_EQ(Texts(), Ids({MSGBOX_LINK_SERIAL_NONE_CHGBM}));

    Printer(0x10001002, "XZ4A123456", "PR");  // a tag of another board
    prompt.Clear();
    EXPECT_FALSE(link.Run());
    EXPECT_EQ(Texts(), Ids({MSGBOX_LINK_SERIAL_DIFF_BM_CHANGE}));
    EXPECT_TRUE(host.selected.empty());
}

TEST_F(PrinterLinkSim, RegistrationInModeBmWritesTheWholeImage)
{
    Select("KX-4712");
    host.selected.clear();
    Printer(0x10001002, "", "BM");
    Enter("XQ7A654321");
    TMessageIds texts({{MSGBOX_ENTRY_SERIALNO_CONF, "enter %s?"}});
    prompt.QueueAnswer(IDOK);  // the warning
    prompt.QueueAnswer(IDOK);  // the confirmation
    EXPECT_FALSE(link.Run());
    ASSERT_EQ(host.entryForms.size(), 1u);
    const TSerialEntryForm& form = host.entryForms[0];
    EXPECT_EQ(form.OldSerialModel + form.OldSerialDest + form.OldSerialNum, "---" "-" "------");
    EXPECT_EQ(form.NewSerialTags, std::vector<std::string>{"XQ7"});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1853", "enter XQ7A654321?", "#1256"}));
    EXPECT_EQ(link.LinkedModel, "KX-4712");
    EXPECT_EQ(host.selected, std::vector<std::string>{"KX-4712"});
    EXPECT_EQ(PrinterSerialRecord(), "XQ7A654321");
    EXPECT_EQ(sim.Requests("S_Key"), 1);
}

TEST_F(PrinterLinkSim, RegistrationInModePrWritesOneRecord)
{
    Select("KX-4712");
    ctx.PrinterModuleId = 0x10001002;
    Printer(0x10001002, "XQ7A000000", "PR");
    Enter("XQ7A111111");
    prompt.QueueAnswer(IDOK);
    EXPECT_EQ(link.RegisterSerialNumber(), 0);
    const TSerialEntryForm& form = host.entryForms.at(0);
    EXPECT_EQ(form.OldSerialModel, "XQ7");
    EXPECT_EQ(form.OldSerialDest, "A");
    EXPECT_EQ(form.OldSerialNum, "000000");
    EXPECT_EQ(PrinterSerialRecord(), "XQ7A111111");
    EXPECT_EQ(sim.Requests("0005.pid"), 1);
    EXPECT_EQ(sim.Requests("S_Key"), 0);
}

TEST_F(PrinterLinkSim, RegistrationReportsRefusalsAndSendsNoBrokenRecord)
{
    Select("KX-4712");
    Printer(0x10001002, "XQ7A000000", "PR");
    Enter("XQ7A111111");
    Refuse("0005.pid", "Not allowed to write");
    prompt.QueueAnswer(IDOK);
    EXPECT_EQ(link.RegisterSerialNumber(), 1);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_PACK_COMM_ERR));
    EXPECT_EQ(PrinterSerialRecord(), "XQ7A000000");

    // No serial record left to put into a single-record file: nothing is sent.
    ResetScript();
    Enter("");
    prompt.Clear();
    prompt.QueueAnswer(IDOK);
    const int before = sim.Requests("0005.pid");
    EXPECT_EQ(link.RegisterSerialNumber(), 1);
    EXPECT_EQ(Texts().back(), kSerialRecordError);
    EXPECT_EQ(sim.Requests("0005.pid"), before);

    // Cancelled entry or confirmation: nothing written.
    host.entry = nullptr;
    EXPECT_EQ(link.RegisterSerialNumber(), 1);
    Enter("XQ7A111111");
    prompt.QueueAnswer(IDCANCEL);
    EXPECT_EQ(link.RegisterSerialNumber(), 1);
    EXPECT_EQ(sim.Requests("0005.pid"), before);
    EXPECT_EQ(PrinterSerialRecord(), "XQ7A000000");

    // A printer in neither mode gets nothing either.
    Put("Ope.mod", Bytes("DG"));
    prompt.QueueAnswer(IDOK);
    prompt.Clear();
    prompt.QueueAnswer(IDOK);
    EXPECT_EQ(link.RegisterSerialNumber(), 1);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_SERIAL_ENT_FIN));
    EXPECT_EQ(PrinterSerialRecord(), "XQ7A000000");
}

}  // namespace PrinterLinkSimTest
