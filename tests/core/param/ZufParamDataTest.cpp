/*
 * Checks the parameter image in both directions, then record lookups, the single-record stream and
 * images made from text rows. InitHeader fixes ImageSize, BuildImage turns Records into Image, and
 * Parse fills Records from Image. The writer tests compare the result with bytes put together by
 * the fixture's helpers; the reader tests parse such hand-made images, some of them damaged.
 * Refused calls are checked by their message box and by what they leave unchanged.
 */
#include "param/ZufParamData.h"

#include "core/param/ParamImageFixture.h"
#include "lang/FormatText.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ZufParamDataTest {

using namespace paramtest;

Bytes ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TZUFParamData NewSet(uint32_t size)
{
    // StandardModel supplies the model texts directly, so these tests need no settings object.
    TZUFParamData set;
    set.InitHeader(size, StandardModel());
    return set;
}

// ---------------------------------------------------------------- writer

TEST(ZufParamDataBuild, NewSetGivesHeaderZeroTableAndFillTail)
{
    TZUFParamData set = NewSet(16372);
    ASSERT_TRUE(set.BuildImage());
    ASSERT_EQ(set.Image.size(), 16372u);
    const Bytes header(set.Image.begin(), set.Image.begin() + 32);
    // Bytes 0-3 hold the tag, 4-7 the version with the high byte first, and 8-15 the mark with its
    // bits inverted, so 'O' 0x4F is stored as 0xB0. The system name follows at 16, the slot count
    // at 24 as 0, 5, and the last six bytes are fill.
    const Bytes expectHeader{'j', 'o', 's', 'L', 0, 0, 0, 1, 0xB0, 0x8D, 0x89, 0x96, 0x94, 0xB1, 0x89, 0x92,
                             'Q', 'U', 'I', 'L', 'N', 0, 2, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(header, expectHeader);
    // Header and table take 32 + 5 * 96 = 512 bytes, so the zeros end and the fill starts there.
    EXPECT_TRUE(std::all_of(set.Image.begin() + 32, set.Image.begin() + 512, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(set.Image.begin() + 512, set.Image.end(), [](uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(set.ModelName, "KX-7512");
}

TEST(ZufParamDataBuild, ImageOf512HasNoTailAnd511IsRefused)
{
    // 512 is the smallest size for five slots and leaves no room for records; one byte less cannot
    // hold the table.
    TZUFParamData set = NewSet(512);
    ASSERT_TRUE(set.BuildImage());
    EXPECT_EQ(set.Image, ImageHeader());

    TEnglishTexts texts;
    TScriptedPrompt prompt;
    TZUFParamData small = NewSet(511);
    small.Image = {1, 2, 3};
    EXPECT_FALSE(small.BuildImage());
    EXPECT_EQ(small.Image, (Bytes{1, 2, 3}));
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(prompt.Boxes()[0].text, GetMessageText(1706));
    EXPECT_EQ(small.MsgTitle, GetMessageText(1708));
}

TEST(ZufParamDataBuild, RecordSumExample)
{
    TZUFParamData set = NewSet(512 + 6);
    // The record takes two ID bytes, a sum, a size byte and two data bytes. The sum covers the
    // bytes other than itself: 0x01 + 0x23 + 0x02 + 0x01 + 0x02 = 0x29.
    set.AddRecord(set.Records, 0x0123, {0x01, 0x02});
    ASSERT_TRUE(set.BuildImage());
    EXPECT_EQ(Bytes(set.Image.begin() + 512, set.Image.end()), (Bytes{0x01, 0x23, 0x29, 0x02, 0x01, 0x02}));
}

TEST(ZufParamDataBuild, SizeFieldsForEveryLengthRule)
{
    struct Case { size_t n; Bytes sizeBytes; };
    // Up to 127 the size is one byte. From 128 it takes two, high byte first with the top bit set:
    // 300 is 0x012C and becomes 0x81, 0x2C. That leaves 15 bits, so 32767 is the largest size.
    const Case cases[] = {{0, {0x00}}, {1, {0x01}}, {127, {0x7F}}, {128, {0x80, 0x80}}, {300, {0x81, 0x2C}},
                          {32767, {0xFF, 0xFF}}};
    for (const Case& c : cases) {
        TZUFParamData set = NewSet(512 + 40000);
        Bytes data(c.n);
        for (size_t i = 0; i < c.n; ++i)
            data[i] = uint8_t(i * 7 + 3);
        // Put in directly, because AddRecord refuses the empty data of the first case.
        set.Records.push_back({0x4321, data});
        ASSERT_TRUE(set.BuildImage()) << c.n;
        const Bytes expect = RecordBytes(0x4321, data);
        EXPECT_EQ(Bytes(set.Image.begin() + 512, set.Image.begin() + 512 + long(expect.size())), expect) << c.n;
        EXPECT_EQ(Bytes(set.Image.begin() + 515, set.Image.begin() + 515 + long(c.sizeBytes.size())), c.sizeBytes);

        TZUFParamData back;
        back.Image = set.Image;
        ASSERT_TRUE(back.Parse(StandardModel())) << c.n;
        ASSERT_EQ(back.Records.size(), 1u);
        EXPECT_EQ(back.Records[0].ID, 0x4321);
        EXPECT_EQ(back.Records[0].Data, data);
    }
}

TEST(ZufParamDataBuild, RoundTripKeepsHeaderSlotsAndRecordsByteForByte)
{
    TZUFParamData set = NewSet(4096);
    set.Version = 7;
    set.HeaderByte22 = 0x5A;
    set.HeaderByte23 = 0xA5;
    // The keys and values differ between slots and rows, so swapped slots, rows or bytes would
    // show after the round trip.
    for (size_t i = 0; i < 5; ++i)
        for (size_t r = 0; r < 3; ++r)
            set.OptCounts[i].Items[r] = {uint16_t(0x100 * r + i), uint32_t(0x01020304 * (i + 1) + r),
                                         uint32_t(0xF0000000u + 16 * i + r)};
    // The list mixes a repeated ID, a record without data and 200 bytes that need the two-byte
    // size. 0xFEFF has the highest first byte below the 0xFF used as fill.
    set.Records = {{0x0001, {0xAA}}, {0x0100, {1, 2, 3}}, {0x0100, {4}}, {0x8000, {}}, {0xFEFF, Bytes(200, 0x33)}};
    ASSERT_TRUE(set.BuildImage());

    TZUFParamData back;
    back.Image = set.Image;
    ASSERT_TRUE(back.Parse(StandardModel()));
    EXPECT_EQ(back.Version, 7u);
    EXPECT_EQ(back.HeaderByte22, 0x5A);
    EXPECT_EQ(back.HeaderByte23, 0xA5);
    EXPECT_EQ(back.OptSoftCount, 5);
    EXPECT_EQ(back.ImageSize, 4096u);
    ASSERT_EQ(back.Records.size(), set.Records.size());
    for (size_t i = 0; i < set.Records.size(); ++i) {
        EXPECT_EQ(back.Records[i].ID, set.Records[i].ID);
        EXPECT_EQ(back.Records[i].Data, set.Records[i].Data);
    }
    for (size_t i = 0; i < 5; ++i)
        for (size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(back.OptCounts[i].Items[r].Key, set.OptCounts[i].Items[r].Key);
            EXPECT_EQ(back.OptCounts[i].Items[r].ValueA, set.OptCounts[i].Items[r].ValueA);
            EXPECT_EQ(back.OptCounts[i].Items[r].ValueB, set.OptCounts[i].Items[r].ValueB);
        }
    // Building again from the parsed set must give the same bytes, so the reader may drop nothing
    // that the writer stores.
    const Bytes first = back.Image;
    ASSERT_TRUE(back.BuildImage());
    EXPECT_EQ(back.Image, first);
}

TEST(ZufParamDataBuild, OneSlotPerRowPutsRecordsAt128)
{
    // With one slot the table ends at 32 + 96 = 128. A reader that looked for records from a fixed
    // 512 would find none in this image.
    Bytes image = ImageHeader(1, 512);
    Put(image, 128, RecordBytes(0x0005, {'A', 'B', 0}));
    TZUFParamData set;
    set.Image = image;
    ASSERT_TRUE(set.Parse(StandardModel()));
    ASSERT_EQ(set.OptCounts.size(), 1u);
    ASSERT_EQ(set.Records.size(), 1u);
    ASSERT_TRUE(set.BuildImage());
    EXPECT_EQ(set.Image, image);
}

TEST(ZufParamDataBuild, FillBetweenRecordsIsPackedAndStrayHeaderBytesAreNormalised)
{
    Bytes image = ImageHeader(5, 1024);
    image[27] = 0x11;   // header fill
    image[32 + 20] = 0x22;  // slot fill
    Put(image, 512, RecordBytes(1, {9}));
    Put(image, 520, RecordBytes(2, {8, 7}));
    TZUFParamData set;
    set.Image = image;
    ASSERT_TRUE(set.Parse(StandardModel()));
    ASSERT_EQ(set.Records.size(), 2u);
    ASSERT_TRUE(set.BuildImage());
    // The first record fills 512 to 516. The second was read from 520 but is written right behind
    // it at 517, and the two changed bytes return to 0xFF in the header and 0 in the slot.
    Bytes expect = ImageHeader(5, 1024);
    Put(expect, 512, RecordBytes(1, {9}));
    Put(expect, 517, RecordBytes(2, {8, 7}));
    EXPECT_EQ(set.Image, expect);
}

TEST(ZufParamDataBuild, SetThatDoesNotFitIsRefusedWithoutWriting)
{
    TScriptedPrompt prompt;
    TZUFParamData set = NewSet(520);
    set.Records = {{1, Bytes(4)}};  // 8 bytes: fits exactly
    ASSERT_TRUE(set.BuildImage());
    EXPECT_EQ(set.Image.size(), 520u);

    set.Records.push_back({2, {}});  // 4 more
    const Bytes before = set.Image;
    EXPECT_FALSE(set.BuildImage());
    EXPECT_EQ(set.Image, before);

    // Here the room would be enough; the build fails because 32768 does not fit into the 15-bit
    // size. The message is the same as for a full image.
    TZUFParamData huge = NewSet(70000);
    huge.Records = {{1, Bytes(32768)}};
    EXPECT_FALSE(huge.BuildImage());
    EXPECT_TRUE(huge.Image.empty());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{PARAM_IMAGE_OVERFLOW_TEXT, PARAM_IMAGE_OVERFLOW_TEXT}));
}

// ---------------------------------------------------------------- reader

TEST(ZufParamDataParse, ImageOf512WithValidHeaderHasNoRecords)
{
    TZUFParamData set;
    set.Image = ImageHeader();
    set.Image[4] = 0, set.Image[7] = 2;  // any version
    ASSERT_TRUE(set.Parse(StandardModel()));
    EXPECT_TRUE(set.Records.empty());
    EXPECT_EQ(set.Version, 2u);
    EXPECT_EQ(set.ImageSize, 512u);
}

TEST(ZufParamDataParse, FillRunsAndDuplicateIdsAreRead)
{
    Bytes image = ImageHeader(5, 600);
    Put(image, 512, RecordBytes(0x0100, {1}));
    // Bytes 517 to 529 between the records stay 0xFF and are skipped. Both records of the repeated
    // ID are kept, and the lookup returns the earlier one.
    Put(image, 530, RecordBytes(0x0100, {2}));
    TZUFParamData set;
    set.Image = image;
    ASSERT_TRUE(set.Parse(StandardModel()));
    ASSERT_EQ(set.Records.size(), 2u);
    EXPECT_EQ(set.Records[0].Data, Bytes{1});
    EXPECT_EQ(set.Records[1].Data, Bytes{2});
    EXPECT_EQ(set.FindRecord(0x0100)->Data, Bytes{1});
}

// Each damaged header gives its message and leaves the set as the steps before
// the failure left it.
TEST(ZufParamDataParse, DamagedHeadersStopAtTheirCheck)
{
    TEnglishTexts texts;
    // The enumerators stand in the order of the checks. They index message, and the comparisons
    // below rely on that order to tell how far the parse got before it stopped.
    enum Stop { Size, Tag, Mark, System, Count };
    struct Case { const char* name; Bytes image; Stop stop; };
    const int message[] = {1700, 1701, 1702, 1703, 1704};
    Bytes badTag = ImageHeader();
    badTag[3] = 'X';
    Bytes badMark = ImageHeader();
    // The flipped bit turns the stored 0x92 into 0x93, which inverts to 'l', so the mark reads
    // OrvikNvl.
    badMark[15] ^= 0x01;
    Bytes badSys = ImageHeader();
    badSys[20] = 'M';
    Bytes zeroCount = ImageHeader();
    zeroCount[25] = 0;
    Bytes hugeCount = ImageHeader();
    hugeCount[24] = 0xFF, hugeCount[25] = 0xFF;  // table far past the image
    Bytes sixCount = ImageHeader();
    sixCount[25] = 6;  // 32 + 6 * 96 = 608 > 512
    const Case cases[] = {
        {"short", Bytes(511, 0xFF), Size}, {"tag", badTag, Tag}, {"mark", badMark, Mark},
        {"system", badSys, System}, {"zero count", zeroCount, Count}, {"huge count", hugeCount, Count},
        {"count past image", sixCount, Count},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        TZUFParamData set;
        // Old values make visible which fields a stopped parse has already replaced.
        set.Records = {{7, {7}}};
        set.InitMark = "old";
        set.SystemName = "old";
        set.OptSoftCount = 99;
        set.Image = c.image;
        EXPECT_FALSE(set.Parse(StandardModel())) << c.name;
        ASSERT_EQ(prompt.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_EQ(prompt.Boxes()[0].text, GetMessageText(message[c.stop])) << c.name;
        EXPECT_EQ(prompt.Boxes()[0].caption, GetMessageText(1708)) << c.name;
        // Header errors offer no file to save; a bad record does.
        EXPECT_TRUE(prompt.Dialogs().empty()) << c.name;
        // Records is emptied once the size check has passed. The mark, the system name and the
        // slot count are stored before they are judged, so a refused value can still be read,
        // while ImageSize is still 0 after these failures.
        EXPECT_EQ(set.Records.size(), c.stop == Size ? 1u : 0u) << c.name;
        EXPECT_EQ(set.InitMark, c.stop <= Tag ? "old" : c.stop == Mark ? "OrvikNvl" : "OrvikNvm") << c.name;
        EXPECT_EQ(set.SystemName == "old", c.stop <= Mark) << c.name;
        EXPECT_EQ(set.OptSoftCount == 99, c.stop <= System) << c.name;
        EXPECT_EQ(set.ImageSize, 0u) << c.name;
    }
}

TEST(ZufParamDataParse, UnknownModelRefusesTheTag)
{
    TScriptedPrompt prompt;
    TZUFParamData set;
    set.Image = ImageHeader();
    // Empty model texts do not match the tag, but the tag that was read is still kept in OsMagic.
    EXPECT_FALSE(set.Parse(TZUFParamData::TModelTexts{}));
    EXPECT_EQ(set.OsMagic, "josL");
    EXPECT_EQ(prompt.Boxes().size(), 1u);
}

TEST(ZufParamDataParse, BadRecordSumKeepsEarlierRecordsAndOffersTheImage)
{
    TEnglishTexts texts;
    TTempDir dir;
    // One slot per row: records from 128, the failing one at 0x1A2.
    Bytes image = ImageHeader(1, 512);
    Put(image, 128, RecordBytes(1, {1}));
    Bytes bad = RecordBytes(2, {5, 6});
    bad[2] ^= 0xFF;
    Put(image, 0x1A2, bad);

    TScriptedPrompt prompt;
    const auto target = dir / "saved.err";
    // Queued before the call, because the save dialog comes up inside Parse.
    prompt.QueuePath(target.string());
    TZUFParamData set;
    set.Image = image;
    EXPECT_FALSE(set.Parse(StandardModel()));
    ASSERT_EQ(set.Records.size(), 1u);
    EXPECT_EQ(set.Records[0].ID, 1);
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(set.MsgText, prompt.Boxes()[0].text);
    // The message gives the offset in decimal, 418, while the proposed file name gives it in hex,
    // 01A2.
    EXPECT_EQ(set.MsgText, FormatText(GetMessageText(1705), {0x1A2}));
    if (texts.Loaded()) {
        EXPECT_NE(set.MsgText.find("418"), std::string::npos);
    }
    ASSERT_EQ(prompt.Dialogs().size(), 1u);
    const TFileDialogRequest d = prompt.Dialogs()[0];
    EXPECT_EQ(d.kind, TFileDialogKind::Save);
    EXPECT_EQ(d.defaultExt, "err");
    // The name starts with a time stamp, so just its last nine characters can be compared.
    EXPECT_EQ(d.fileName.substr(d.fileName.size() - 9), "_01A2.err");
    // The whole image is saved, not just the record that failed.
    EXPECT_EQ(ReadFile(target), image);
    EXPECT_EQ(set.ImageSize, 0u);

    // Cancelled: nothing written, still false.
    TScriptedPrompt again;
    again.QueuePath("");
    TZUFParamData set2;
    set2.Image = image;
    EXPECT_FALSE(set2.Parse(StandardModel()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A record that the end of the image cuts off is refused like a bad record:
// no read past the end, no exception.
TEST(ZufParamDataParse, RecordCutOffAtTheEndIsABadRecord)
{
    struct Case { const char* name; Bytes tail; };
    // The tail ends the image, so the reader runs out of bytes at a different field in the first
    // four cases. In the last one the sum is right for the bytes present, 0x00 + 0x01 + 0xFF +
    // 0xFF + 0x01 = 0x200, so the missing data alone must lead to the refusal.
    const Case cases[] = {
        {"ID only", {0x00, 0x01}},
        {"no size", {0x00, 0x01, 0x01}},
        {"half of a two-byte size", {0x00, 0x01, 0x81, 0x80}},
        {"data short", {0x00, 0x01, 0x05, 0x04, 1, 2, 3}},
        {"two-byte size past the end", {0x00, 0x01, 0x00, 0xFF, 0xFF, 1}},
    };
    for (const Case& c : cases) {
        Bytes image = ImageHeader();
        Put(image, 512, RecordBytes(3, {3}));
        // The good record takes 512 to 516, so the cut one starts at 517, the 0205 in the file
        // name.
        Put(image, 517, c.tail);
        TScriptedPrompt prompt;
        TZUFParamData set;
        set.Image = image;
        EXPECT_FALSE(set.Parse(StandardModel())) << c.name;
        EXPECT_EQ(set.Records.size(), 1u) << c.name;
        ASSERT_EQ(prompt.Dialogs().size(), 1u) << c.name;
        EXPECT_EQ(prompt.Dialogs()[0].fileName.substr(prompt.Dialogs()[0].fileName.size() - 9), "_0205.err");
    }
}

TEST(ZufParamDataParse, InitHeaderAfterParseClearsSlotsAndRecords)
{
    TZUFParamData set = NewSet(1024);
    // Nonzero slots make the reset visible: a set reused for a new image must not carry over the
    // slots of the parsed one.
    for (auto& e : set.OptCounts)
        for (auto& item : e.Items)
            item = {1, 2, 3};
    set.Records = {{5, {1}}};
    ASSERT_TRUE(set.BuildImage());
    ASSERT_TRUE(set.Parse(StandardModel()));
    set.InitHeader(2048, StandardModel());
    EXPECT_TRUE(set.Records.empty());
    ASSERT_EQ(set.OptCounts.size(), 5u);
    for (const auto& e : set.OptCounts)
        for (const auto& item : e.Items) {
            EXPECT_EQ(item.Key, 0);
            EXPECT_EQ(item.ValueA, 0u);
            EXPECT_EQ(item.ValueB, 0u);
        }
    EXPECT_EQ(set.ImageSize, 2048u);
}

TEST(ZufParamDataParse, ErrorDataFileName)
{
    TSystemTime t;
    t.year = 2026, t.month = 12, t.day = 16, t.hour = 3, t.minute = 5, t.second = 9;
    // The offset has at least four hex digits and grows to five when needed, so no digit is lost.
    EXPECT_EQ(TZUFParamData::ErrorDataFileName(t, 0x1A2), "2026-12-16_03-05-09_01A2.err");
    EXPECT_EQ(TZUFParamData::ErrorDataFileName(t, 0x1A2C), "2026-12-16_03-05-09_1A2C.err");
    EXPECT_EQ(TZUFParamData::ErrorDataFileName(t, 0x12345), "2026-12-16_03-05-09_12345.err");
}

// ---------------------------------------------------------------- lookups

TEST(ZufParamDataLookup, FirstRecordWinsAndIdsAreUnsigned)
{
    TZUFParamData set;
    // 0x8000 and 0xFFFE would be negative as signed 16-bit numbers and would then miss a
    // comparison with the positive ID.
    set.Records = {{0x0100, {1}}, {0x0100, {2}}, {0x8000, {3}}, {0xFFFE, {4}}, {0x00A5, {5}}, {0x0005, {6}}};
    EXPECT_EQ(set.FindRecord(0x0100), set.Records.begin());
    EXPECT_EQ(set.FindRecord(0x8000)->Data, Bytes{3});
    EXPECT_EQ(set.FindRecord(0xFFFE)->Data, Bytes{4});
    EXPECT_EQ(set.FindRecord(0x1234), set.Records.end());
    // Hex text keeps its low 16 bits, so 10005 finds record 0005.
    EXPECT_EQ(set.FindRecordByHexText("10005")->Data, Bytes{6});
    EXPECT_EQ(set.FindRecordByHexText("00A5")->Data, Bytes{5});
    EXPECT_EQ(set.FindRecordByHexText("a5")->Data, Bytes{5});
    EXPECT_THROW(set.FindRecordByHexText(""), std::invalid_argument);
    EXPECT_THROW(set.FindRecordByHexText("G1"), std::invalid_argument);

    TParamRecord out{9, Bytes(10, 0xEE)};
    EXPECT_EQ(set.GetRecord(0x0100, out), 0);
    EXPECT_EQ(out.ID, 0x0100);
    EXPECT_EQ(out.Data, Bytes{1});
    // A miss gives 1 and leaves the output as the earlier hit filled it.
    EXPECT_EQ(set.GetRecord(0x4444, out), 1);
    EXPECT_EQ(out.Data, Bytes{1});

    TZUFParamData empty;
    EXPECT_EQ(empty.FindRecord(1), empty.Records.end());
    EXPECT_EQ(empty.GetRecord(1, out), 1);
}

TEST(ZufParamDataLookup, AddRecordAppendsAndRefusesEmptyData)
{
    TZUFParamData set;
    TParamRecordList list{{7, {1}}};
    // The record goes into the list passed in, not into the set's own Records, and an ID that is
    // already there is no obstacle.
    EXPECT_EQ(set.AddRecord(list, 7, {2}), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Data, Bytes{2});
    EXPECT_EQ(set.AddRecord(list, 8, {}), 3);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(set.Records.empty());
}

TEST(ParamRecord, GetParamRecordBySize)
{
    const TParamRecordList list{{5, {'A', 'B', 0}}, {5, {'Z'}}};
    Bytes out{1, 2, 3, 4};
    // Size 0 accepts the record at its own length. A different size gives 2 and a missing ID gives
    // 1; in both cases the output becomes zeros of the requested length, so no old bytes remain.
    EXPECT_EQ(GetParamRecord(5, 3, out, list), 0);
    EXPECT_EQ(out, (Bytes{'A', 'B', 0}));
    EXPECT_EQ(GetParamRecord(5, 0, out, list), 0);
    EXPECT_EQ(out, (Bytes{'A', 'B', 0}));
    EXPECT_EQ(GetParamRecord(5, 12, out, list), 2);
    EXPECT_EQ(out, Bytes(12, 0));
    EXPECT_EQ(GetParamRecord(6, 2, out, list), 1);
    EXPECT_EQ(out, Bytes(2, 0));
}

// ---------------------------------------------------------------- single-record stream

TEST(ZufParamDataPid, WorkedExampleReadsAndWritesBack)
{
    TZUFParamData set;
    // A unit has a type byte, a second byte, the ID, the sum, the size and the data. The sum is
    // 0x01 + 0x02 + 0x02 + 0x10 + 0x20 = 0x35. The reply starts with 0xFF, but the writer puts
    // 0x01 there.
    set.Image = {0xFF, 0x00, 0x01, 0x02, 0x35, 0x02, 0x10, 0x20};
    ASSERT_EQ(set.ParsePidReply(true), 0);
    ASSERT_EQ(set.Records.size(), 1u);
    EXPECT_EQ(set.Records[0].ID, 0x0102);
    EXPECT_EQ(set.Records[0].Data, (Bytes{0x10, 0x20}));
    EXPECT_EQ(set.ImageSize, 8u);
    EXPECT_EQ(set.PidTypeByte, 0xFF);
    ASSERT_TRUE(set.BuildPidImage());
    EXPECT_EQ(set.Image, (Bytes{0x01, 0x00, 0x01, 0x02, 0x35, 0x02, 0x10, 0x20}));
}

TEST(ZufParamDataPid, RepliesAndTheirResults)
{
    const Bytes rec{0xFF, 0x00, 0x01, 0x02, 0x35, 0x02, 0x10, 0x20};
    auto with = [&](Bytes tail) {
        // Tails go behind one complete record, so these cases also show that a failure keeps what
        // was read before it.
        Bytes b = rec;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    Bytes twoByteLen{0xFF, 0x7E, 0x00, 0x09, 0, 0x80, 0x05, 1, 2, 3, 4, 5};
    // A two-byte size is accepted for 5 bytes of data, although one byte would do; both size bytes
    // enter the sum.
    twoByteLen[4] = uint8_t(0x09 + 0x80 + 0x05 + 15);
    Bytes badSecond = with({0xFF, 0x00, 0x00, 0x07, 0x00, 0x01, 0x42});
    TEnglishTexts texts;
    struct Case { const char* name; Bytes reply; int result; size_t records; uint32_t size; };
    // -1 means too short, -2 a wrong type byte, and -3 a unit that is cut off or has a bad sum.
    // 0xFF, a further byte and 0xFF again form a filler that is skipped. ImageSize starts at 99
    // and changes just on success.
    const Case cases[] = {
        {"six bytes", Bytes(6, 0xFF), -1, 0, 99},
        {"type byte 00", Bytes(8, 0x00), -2, 0, 99},
        {"filler unit", with({0xFF, 0x00, 0xFF}), 0, 1, 11},
        {"any second byte", with({0xFF, 0x5A, 0xFF}), 0, 1, 11},
        {"two FF cut", with({0xFF, 0xFF}), -3, 1, 99},
        {"single 00", with({0x00}), -2, 1, 99},
        {"second sum bad", badSecond, -3, 1, 99},
        {"two-byte length", twoByteLen, 0, 1, 12},
        {"fixed part cut", with({0xFF, 0x00, 0x00, 0x07}), -3, 1, 99},
        {"data cut", with({0xFF, 0x00, 0x00, 0x07, 0x0B, 0x04, 0x00}), -3, 1, 99},
        {"length byte cut", with({0xFF, 0x00, 0x00, 0x07, 0x0B, 0x81}), -3, 1, 99},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        TZUFParamData set;
        set.ImageSize = 99;
        set.Image = c.reply;
        EXPECT_EQ(set.ParsePidReply(true), c.result) << c.name;
        EXPECT_EQ(set.Records.size(), c.records) << c.name;
        EXPECT_EQ(set.ImageSize, c.size) << c.name;
        ASSERT_EQ(prompt.Boxes().size(), c.result == 0 ? 0u : 1u) << c.name;
        if (c.result != 0) {
            EXPECT_EQ(prompt.Boxes()[0].text.substr(0, 20),
                      GetMessageText(c.result == -1 ? 1700 : c.result == -2 ? 1707 : 1705).substr(0, 20))
                << c.name;
        }
        EXPECT_EQ(prompt.Dialogs().size(), c.result == -3 ? 1u : 0u) << c.name;
    }
}

TEST(ZufParamDataPid, SumErrorNamesTheIdOffsetAndDumpsTheReply)
{
    TTempDir dir;
    Bytes reply{0xFF, 0x00, 0x01, 0x02, 0x35, 0x02, 0x10, 0x20};
    // This unit starts at offset 8 and its ID at 10, the 000A of the file name. The right sum
    // would be 0x00 + 0x07 + 0x01 + 0x42 = 0x4A.
    Bytes second{0xFF, 0x00, 0x00, 0x07, 0x00, 0x01, 0x42};
    reply.insert(reply.end(), second.begin(), second.end());
    TScriptedPrompt prompt;
    prompt.QueuePath((dir / "dump.err").string());
    TZUFParamData set;
    set.Image = reply;
    EXPECT_EQ(set.ParsePidReply(true), -3);
    ASSERT_EQ(prompt.Dialogs().size(), 1u);
    const std::string name = prompt.Dialogs()[0].fileName;
    EXPECT_EQ(name.substr(name.size() - 9), "_000A.err");
    EXPECT_EQ(ReadFile(dir / "dump.err"), reply);

    TScriptedPrompt quiet;
    TZUFParamData set2;
    set2.Image = reply;
    // With false the result is the same, but no box and no dialog appear.
    EXPECT_EQ(set2.ParsePidReply(false), -3);
    EXPECT_TRUE(quiet.Boxes().empty());
    EXPECT_TRUE(quiet.Dialogs().empty());
}

TEST(ZufParamDataPid, ReplyAppendsToTheRecordsItFinds)
{
    TZUFParamData set;
    // Unlike Parse, this call does not empty the list first, so a caller that wants a fresh start
    // must clear it.
    set.Records = {{1, {1}}};
    set.Image = {0xFF, 0x00, 0x01, 0x02, 0x35, 0x02, 0x10, 0x20};
    ASSERT_EQ(set.ParsePidReply(false), 0);
    ASSERT_EQ(set.Records.size(), 2u);
    EXPECT_EQ(set.Records[1].ID, 0x0102);
}

TEST(ZufParamDataPid, BuildPidImageLimits)
{
    TScriptedPrompt prompt;
    TZUFParamData set;
    set.ImageSize = 12;
    ASSERT_TRUE(set.BuildPidImage());
    EXPECT_EQ(set.Image, Bytes(12, 0xFF));

    set.Records = {{0x0009, Bytes(200, 1)}};
    EXPECT_FALSE(set.BuildPidImage());  // 207 bytes do not fit in 12
    EXPECT_EQ(set.Image, Bytes(12, 0xFF));
    // The two-byte size makes the unit 2 + 2 + 1 + 2 + 200 = 207 bytes. Its sum is 9 + 128 + 200 +
    // 200 = 537, of which the low byte 0x19 is stored.
    set.ImageSize = 207;
    ASSERT_TRUE(set.BuildPidImage());
    EXPECT_EQ(set.Image[5], 0x80);
    EXPECT_EQ(set.Image[6], 0xC8);
    EXPECT_EQ(set.Image[4], uint8_t(0x09 + 0x80 + 0xC8 + 200));

    set.ImageSize = 6;
    EXPECT_FALSE(set.BuildPidImage());
    EXPECT_EQ(set.Image.size(), 207u);
    EXPECT_EQ(prompt.Boxes().size(), 2u);
}

TEST(ZufParamDataPid, SingleRecordStream)
{
    Bytes data{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Bytes out{0xAB};
    ASSERT_TRUE(TZUFParamData::BuildPidRecordStream(5, data, out));
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 6), (Bytes{0x01, 0x00, 0x00, 0x05, uint8_t(5 + 10 + 55), 0x0A}));
    EXPECT_EQ(Bytes(out.begin() + 6, out.end()), data);

    Bytes keep{0xAB};
    // 128 bytes would need a two-byte size and are refused here, as is empty data; the output
    // keeps its old content.
    EXPECT_FALSE(TZUFParamData::BuildPidRecordStream(5, Bytes(128, 1), keep));
    EXPECT_FALSE(TZUFParamData::BuildPidRecordStream(5, {}, keep));
    EXPECT_EQ(keep, Bytes{0xAB});
}

// ---------------------------------------------------------------- image from the edit list

TEST(ZufParamDataEditList, RowsBecomeRecordsInRowOrder)
{
    TZUFParamData set = NewSet(1024);
    set.Records = {{0x7777, {7}}};
    // IDs keep their low 16 bits, so 1ABCD becomes 0xABCD. ABC has an odd number of digits and
    // gives the single byte 0xBC. Empty text makes a record without data, and 256 digits make 128
    // bytes, the shortest data with a two-byte size.
    const std::vector<TZUFParamData::TEditRow> rows{
        {"0005", "4142"}, {"1ABCD", ""}, {"0010", "ABC"}, {"0002", std::string(256, 'F')}, {"0003", "010203"}};
    ASSERT_TRUE(set.BuildImageFromEditList(rows));
    Bytes expect = ImageHeader(5, 1024);
    size_t at = 512;
    for (const auto& r : {RecordBytes(5, {0x41, 0x42}), RecordBytes(0xABCD, {}), RecordBytes(0x10, {0xBC}),
                          RecordBytes(2, Bytes(128, 0xFF)), RecordBytes(3, {1, 2, 3})}) {
        // The records follow one another without gaps, at 512, 518, 522, 527 and 660.
        Put(expect, at, r);
        at += r.size();
    }
    EXPECT_EQ(set.Image, expect);
    ASSERT_EQ(set.Records.size(), 1u);  // the set's own list is not touched

    ASSERT_TRUE(set.BuildImageFromEditList({}));
    EXPECT_EQ(set.Image, ImageHeader(5, 1024));
}

TEST(ZufParamDataEditList, BadTextOrSmallImageLeavesTheImage)
{
    TScriptedPrompt prompt;
    TZUFParamData set = NewSet(1024);
    set.Image = {9};
    // Bad hex in either column throws before the image is replaced and raises no box; the single
    // box counted below comes from ImageSize 0.
    EXPECT_THROW(set.BuildImageFromEditList({{"00G5", "00"}}), std::invalid_argument);
    EXPECT_THROW(set.BuildImageFromEditList({{"0005", "0X"}}), std::invalid_argument);
    EXPECT_EQ(set.Image, Bytes{9});
    set.ImageSize = 0;
    EXPECT_FALSE(set.BuildImageFromEditList({{"0005", "00"}}));
    EXPECT_EQ(set.Image, Bytes{9});
    EXPECT_EQ(prompt.Boxes().size(), 1u);
    set.ImageSize = 600;
    // 200 digits make a record of 4 + 100 = 104 bytes, and 512 + 104 = 616 is more than 600.
    EXPECT_FALSE(set.BuildImageFromEditList({{"0005", std::string(200, '0')}}));
    EXPECT_EQ(set.Image, Bytes{9});
}

}  // namespace ZufParamDataTest
