// The printer queries against the simulated printer: operating mode, firmware
// versions, module identifiers and board data, the model check, the serial
// check and the model-code check.
#include "ServiceFixture.h"

#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"

namespace PrinterQueriesSimTest {

using TBytes = std::vector<uint8_t>;

class PrinterQueriesSim : public ServiceFixture {
protected:
    // The text of the only box shown so far, or "" when none or several.
    std::string OnlyBox() const
    {
        const auto texts = Texts();
        return texts.size() == 1 ? texts[0] : std::string();
    }
    // A KX-4712 printer: its board, serial number, machine type, ink kind and versions.
    void LinkKx4712(const std::string& serial = "XQ7A123456")
    {
        Put("OrvikModuleId", Be32Bytes(0x10001002));
        Put("param.prm", ParamImage({SerialRecord(serial), {0x36, {0, 0, 0, 2}}, {0x773E, {7}}}));
        Put("inst.iq", InstIq("1.23", ""));
    }
};

TEST_F(PrinterQueriesSim, OperatingModeAnswers)
{
    struct Case {
        TBytes answer;
        int getResult;
        std::string mode;
        int isPR, isBM;
        int requireBM;
        std::string boxBM;
        int requirePR;
        std::string boxPR;
    };
    const std::string notBM = TMessageIds::Text(MSGBOX_OPEMODE_NOT_BM);
    const std::string notPR = TMessageIds::Text(MSGBOX_OPEMODE_NOT_PR);
    const Case cases[] = {
        {Bytes("BM"), 0, "BM", 1, 0, 0, "", 1, notPR},
        {Bytes("PR"), 0, "PR", 0, 1, 1, notBM, 0, ""},
        {Bytes("DG"), 0, "DG", 1, 1, 1, notBM, 0, ""},
        {Bytes("MT"), 0, "MT", 1, 1, 1, notBM, 0, ""},
        {{0x42, 0x4D, 0x00}, 3, "", 1, 1, 1, kOpeModeSizeError, 1, kOpeModeSizeError},
        {{0x00, 0x00}, 0, "", 1, 1, 1, kOpeModeSizeError, 1, kOpeModeSizeError},
        {{}, 3, "", 1, 1, 1, "", 1, ""},
    };
    for (const Case& c : cases) {
        Put("Ope.mod", c.answer);
        std::string mode = "keep";
        EXPECT_EQ(GetOpeMode(ctx, mode), c.getResult);
        EXPECT_EQ(mode, c.getResult == 0 ? c.mode : "keep");
        EXPECT_EQ(IsOpeMode(ctx, "PR"), c.isPR);
        EXPECT_EQ(IsOpeMode(ctx, "BM"), c.isBM);
        prompt.Clear();
        EXPECT_EQ(RequireOpeMode(ctx, "BM"), c.requireBM);
        EXPECT_EQ(OnlyBox(), c.boxBM);
        prompt.Clear();
        EXPECT_EQ(RequireOpeMode(ctx, "PR"), c.requirePR);
        EXPECT_EQ(OnlyBox(), c.boxPR);
        prompt.Clear();
    }
    EXPECT_EQ(host.open, 0);  // every notice ended
}

TEST_F(PrinterQueriesSim, OperatingModeRefusedOrBusy)
{
    Refuse("Ope.mod");
    std::string mode;
    EXPECT_EQ(GetOpeMode(ctx, mode), 2);
    EXPECT_EQ(IsOpeMode(ctx, "BM"), 2);
    EXPECT_EQ(RequireOpeMode(ctx, "BM"), 1);
    EXPECT_EQ(OnlyBox(), TMessageIds::Text(MSGBOX_RFN_NONSPT_ERR));
    prompt.Clear();
    ResetScript();
    Busy("Ope.mod", 10);
    EXPECT_EQ(RequireOpeMode(ctx, "BM"), 1);
    EXPECT_EQ(OnlyBox(), TMessageIds::Text(MSGBOX_PACK_COMM_ERR));
}

TEST_F(PrinterQueriesSim, VersionsFromInstIq)
{
    struct Case { TBytes file; std::string main, sub; };
    const std::string sub2 = "1.05";
    const Case cases[] = {
        {InstIq("1.23", ""), "1.23", "unknown"},
        {InstIq("2.10", "", &sub2), "2.10", "1.05"},
        {InstIq("2.10", "3.01", &sub2), "2.10", "3.01"},
    };
    for (const Case& c : cases) {
        Put("inst.iq", c.file);
        std::string main, sub;
        EXPECT_EQ(GetFirmwareVersions(ctx, main, sub, false), 0);
        EXPECT_EQ(main, c.main);
        EXPECT_EQ(sub, c.sub);
    }
    EXPECT_TRUE(host.processes.empty());
    EXPECT_EQ(host.open, 0);  // a read that begins no notice ends none
}

TEST_F(PrinterQueriesSim, VersionsOfPrintersWithoutInstIq)
{
    Refuse("inst.iq");
    Put("Ope.mod", Bytes("PR"));
    Put("Main.ver", {0x31, 0x2E, 0x32, 0x33});
    Put("Hcnt.ver", {0x00, 0x31, 0x2E, 0x30, 0x30});
    Put("Bcnt.ver", Bytes("2.00"));
    std::string main, sub;
    EXPECT_EQ(GetFirmwareVersions(ctx, main, sub, true), 0);
    EXPECT_EQ(main, "1.23");
    EXPECT_EQ(sub, "2.00");  // the first sub-controller that holds a version
    EXPECT_EQ(host.processes, std::vector<int>{PROCESS_DOWNLOAD});

    Put("Ope.mod", {0x42, 0x4D, 0x00});  // mode BM from the first two bytes: no sub version
    Put("Main.ver", Bytes("01.234"));
    sub = "keep";
    EXPECT_EQ(GetFirmwareVersions(ctx, main, sub, false), 0);
    EXPECT_EQ(main, "01.23");
    EXPECT_EQ(sub, "keep");

    Put("Ope.mod", {0x42});  // too short to hold a mode
    EXPECT_EQ(GetFirmwareVersions(ctx, main, sub, false), 1);
    EXPECT_EQ(OnlyBox(), kOpeModeSizeError);

    Refuse("Main.ver");
    Put("Ope.mod", Bytes("PR"));
    EXPECT_EQ(GetFirmwareVersions(ctx, main, sub, false), 2);
    EXPECT_EQ(main, "nonsupport");
    EXPECT_EQ(sub, "nonsupport");
}

TEST_F(PrinterQueriesSim, ModuleIdentifierReaders)
{
    using TReader = int (*)(TServiceContext&, uint32_t&);
    const std::pair<const char*, TReader> readers[] = {
        {"OrvikModuleId", GetModuleId}, {"OrvikHModuleId", GetHModuleId},
        {"OrvikRModuleId", GetRModuleId}, {"OrvikMModuleId", GetMModuleId}};
    for (const auto& [name, read] : readers) {
        uint32_t id = 7;
        Put(name, {0x12, 0x34, 0x56, 0x78});
        EXPECT_EQ(read(ctx, id), 0) << name;
        EXPECT_EQ(id, 0x12345678u);
        for (const TBytes& wrong : {TBytes{1, 2, 3}, TBytes{1, 2, 3, 4, 5}}) {
            Put(name, wrong);
            EXPECT_EQ(read(ctx, id), 3) << name;
        }
        EXPECT_EQ(id, 0x12345678u);
        std::filesystem::remove(dir / name);
        EXPECT_EQ(read(ctx, id), 2) << name;
    }
    Busy("OrvikModuleId", 10);
    uint32_t id = 0;
    EXPECT_EQ(GetModuleId(ctx, id), 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PrinterQueriesSim, BoardDependentData)
{
    boarddependent_binary_data data;
    EXPECT_EQ(GetBoardDependent(ctx, data), 2);
    EXPECT_EQ(data.module_id, TBytes(4, 0));
    EXPECT_EQ(data.board_id, TBytes(6, 0));
    EXPECT_EQ(data.byte_10, TBytes(1, 0));
    EXPECT_EQ(data.bytes_11_15, TBytes(5, 0));

    Put("BoardDependent", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(GetBoardDependent(ctx, data), 0);
    EXPECT_EQ(data.module_id, (TBytes{1, 2, 3, 4}));
    EXPECT_EQ(data.board_id, (TBytes{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(data.byte_10, TBytes{11});
    EXPECT_EQ(data.bytes_11_15, (TBytes{12, 13, 14, 15, 16}));

    Put("BoardDependent", TBytes(15, 1));
    EXPECT_EQ(GetBoardDependent(ctx, data), 3);
}

TEST_F(PrinterQueriesSim, ModelCheckAgainstTheSelectedModel)
{
    const std::string tryLink =
        TMessageIds::Text(MSGBOX_TRY_AUTO_MODEL_SEL) + "\n\n" + TMessageIds::Text(MSGBOX_CNFG_MAIN_INFO_CLEAR);
    struct Case { const char* selected; uint32_t printer; int result; std::string box; };
    const Case cases[] = {
        {"KX-4712", 0x10001002, 0, ""},
        {"KX-5812", 0x1FF01001, 0, ""},         // variant digits take no part
        {"KX-5812", 0x10001011, 1, tryLink},    // another bit differs
        {"CZ-8319CG", 0x10001058, 0, ""},       // any model of the series
        {"KX-4712", 0x10001004, 1, tryLink},    // another model of the same series
        {"KX-4712", 0x10009999, 1, tryLink},    // a board no model knows
        {"KX-216JB_200V", 0x40001044, 0, ""},   // one board, four models
        {"KX-4712", 0, 1, kModuleIdSizeError},
    };
    for (const Case& c : cases) {
        Select(c.selected);
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        Put("OrvikModuleId", Be32Bytes(c.printer));
        ctx.PrinterModuleId = 5;
        EXPECT_EQ(CheckPrinterModel(ctx), c.result) << c.selected << " " << c.printer;
        EXPECT_EQ(OnlyBox(), c.box) << c.selected;
        EXPECT_EQ(ctx.PrinterModuleId, c.printer ? c.printer : 5u);
    }
    EXPECT_EQ(host.linkStarts, 3);
    EXPECT_EQ(host.open, 0);
}

TEST_F(PrinterQueriesSim, ModelCheckWithUnknownSelectedAsks)
{
    Select("unknown");
    Put("OrvikModuleId", Be32Bytes(0x10001002));
    prompt.QueueAnswer(IDOK);
    EXPECT_EQ(CheckPrinterModel(ctx), 0);
    prompt.QueueAnswer(IDCANCEL);
    EXPECT_EQ(CheckPrinterModel(ctx), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>(2, TMessageIds::Text(MSGBOX_SELECT_MODEL_PRN_DIFF_CONT)));
    EXPECT_EQ(host.linkStarts, 0);

    prompt.Clear();
    Put("OrvikModuleId", {1, 2, 3});
    EXPECT_EQ(CheckPrinterModel(ctx), 1);
    EXPECT_EQ(OnlyBox(), kModuleIdSizeError);
}

TEST_F(PrinterQueriesSim, SerialCheckKeepsThePrinterIdentity)
{
    Select("KX-4712");
    LinkKx4712();
    EXPECT_EQ(CheckPrinterSerial(ctx), 0);
    EXPECT_EQ(ctx.PrinterSerial, "XQ7A123456");
    EXPECT_EQ(ctx.PrinterMachineType, 0u);  // not in the single-record reply
    EXPECT_EQ(ctx.PrinterInkKind, 7);
    EXPECT_EQ(ctx.SerialLabel, "XQ7A123456");
    EXPECT_EQ(ctx.FwVerLabel, "1.23");
    EXPECT_TRUE(Texts().empty());

    // A printer that refuses single records gives the same from param.prm,
    // with the machine type of the whole image.
    printer.SetOptions({.servePidFiles = false});
    ctx.PrinterSerial.clear();
    EXPECT_EQ(CheckPrinterSerial(ctx), 0);
    EXPECT_EQ(ctx.PrinterSerial, "XQ7A123456");
    EXPECT_EQ(ctx.PrinterMachineType, 2u);
    EXPECT_EQ(ctx.PrinterInkKind, 0);  // the ink-kind record is refused too
}

TEST_F(PrinterQueriesSim, SerialCheckRefusals)
{
    struct Case { const char* model; std::string serial; int answer; int result; std::string box; };
    const std::string tagQuestion = TMessageIds::Text(MSGBOX_PRINTER_SERIAL_CONF) + "\nSerial:XZ4A123456";
    const Case cases[] = {
        {"KX-4712", "XZ4A123456", IDOK, 1, TMessageIds::Text(MSGBOX_PRINTER_SERIAL_MISMATCH)},
        {"unknown", "XZ4A123456", IDYES, 0, tagQuestion},
        {"unknown", "XZ4A123456", IDNO, 1, tagQuestion},
        {"KX-4712", std::string(12, '\0'), IDOK, 1, kSerialFormatError},
        {"CZ-8319CG", "OQ3A123456", IDOK, 0, ""},      // the series accepts these serials
        {"KX-5812EC", "QU2A123456", IDOK, 0, ""},      // the first three of a four-letter tag
    };
    for (const Case& c : cases) {
        Select(c.model);
        LinkKx4712(c.serial);
        prompt.Clear();
        prompt.QueueAnswer(c.answer);
        EXPECT_EQ(CheckPrinterSerial(ctx), c.result) << c.model << " " << c.serial;
        EXPECT_EQ(OnlyBox(), c.box) << c.model << " " << c.serial;
    }
}

TEST_F(PrinterQueriesSim, UnknownModelWithoutSerialLeavesNoStaleIdentity)
{
    Select("unknown");
    printer.SetOptions({.servePidFiles = false});
    Put("param.prm", TBytes(4096, 0xFF));
    ctx.PrinterSerial = "OLD0000001";
    ctx.PrinterMachineType = 3;
    ctx.PrinterInkKind = 4;
    ctx.SerialLabel = "OLD0000001";
    EXPECT_EQ(CheckPrinterSerial(ctx), 0);
    EXPECT_EQ(ctx.PrinterSerial, "");
    EXPECT_EQ(ctx.PrinterMachineType, 0u);
    EXPECT_EQ(ctx.PrinterInkKind, 0);
    EXPECT_EQ(ctx.SerialLabel, "-");
    EXPECT_TRUE(Texts().empty());

    // The same after going on without a serial record.
    Put("param.prm", ParamImage({}));
    ctx.PrinterSerial = "OLD0000001";
    prompt.QueueAnswer(IDOK);
    EXPECT_EQ(CheckPrinterSerial(ctx), 0);
    EXPECT_EQ(OnlyBox(), TMessageIds::Text(MSGBOX_PRINTER_NONSERIAL_CONT));
    EXPECT_EQ(ctx.PrinterSerial, "");

    // A selected model stops instead.
    Select("KX-4712");
    prompt.Clear();
    Put("param.prm", TBytes(4096, 0xFF));
    EXPECT_EQ(CheckPrinterSerial(ctx), 1);
    EXPECT_EQ(OnlyBox(), TMessageIds::Text(MSGBOX_PRINTER_PARAM_NONE));
}

TEST_F(PrinterQueriesSim, SerialFromTheWholeImage)
{
    Select("KX-4712");
    LinkKx4712();
    std::string serial;
    EXPECT_EQ(GetSerialFromParamPrm(ctx, serial), 0);
    EXPECT_EQ(serial, "XQ7A123456");
    Put("param.prm", TBytes(4096, 0xFF));
    EXPECT_EQ(GetSerialFromParamPrm(ctx, serial), 1);
    EXPECT_EQ(serial, "");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PrinterQueriesSim, ModelCodeRecord)
{
    Select("OQ-8368ZR");  // model code 4
    struct Case { TBytes record; int result; std::string box; };
    const Case cases[] = {
        {{0x00, 0x05, 0x00, 0x04}, 0, ""},  // the upper half takes no part
        {{0x00, 0x00, 0x00, 0x02}, 1, TMessageIds::Text(MSGBOX_MACHINE_TYPE_DISAG)},
        {{0x00, 0x01}, 1, kModelCodeFormatError},
    };
    for (const Case& c : cases) {
        Put("param.prm", ParamImage({{29, c.record}}));
        prompt.Clear();
        EXPECT_EQ(CheckPidModelCode(ctx, 29), c.result);
        EXPECT_EQ(OnlyBox(), c.box);
    }
    prompt.Clear();
    EXPECT_EQ(CheckPidModelCode(ctx, 0), 0);
    Refuse("001D.pid");
    EXPECT_EQ(CheckPidModelCode(ctx, 29), 2);
    EXPECT_TRUE(Texts().empty());
}

}  // namespace PrinterQueriesSimTest
