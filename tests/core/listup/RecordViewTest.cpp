/*
 * Checks reading parameter records by ID and size, and turning their bytes into numbers, hex or
 * text. A view is built from a record list or from a fetch function, and both must answer alike.
 * The first record with an ID decides: if its size differs from the one asked for, later records
 * of that ID are not tried, while size 0 accepts the size found. Missing data comes back as
 * nullopt, 0 or empty text, depending on the method.
 */
#include "listup/RecordView.h"

#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace RecordViewTest {

TBytes Text6(const std::string& text)
{
    TBytes bytes(text.begin(), text.end());
    // Zeros fill the text up to six bytes, and a longer one would be cut. 2.04.1 fills all six and
    // has no ending zero.
    bytes.resize(6, 0);
    return bytes;
}

TEST(RecordView, FoundOnlyAtTheExactSizeAndTheFirstRecordWins)
{
    const TRecordView view({{7, {1, 2}}, {7, {9, 9, 9, 9}}, {8, {0xFF, 0xFF, 0xFF, 0xF6}}});
    TBytes out;
    EXPECT_TRUE(view.FetchParam(7, 2, out));
    EXPECT_EQ(out, (TBytes{1, 2}));
    EXPECT_FALSE(view.FetchParam(7, 4, out));  // the first record of ID 7 has 2 bytes
    EXPECT_FALSE(view.FetchParam(9, 4, out));
    EXPECT_FALSE(view.FetchParam(-1, 4, out));
    // Cut to 16 bits this would be ID 8, which exists with four bytes, so the range has to be
    // checked before any narrowing.
    EXPECT_FALSE(view.FetchParam(65536 + 8, 4, out));
    EXPECT_TRUE(view.FetchParam(8, 0, out));  // size 0: the record at its own size
    EXPECT_EQ(out, (TBytes{0xFF, 0xFF, 0xFF, 0xF6}));
}

TEST(RecordView, SizeZeroTakesTheRecordAtItsOwnSize)
{
    TScriptedPrompt prompt;
    const TParamRecordList records{{7, {1, 2}}, {7, {9, 9, 9, 9}}, {8, {}}, {9, {'A', 'B', 0, 0, 0}}};
    // The snapshot and a view over another fetch answer alike.
    for (const TRecordView& view : {TRecordView(records), TRecordView(RecordFetchOf(records))}) {
        // Filled beforehand so that bytes left over from before the call would show.
        TBytes out{5, 5};
        EXPECT_TRUE(view.FetchParam(7, 0, out));  // the first record of the ID
        EXPECT_EQ(out, (TBytes{1, 2}));
        EXPECT_TRUE(view.FetchParam(8, 0, out));  // an empty record: found, no bytes
        EXPECT_EQ(out, TBytes{});
        EXPECT_FALSE(view.FetchParam(10, 0, out));
        EXPECT_FALSE(view.FetchParam(7, -1, out));
        EXPECT_TRUE(view.Has(8, 0));
        // The high byte comes first: 0x0102 is 258.
        EXPECT_EQ(view.DecodeNumber(7, 0), 258);
        EXPECT_EQ(view.DecodeNumber(8, 0), 0);
        EXPECT_EQ(view.ReadText(9, 0), "AB");
        EXPECT_EQ(view.ReadBigEndianInt(7, 0), std::nullopt);  // no four bytes
    }
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST(RecordView, NumberReadings)
{
    const TRecordView view({{1, {0xFF, 0xFF, 0xFF, 0xF6}},
                            {2, {0xFF, 0xFE}},
                            {3, {0x80, 0, 0, 0}},
                            {4, {0x7F, 0xFF, 0xFF, 0xFF}},
                            {5, {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE}}});
    EXPECT_EQ(view.DecodeNumber(1, 4), -10);
    EXPECT_EQ(view.ReadBigEndianInt(1, 4), -10);
    EXPECT_EQ(view.DecodeIntOrZero(1, 4), 0);  // 4294967286 does not fit
    EXPECT_EQ(view.DecodeNumber(2, 2), 65534);  // short records read unsigned
    EXPECT_EQ(view.DecodeNumber(3, 4), INT32_MIN);
    // Read without a sign, 0x80000000 is 2147483648, one past INT32_MAX, so the result is 0 and
    // not the negative number above.
    EXPECT_EQ(view.DecodeIntOrZero(3, 4), 0);
    EXPECT_EQ(view.DecodeIntOrZero(4, 4), INT32_MAX);
    EXPECT_EQ(view.DecodeNumber(9, 4), std::nullopt);
    EXPECT_EQ(view.DecodeIntOrZero(9, 4), 0);
    EXPECT_EQ(view.ReadBigEndianInt(5, 8, 0), 1);
    // Offset 4 is the last one that leaves four of the eight bytes.
    EXPECT_EQ(view.ReadBigEndianInt(5, 8, 4), -2);
    EXPECT_EQ(view.ReadBigEndianInt(5, 8, 5), std::nullopt);  // no four bytes there
    EXPECT_EQ(view.ReadHexText(2, 2), "FFFE");
}

TEST(RecordView, TextsAndFirmwareNumbers)
{
    struct TCase {
        std::optional<TBytes> record400;
        int expected;
    };
    // The digits are joined and other characters dropped, so 2.04.1 gives 2041 and not 204.
    const TCase cases[] = {
        {Text6("1.14"), 114},  {Text6("1.05"), 105},     {Text6("2.04.1"), 2041},
        {Text6("1.02x"), 102}, {std::nullopt, 0},        {TBytes{'1', '.', '1', '4'}, 0},  // wrong size
        {Text6("V.x"), 0},     {Text6(""), 0},           {TBytes{'1', 0, '2', 0, 0, 0}, 0}, // refused text
    };
    for (const TCase& c : cases) {
        // A prompt for each case keeps the box raised by the refused text out of the count taken
        // below.
        TScriptedPrompt prompt;
        TParamRecordList records;
        if (c.record400)
            records.push_back({400, *c.record400});
        EXPECT_EQ(TRecordView(records).ReadFirmwareNumber(), c.expected);
    }
    TScriptedPrompt prompt;
    const TRecordView view({{10, {'A', 'B', 0, 0}}, {11, {'A', 0, 'B', 0}}});
    EXPECT_EQ(view.ReadText(10, 4), "AB");
    EXPECT_EQ(view.ReadText(11, 4), "");  // error box, empty text
    EXPECT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(view.ReadText(12, 4), std::nullopt);
    EXPECT_EQ(view.TextOrEmpty(12, 4), "");
}

TEST(RecordView, SnapshotIgnoresLaterChanges)
{
    TParamRecordList records{{1, {0, 0, 0, 5}}};
    const TRecordView view(records);
    // Both the element and the list are changed, so a view that kept a reference would fail.
    records[0].Data = {0, 0, 0, 6};
    records.clear();
    EXPECT_EQ(view.DecodeNumber(1, 4), 5);
}

TEST(RecordView, FetchOverTheSnapshotAnswersLikeTheMainWindow)
{
    const TParamRecordList records{{7, {1, 2}}, {7, {9, 9, 9, 9}}, {65535, {4}}};
    const TRecordView view(records);
    struct TCase {
        uint16_t id;
        size_t size;
        int result;
        TBytes out;
    };
    // Result 0 is found, 1 is no such ID, 2 is another size. On failure out holds as many zeros as
    // were asked for, hence none for size 0.
    const TCase cases[] = {
        {7, 2, 0, {1, 2}},    {7, 0, 0, {1, 2}},     // size 0 takes the record's own
        {7, 4, 2, {0, 0, 0, 0}},                     // the first record of the ID decides
        {8, 3, 1, {0, 0, 0}}, {8, 0, 1, {}},         {65535, 1, 0, {4}},
    };
    for (const TCase& c : cases) {
        TBytes out{5, 5};
        EXPECT_EQ(view.Fetch()(c.id, c.size, out), c.result) << c.id << "/" << c.size;
        EXPECT_EQ(out, c.out) << c.id << "/" << c.size;
        EXPECT_EQ(GetRecordFromList(records, c.id, c.size, out), c.result);
        EXPECT_EQ(out, c.out);
    }
}
}  // namespace RecordViewTest
