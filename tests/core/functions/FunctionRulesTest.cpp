// Decisions of the service functions on serial texts, versions and replies.
#include "functions/FunctionNames.h"
#include "functions/FunctionRules.h"
#include "functions/ParamRecordRequest.h"
#include "transport/TransferRoutine.h"

#include <gtest/gtest.h>

namespace FunctionRulesTest {

using Bytes = std::vector<uint8_t>;

TEST(FunctionRules, HeadRankFirmwareTable)
{
    struct Case {
        const char* model;
        const char* version;
        bool digits, second;
    } cases[] = {
        {"GV-787T", "2.99", true, false},  {"GV-787T", "3.00", false, false}, {"GV-787T", "3.04", true, false},
        {"GV-787T", "4.00", false, false}, {"GV-787T", "2.03", false, false}, {"GV-787R", "1.02", true, false},
        {"GV-787R", "1.01", false, false}, {"GV-787N", "3.04", true, false},  {"GV-4786T", "2.02", true, false},
        {"KX-7515K", "1.10", false, false}, {"KX-7515K", "1.11", false, true}, {"KX-7515KC", "1.05", false, true},
    };
    for (const Case& c : cases) {
        THeadRankFlags flags;
        ASSERT_TRUE(GetHeadRankFlags(c.model, c.version, flags)) << c.model << " " << c.version;
        EXPECT_EQ(flags.DigitSelect, c.digits) << c.model << " " << c.version;
        EXPECT_EQ(flags.SecondLayout, c.second) << c.model << " " << c.version;
    }
    THeadRankFlags flags;
    EXPECT_FALSE(GetHeadRankFlags("GV-787T", "unknown", flags));
    EXPECT_FALSE(IsHeadRankVersionModel("KX-7512"));
    EXPECT_TRUE(IsHeadRankVersionModel("GV-786T"));
}

TEST(FunctionRules, HeadRankRecordsByMask)
{
    const TParamRecordList records = {{0x100, Bytes(4)}, {0x102, Bytes(4)}, {0x103, Bytes(2)}};
    THeadRankLayout layout{3, 0b101, 0x100, 4, 0};
    EXPECT_EQ(CheckHeadRankRecords(records, layout), THeadRankCheck::Ok);  // 0x101 not examined
    layout.HeadMask = 0b111;
    EXPECT_EQ(CheckHeadRankRecords(records, layout), THeadRankCheck::Missing);
    layout = {4, 0b1000, 0x100, 4, 0};
    EXPECT_EQ(CheckHeadRankRecords(records, layout), THeadRankCheck::WrongSize);
    layout = {40, 1u << 20, 0x100, 4, 0};  // more heads than the dialog has: the rest is not examined
    EXPECT_EQ(CheckHeadRankRecords(records, layout), THeadRankCheck::Ok);
    EXPECT_EQ(HeadRankEditLength(false, 2), 40);
    EXPECT_EQ(HeadRankEditLength(true, 2), 60);
    EXPECT_EQ(HeadRankEditLength(false, 1), 60);
}

TEST(FunctionRules, ModeChangeReplies)
{
    struct Case {
        int result;
        Bytes reply;
        TModeSwitchStart want;
    } cases[] = {
        {TR_FAILED, {}, TModeSwitchStart::CommError},        {TR_BUSY, {'P', 'R'}, TModeSwitchStart::CommError},
        {TR_REFUSED, {}, TModeSwitchStart::Unreadable},      {TR_DONE, {}, TModeSwitchStart::Unreadable},
        {TR_DONE, {'P'}, TModeSwitchStart::Unreadable},      {TR_DONE, {0, 0}, TModeSwitchStart::Unreadable},
        {TR_DONE, {'P', 'R', 0}, TModeSwitchStart::Unreadable}, {TR_DONE, {'B', 'M'}, TModeSwitchStart::AlreadyBm},
        {TR_DONE, {'P', 'R'}, TModeSwitchStart::Switchable}, {TR_DONE, {'D', 'G'}, TModeSwitchStart::Switchable},
        {TR_DONE, {'M', 'T'}, TModeSwitchStart::Switchable}, {TR_DONE, {'I', 'S'}, TModeSwitchStart::NotSwitchable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyModeForSwitch(c.result, c.reply), c.want) << c.result << " " << c.reply.size();

    Bytes reply(24, 0xEE);
    reply[16] = 0;
    reply[17] = 0;
    EXPECT_EQ(ClassifyRebootReply(TR_DONE, reply), TRebootAnswer::Accepted);
    reply[17] = 1;
    EXPECT_EQ(ClassifyRebootReply(TR_DONE, reply), TRebootAnswer::Declined);
    EXPECT_EQ(ClassifyRebootReply(TR_DONE, Bytes(23)), TRebootAnswer::NotSupported);
    EXPECT_EQ(ClassifyRebootReply(TR_REFUSED, Bytes(24)), TRebootAnswer::NotSupported);
    EXPECT_EQ(ClassifyRebootReply(TR_BUSY, Bytes(24)), TRebootAnswer::CommError);
}

TEST(FunctionRules, SerialTexts)
{
    EXPECT_TRUE(IsCompleteSerialText("ABC1234567"));
    EXPECT_FALSE(IsCompleteSerialText("ABC123456"));
    EXPECT_FALSE(IsCompleteSerialText("ABC12345678"));
    EXPECT_FALSE(IsCompleteSerialText(std::string("ABC\0" "234567", 10)));

    EXPECT_EQ(CheckGlpmSerial("N/A", "unknown"), TGlpmSerialCheck::UnknownModel);
    EXPECT_EQ(CheckGlpmSerial("", "unknown"), TGlpmSerialCheck::UnknownModel);
    EXPECT_TRUE(IsPrinterLinked("SN1", "KX-7512"));
    EXPECT_FALSE(IsPrinterLinked("-", "KX-7512"));
    EXPECT_FALSE(IsPrinterLinked("SN1", "disconnect"));
}

TEST(FunctionRules, SavedFileNames)
{
    TSystemTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 15;
    t.hour = 9;
    t.minute = 5;
    t.second = 7;
    EXPECT_EQ(MaintenanceNameStem("ABC1234  \r", 2026, 12, 15, 9, 5), "ABC1234_2026-12-15_09-05");
    EXPECT_EQ(MaintenanceNameStem("../x", 2024, 200, 1, 0, 0), "x_2024-200-01_00-00");
    EXPECT_EQ(ParamBackupFileName(true, "ABC1234567", "KX-7512", t), "ABC1234567_2026-12-15_09-05.prm");
    EXPECT_EQ(ParamBackupFileName(false, "", "KX-7512", t), "KX-7512.prm");
    EXPECT_EQ(RdiFileName("SN/1", t), "SN1_2026-12-15_09-05-07.rdi");
}

TEST(FunctionRules, RecordRequestByThirtyTwoBitId)
{
    const TParamRecordList records = {{5, {1, 2}}, {5, {9, 9, 9, 9}}, {6, {}}, {7, {1, 2, 3, 4, 5, 6, 7}}};
    const TParamRecordList copy = records;
    Bytes out(100, 0xAA);
    struct Case {
        int64_t id;
        uint32_t size;
        int result;
        Bytes out;
    } cases[] = {
        {5, 2, 0, {1, 2}},          {5, 4, 2, {0, 0, 0, 0}}, {5, 0, 0, {1, 2}},
        {6, 0, 0, {}},              {7, 0, 0, {1, 2, 3, 4, 5, 6, 7}},
        {8, 0, 1, {}},              {8, 3, 1, {0, 0, 0}},
        {0x10005, 2, 1, {0, 0}},    {-1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RequestParamRecord(c.id, c.size, out, records), c.result) << c.id << "/" << c.size;
        EXPECT_EQ(out, c.out) << c.id << "/" << c.size;
    }
    EXPECT_EQ(RequestParamRecord(1, 0, out, {}), 1);
    ASSERT_EQ(records.size(), copy.size());
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].Data, copy[i].Data);
}

}  // namespace FunctionRulesTest
