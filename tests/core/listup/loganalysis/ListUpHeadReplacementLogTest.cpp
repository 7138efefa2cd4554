/*
 * Builds head replacement records byte by byte and checks the rows, columns, count and refusal
 * codes of the HDR card that lists them. Records are 104 bytes in the old format and 128 in the
 * new one; HeadLog numbers them from 700 on. THeadPage sets the model values that steer the
 * listing and reads the card either from the current set or, through ListUpFromReport, from a
 * report's image. Row and Shots put the expected cells together.
 */
#include "LogCardPage.h"

#include "common/BigEndian.h"
#include "listup/InkTables.h"

namespace ListUpHeadReplacementLogTest {

// In OldEntry's layout this is number 0, waveform 255 and the date 2015-01-01 00:00, followed by
// the blanks where the rank begins.
const TLogBytes kOldUnset = {0x00, 0xFF, 0x07, 0xDF, 0x01, 0x01, 0x00, 0x00, 0x20, 0x20, 0x20, 0x20};
// The replacement number in byte 1 is the only byte of an unset new record that is not 0xFF.
const TLogBytes kNewUnset = {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

TLogBytes UnsetOld()
{
    // The blanks also cover the ink and shot fields, so an unset old record does not hold zeros
    // there.
    TLogBytes r(104, 0x20);
    std::copy(kOldUnset.begin(), kOldUnset.end(), r.begin());
    return r;
}

TLogBytes UnsetNew()
{
    TLogBytes r(128, 0xFF);
    std::copy(kNewUnset.begin(), kNewUnset.end(), r.begin());
    return r;
}

// Row counter k is k + 1 times a million plus one, unless given.
void SetShots(uint8_t* p, const std::vector<uint64_t>& shots)
{
    // The eight counters are 64-bit big-endian values, high word first. They take 64 bytes and so
    // reach exactly to the end of either record: 40 + 64 = 104 and 56 + 64 = 128.
    for (size_t k = 0; k < 8; ++k) {
        const uint64_t v = k < shots.size() ? shots[k] : (k + 1) * 1000000 + 1;
        WriteBe32(p + 8 * k, static_cast<uint32_t>(v >> 32));
        WriteBe32(p + 8 * k + 4, static_cast<uint32_t>(v));
    }
}

// An old-format entry: number, waveform 1, 2021-03-07 09:05, rank "RANK-OLD",
// 1234567 of ink, storage method 1.
TLogBytes OldEntry(uint8_t number)
{
    // Layout: number at 0, waveform at 1, date at 2 to 7, rank from 8, ink at 32 to 35, storage
    // method at 36, counters from 40. This format has no head number, colour or rank digit count.
    TLogBytes r(104, 0);
    r[0] = number;
    r[1] = 1;
    const uint8_t date[] = {0x07, 0xE5, 3, 7, 9, 5};
    std::copy(std::begin(date), std::end(date), r.begin() + 2);
    const std::string rank = "RANK-OLD";
    std::copy(rank.begin(), rank.end(), r.begin() + 8);
    WriteBe32(r.data() + 32, 1234567);
    r[36] = 1;
    SetShots(r.data() + 40, {});
    return r;
}

// A new-format entry: head 0, number, colour 2, waveform 1, 8 rank digits of
// "ABCDEFGHIJ", storage method 255, 2021-03-07 09:05, 1234567 of ink.
TLogBytes NewEntry(uint8_t number)
{
    // Layout: head at 0, number at 1, colour at 2, waveform at 3, rank digits at 4, storage method
    // at 5, rank at 6 to 45, date at 46 to 51, ink at 52 to 55, counters from 56. The digit count
    // 8 is less than the ten characters stored, so a cut rank can be told from a whole one.
    TLogBytes r(128, 0);
    r[1] = number;
    r[2] = 2;
    r[3] = 1;
    r[4] = 8;
    r[5] = 255;
    const std::string rank = "ABCDEFGHIJ";
    std::copy(rank.begin(), rank.end(), r.begin() + 6);
    const uint8_t date[] = {0x07, 0xE5, 3, 7, 9, 5};
    std::copy(std::begin(date), std::end(date), r.begin() + 46);
    WriteBe32(r.data() + 52, 1234567);
    SetShots(r.data() + 56, {});
    return r;
}

// Records 700 on.
TParamRecordList HeadLog(const std::vector<TLogBytes>& records)
{
    // The position in the vector decides the record number, so a short vector means a log whose
    // last records are missing.
    TParamRecordList list;
    for (size_t i = 0; i < records.size(); ++i)
        list.push_back({static_cast<uint16_t>(700 + i), records[i]});
    return list;
}

// A page whose current model is a real row (changed where a case says).
struct THeadPage : TLogCardPage {
    explicit THeadPage(const std::string& model = "KX-4712")
    {
        // The name must be in the model table, as the result of FindModel is dereferenced at once.
        ini.CurrentModel = *ini.FindModel(model);
        ini.CurrentModelName = model;
    }

    // The model's N, K and head kind.
    void Model(uint16_t count, int16_t kind, const std::string& headKind = "7")
    {
        // For the current set, count is the number of records expected from 700 on. With the named
        // models here, kind 0 goes with 104-byte records and the other kinds used with 128-byte
        // ones.
        ini.CurrentModel.HistoryCount = count;
        ini.CurrentModel.HistoryKind = kind;
        ini.CurrentModel.HeadKind = headKind;
    }

    // Lists the card from a report's temporary-backup image (set 4).
    int ListUpFromReport(const TParamRecordList& records)
    {
        set4.Records = records;
        page.BrowseTargets = {GetMessageText(LogCardNameId(HDR))};
        page.Clear(false);
        // The result is read from the last box, so boxes from before this listing have to go
        // first.
        prompt.Clear();
        picsv_data_struct report;
        report.tmpprm.image = {1};
        page.ListUp("KX-4712", report);
        // Message 1484, 1485 or 1486 anywhere in the last box means refusal 1, 2 or 3, and a box
        // that is exactly message 1451 means success. Anything else, including no box, gives -1,
        // which no case expects.
        const std::string box = prompt.Boxes().empty() ? std::string() : prompt.Boxes().back().text;
        for (int code = 1; code <= 3; ++code)
            if (box.find(TMessageIds::Text(1483 + code)) != std::string::npos)
                return code;
        return box == TMessageIds::Text(1451) ? 0 : -1;
    }

    std::vector<std::string> Captions(size_t from, size_t to) const
    {
        std::vector<std::string> captions;
        for (size_t k = from; k <= to; ++k)
            captions.push_back(page.Lists[HDR].Columns[k].Caption);
        return captions;
    }

    // The shown columns of 11 to 18 and their widths.
    std::vector<int> RowWidths() const
    {
        // A hidden column counts as 0, so one vector tells both which nozzle rows are shown and
        // how wide they are.
        std::vector<int> widths;
        for (size_t k = 11; k <= 18; ++k)
            widths.push_back(page.Lists[HDR].Columns[k].Hidden ? 0 : page.Lists[HDR].Columns[k].Width);
        return widths;
    }
};

// "#<id>" of the messages from to to.
std::vector<std::string> Ids(int from, int to)
{
    std::vector<std::string> ids;
    for (int id = from; id <= to; ++id)
        ids.push_back(TMessageIds::Text(id));
    return ids;
}

std::vector<std::string> ShotCaptions(bool analysis)
{
    // Column 10, the ink consumption, takes message 224 in analysis mode and 223 otherwise;
    // columns 11 to 18 take 233 to 240 or 225 to 232.
    std::vector<std::string> captions = Ids(analysis ? 224 : 223, analysis ? 224 : 223);
    const std::vector<std::string> rows = Ids(analysis ? 233 : 225, analysis ? 240 : 232);
    captions.insert(captions.end(), rows.begin(), rows.end());
    return captions;
}

// The cells of columns 1 to 18 of a row: the given ones, then the shots.
std::vector<std::string> Row(std::vector<std::string> cells, const std::vector<std::string>& shots)
{
    cells.insert(cells.end(), shots.begin(), shots.end());
    return cells;
}

// The default row counters divided by nozzles per row.
std::vector<std::string> Shots(uint64_t perRow)
{
    // The division drops the remainder: the first counter, 1000001, gives 5555 for 180 nozzles and
    // 2500 for 400.
    std::vector<std::string> shots;
    for (uint64_t k = 1; k <= 8; ++k)
        shots.push_back(std::to_string((k * 1000000 + 1) / perRow));
    return shots;
}

TEST(ListUpHeadReplacementLog, RefusedLogs)
{
    struct Case {
        const char* what;
        uint16_t count;
        int16_t kind;
        TParamRecordList records;
        int code;
    };
    // Code 1 is a missing record, 2 a wrong size and 3 nothing to list. One missing or wrongly
    // sized record refuses the whole log, whereas code 3 needs every record unset or a model that
    // keeps none.
    const Case cases[] = {
        {"the model keeps no record", 0, 0, HeadLog({OldEntry(1)}), 3},
        {"old format, 702 missing", 3, 0, HeadLog({OldEntry(1), OldEntry(2)}), 1},
        {"old format, a 128-byte 700", 3, 0, HeadLog({NewEntry(1), OldEntry(2), OldEntry(3)}), 2},
        {"old format, all unset", 3, 0, HeadLog({UnsetOld(), UnsetOld(), UnsetOld()}), 3},
        {"new format, a 104-byte 703", 5, 10,
         HeadLog({NewEntry(1), NewEntry(2), NewEntry(3), OldEntry(4), NewEntry(5)}), 2},
        {"new format, all unset", 5, 10, HeadLog({UnsetNew(), UnsetNew(), UnsetNew(), UnsetNew(), UnsetNew()}), 3},
    };
    for (const Case& c : cases) {
        THeadPage f;
        f.Model(c.count, c.kind);
        EXPECT_EQ(f.ListUp(HDR, c.records), c.code) << c.what;
        EXPECT_TRUE(f.page.Lists[HDR].Rows.empty()) << c.what;
        EXPECT_EQ(f.Count("LA_HrlCntLabel"), "-") << c.what;
        // The columns of the mode are set before the records are checked.
        EXPECT_EQ(f.Captions(10, 18), ShotCaptions(false)) << c.what;
        EXPECT_EQ(f.RowWidths(), (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100})) << c.what;
    }
}

TEST(ListUpHeadReplacementLog, OldFormatRowsInRecordOrder)
{
    THeadPage f;
    f.Model(3, 0);
    ASSERT_EQ(f.ListUp(HDR, HeadLog({OldEntry(1), OldEntry(2), UnsetOld()})), 0);
    const std::string ink = LookupInkName(1, 18);  // the KX-4712's ink table
    // Columns 5, 6 and 8 stay empty because the old format has no head number, colour or digit
    // count. Waveform 1 selects the ink name, and 1234567 of ink shows as 1.234.
    const std::vector<std::string> first = {"1", "#372", "1", "2021/03/07 09:05", "", "", ink, "", "RANK-OLD", "1.234"};
    TCardCells expected = {Row(first, Shots(180)), Row(first, Shots(180))};
    expected[1][0] = "2";
    expected[1][2] = "2";
    EXPECT_EQ(f.Cells(HDR), expected);
    EXPECT_EQ(f.Data(HDR), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(f.Count("LA_HrlCntLabel"), "2#311");

    // An unset first record ends the list before its first row.
    ASSERT_EQ(f.ListUp(HDR, HeadLog({UnsetOld(), OldEntry(2), OldEntry(3)})), 0);
    EXPECT_TRUE(f.page.Lists[HDR].Rows.empty());
    EXPECT_EQ(f.Count("LA_HrlCntLabel"), "0#311");
}

TEST(ListUpHeadReplacementLog, AFullRingFromItsLowestNumber)
{
    // A real row: ten records of the new format (kind 8), head kind 7, ink table 18.
    THeadPage f("IWL-7593CG");
    ASSERT_EQ(f.ini.CurrentModel.HistoryCount, 10);
    ASSERT_EQ(f.ini.CurrentModel.HistoryKind, 8);
    std::vector<TLogBytes> records;
    // Records 700 to 704 hold the numbers 11 to 15 and 705 to 709 hold 6 to 10. Listing therefore
    // starts at record 705 and wraps from 709 back to 700.
    for (uint8_t n : {11, 12, 13, 14, 15, 6, 7, 8, 9, 10})
        records.push_back(NewEntry(n));
    ASSERT_EQ(f.ListUp(HDR, HeadLog(records)), 0);
    EXPECT_EQ(f.Column(HDR, 3), (std::vector<std::string>{"6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
    EXPECT_EQ(f.Column(HDR, 1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The row data follows the shown order and not the record: the first row comes from record 705
    // and carries 1.
    EXPECT_EQ(f.Data(HDR), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Head 0 shows as "#1", one higher than stored, and the digit count 8 cuts "ABCDEFGHIJ" to
    // "ABCDEFGH".
    EXPECT_EQ(f.Cells(HDR)[0], Row({"1", "#371", "6", "2021/03/07 09:05", "#1", "2#374", LookupInkName(1, 18), "8",
                                    "ABCDEFGH", "1.234"},
                                   Shots(180)));
    EXPECT_EQ(f.Count("LA_HrlCntLabel"), "10#311");
}

TEST(ListUpHeadReplacementLog, AReportsImageIsCountedAndListedWhole)
{
    struct Case {
        const char* what;
        uint16_t count;
        int16_t kind;
        TParamRecordList records;
        int code;
        std::vector<std::string> numbers;  // column 3 of the rows
        bool columnsKept = false;          // refused while counting, before the columns change
    };
    // Unlike the current set, an image is listed as it stands: unset records keep a row, and
    // nothing is moved to begin with the lowest number, so 3, 0, 1, 0, 2 stays in that order. The
    // number and size of the records present decide, not the model's count.
    const Case cases[] = {
        {"five records, some unset", 5, 10, HeadLog({NewEntry(3), UnsetNew(), NewEntry(1), UnsetNew(), NewEntry(2)}),
         0, {"3", "0", "1", "0", "2"}},
        {"the records present, not the model's count", 10, 10, HeadLog({NewEntry(1), NewEntry(2)}), 0, {"1", "2"}},
        {"more than three old records", 3, 0,
         HeadLog({OldEntry(1), OldEntry(2), OldEntry(3), OldEntry(4), OldEntry(5)}), 0, {"1", "2", "3", "4", "5"}},
        {"104-byte records take the old format whatever the kind", 5, 10, HeadLog({OldEntry(4), OldEntry(5)}), 0,
         {"4", "5"}},
        {"mixed sizes", 5, 10, HeadLog({OldEntry(1), NewEntry(2)}), 2, {}, true},
        {"a size of neither format", 5, 10, HeadLog({TLogBytes(100, 1)}), 2, {}, true},
        {"700 missing", 5, 10, {{701, NewEntry(1)}}, 1, {}, true},
        {"the old format for 128-byte records", 5, 0, HeadLog({NewEntry(1)}), 2, {}},
    };
    for (const Case& c : cases) {
        THeadPage f;
        f.Model(c.count, c.kind);
        f.page.Lists[HDR].Columns[10].Caption = "before";
        f.set2.Records = HeadLog({UnsetNew()});  // the current set is not read
        EXPECT_EQ(f.ListUpFromReport(c.records), c.code) << c.what;
        EXPECT_EQ(f.Column(HDR, 3), c.numbers) << c.what;
        if (c.code == 0) {
            EXPECT_EQ(f.Count("LA_HrlCntLabel"), std::to_string(c.numbers.size()) + "#311") << c.what;
        }
        // Missing, mixed or odd-sized records fail during counting, before the captions change.
        // The last case passes the counting, as its one record has a valid size, and is refused
        // only after the columns have been set.
        EXPECT_EQ(f.page.Lists[HDR].Columns[10].Caption == "before", c.columnsKept) << c.what;
    }
    // An unset record's row: its number and replacement number 0, the rest empty.
    THeadPage f;
    ASSERT_EQ(f.ListUpFromReport(HeadLog({NewEntry(1), UnsetNew()})), 0);
    // Indexes 0 and 2 are columns 1 and 3, as Cells leaves out column 0.
    std::vector<std::string> unset(18);
    unset[0] = "2";
    unset[2] = "0";
    EXPECT_EQ(f.Cells(HDR)[1], unset);
}

TEST(ListUpHeadReplacementLog, AGenericModelIsListedInAnalysisMode)
{
    for (const char* model : {"unknown", "disconnect"}) {
        THeadPage f(model);
        // The mode has to be off beforehand to show that the listing itself turns it on.
        ASSERT_FALSE(f.page.HrlAnalysisMode);
        ASSERT_EQ(f.ListUp(HDR, HeadLog({NewEntry(1), NewEntry(2), UnsetNew(), UnsetNew(), UnsetNew()})), 0) << model;
        EXPECT_TRUE(f.page.HrlAnalysisMode) << model;
        EXPECT_EQ(f.Captions(10, 18), ShotCaptions(true)) << model;
        EXPECT_EQ(f.RowWidths(), (std::vector<int>{120, 120, 120, 120, 120, 120, 120, 120})) << model;
        std::vector<std::string> raw;
        for (uint64_t k = 1; k <= 8; ++k)
            raw.push_back(std::to_string(k * 1000000 + 1));
        // Analysis mode shows stored values: storage method 255, colour 2 and waveform 1 as
        // numbers, the rank uncut despite its digit count of 8, and ink and shots undivided. The
        // head number is still shown one higher.
        EXPECT_EQ(f.Cells(HDR), (TCardCells{Row({"1", "255", "1", "2021/03/07 09:05", "#1", "2", "1", "8",
                                                 "ABCDEFGHIJ", "1234567"},
                                                raw),
                                            Row({"2", "255", "2", "2021/03/07 09:05", "#1", "2", "1", "8",
                                                 "ABCDEFGHIJ", "1234567"},
                                                raw)}))
            << model;
    }
    // Old records of a generic model: the old format.
    THeadPage f("unknown");
    ASSERT_EQ(f.ListUp(HDR, HeadLog({OldEntry(1)})), 0);
    EXPECT_EQ(f.page.Lists[HDR].Cell(0, 9), "RANK-OLD");
    EXPECT_EQ(f.page.Lists[HDR].Cell(0, 5), "");
}

TEST(ListUpHeadReplacementLog, NozzleRowsByHeadKind)
{
    struct Case {
        const char* headKind;
        std::vector<int> widths;
        uint64_t perRow;
    };
    // The head kind decides two things separately: how many of the eight nozzle rows are shown,
    // and whether counters are divided by 180 or 400. Kinds "9" and "10" share the divisor 400 but
    // show four and eight rows.
    const Case cases[] = {
        {"2", {100, 100, 0, 0, 0, 0, 0, 0}, 180},
        {"9", {100, 100, 100, 100, 0, 0, 0, 0}, 400},
        {"10", {100, 100, 100, 100, 100, 100, 100, 100}, 400},
        {"x", {100, 100, 100, 100, 100, 100, 100, 100}, 180},  // no number: kind 0
    };
    for (const Case& c : cases) {
        THeadPage f;
        f.Model(5, 10, c.headKind);
        ASSERT_EQ(f.ListUp(HDR, HeadLog({NewEntry(1), UnsetNew(), UnsetNew(), UnsetNew(), UnsetNew()})), 0);
        EXPECT_EQ(f.RowWidths(), c.widths) << c.headKind;
        std::vector<std::string> shots;
        for (size_t k = 11; k <= 18; ++k)
            shots.push_back(f.page.Lists[HDR].Cell(0, k));
        EXPECT_EQ(shots, Shots(c.perRow)) << c.headKind;  // the hidden rows are filled too
    }
}

TEST(ListUpHeadReplacementLog, ConsumptionAndCountersByMode)
{
    struct Case {
        bool analysis, separators;
        uint32_t ink;
        std::string inkCell, shotCell;
    };
    // Outside analysis mode ink is divided by a million and cut to three decimals, so 45000 gives
    // 0.045 and 999 gives 0.000. The shots are 1234567 / 180 = 6858, remainder dropped. Separators
    // reach the shots in both modes but the ink only in analysis mode: 4294.967 has no comma.
    const Case cases[] = {
        {false, false, 1234567, "1.234", "6858"},     {false, true, 1234567, "1.234", "6,858"},
        {true, false, 1234567, "1234567", "1234567"}, {true, true, 1234567, "1,234,567", "1,234,567"},
        {false, false, 2000000, "2.000", "6858"},     {false, false, 999, "0.000", "6858"},
        {false, false, 45000, "0.045", "6858"},       {false, true, 4294967295u, "4294.967", "6,858"},
        {true, false, 4294967295u, "-1", "1234567"},  {true, true, 123456, "123,456", "1,234,567"},
    };
    for (const Case& c : cases) {
        THeadPage f;
        f.page.HrlAnalysisMode = c.analysis;
        f.page.HrlThousandsSeparator = c.separators;
        TLogBytes entry = NewEntry(1);
        WriteBe32(entry.data() + 52, c.ink);
        // Only the first counter is given, for column 11; the other seven keep their defaults.
        SetShots(entry.data() + 56, {1234567});
        ASSERT_EQ(f.ListUp(HDR, HeadLog({entry, UnsetNew(), UnsetNew(), UnsetNew(), UnsetNew()})), 0);
        EXPECT_EQ(f.page.Lists[HDR].Cell(0, 10), c.inkCell) << c.ink << " " << c.analysis << c.separators;
        EXPECT_EQ(f.page.Lists[HDR].Cell(0, 11), c.shotCell) << c.ink << " " << c.analysis << c.separators;
        EXPECT_EQ(f.Captions(10, 18), ShotCaptions(c.analysis));
    }
}

TEST(ListUpHeadReplacementLog, CellsByLogKind)
{
    struct Case {
        int16_t kind;
        uint8_t colour;
        size_t column;
        std::string cell;
    };
    const std::string ink = LookupInkName(1, 18);
    // The log kind decides what a field can show. Kinds 14 and 20 have no ink name, and 14 and 19
    // no consumption. Kinds 5 and 18 map the colour byte to messages of their own, so message 381
    // is colour 3 under kind 5 but colour 0 under kind 18. Kinds 8 and 19 show the number itself
    // before message 374.
    const Case cases[] = {
        {19, 2, 6, "2#374"},     {19, 2, 7, ink},         {19, 2, 10, "unsupported"}, {14, 2, 7, "unsupported"},
        {20, 2, 7, "unsupported"}, {13, 2, 7, ink},       {13, 2, 10, "1.234"},        {14, 2, 10, "unsupported"},
        {18, 0, 6, "#381"},      {18, 1, 6, "#379"},      {18, 2, 6, "#377"},          {18, 3, 6, "unknown"},
        {18, 4, 6, "#378"},      {5, 0, 6, "#375"},       {5, 1, 6, "#376"},           {5, 2, 6, "#380"},
        {5, 3, 6, "#381"},       {7, 4, 6, "unknown"},    {10, 2, 6, "unknown"},       {8, 0, 6, "0#374"},
    };
    for (const Case& c : cases) {
        THeadPage f;
        f.Model(5, c.kind);
        TLogBytes entry = NewEntry(1);
        entry[2] = c.colour;
        ASSERT_EQ(f.ListUp(HDR, HeadLog({entry, UnsetNew(), UnsetNew(), UnsetNew(), UnsetNew()})), 0);
        EXPECT_EQ(f.page.Lists[HDR].Cell(0, c.column), c.cell) << c.kind << " " << int(c.colour) << " " << c.column;
    }
}

TEST(ListUpHeadReplacementLog, RankStorageHeadAndDate)
{
    struct Case {
        const char* what;
        bool analysis;
        std::function<void(TLogBytes&)> change;
        size_t column;
        std::string cell;
    };
    const std::string rank40 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    const auto setRank = [rank40](TLogBytes& e) {
        // The 40 characters fill bytes 6 to 45 completely, right up to the date at 46, while the
        // digit count stays at 24.
        std::copy(rank40.begin(), rank40.end(), e.begin() + 6);
        e[4] = 24;
    };
    // Each case changes a fresh entry and looks at one column. The digit count cuts the rank only
    // outside analysis mode, and a count of 200 yields just the ten characters present. Head 255
    // becomes 256, so the added one does not wrap at eight bits. Bytes 48 and 50 are the month and
    // hour; values no calendar has are still listed as numbers.
    const Case cases[] = {
        {"24 rank digits", false, setRank, 9, rank40.substr(0, 24)},
        {"24 rank digits, analysis mode", true, setRank, 9, rank40},
        {"0 rank digits", false, [](TLogBytes& e) { e[4] = 0; }, 9, ""},
        {"more digits than characters", false, [](TLogBytes& e) { e[4] = 200; }, 9, "ABCDEFGHIJ"},
        {"storage method 0", false, [](TLogBytes& e) { e[5] = 0; }, 2, "unknown"},
        {"storage method 0, analysis mode", true, [](TLogBytes& e) { e[5] = 0; }, 2, "0"},
        {"storage method 2", false, [](TLogBytes& e) { e[5] = 2; }, 2, "#373"},
        {"head number 0", false, [](TLogBytes& e) { e[0] = 0; }, 5, "#1"},
        {"head number 255", false, [](TLogBytes& e) { e[0] = 255; }, 5, "#256"},
        {"month 13 shows its numbers", false, [](TLogBytes& e) { e[48] = 13; }, 4, "2021/13/07 09:05"},
        {"hour 25", false, [](TLogBytes& e) { e[50] = 25; }, 4, "2021/03/07 25:05"},
        {"waveform 255", false, [](TLogBytes& e) { e[3] = 255; }, 7, "unset"},
    };
    for (const Case& c : cases) {
        THeadPage f;
        f.page.HrlAnalysisMode = c.analysis;
        TLogBytes entry = NewEntry(1);
        c.change(entry);
        ASSERT_EQ(f.ListUp(HDR, HeadLog({entry, UnsetNew(), UnsetNew(), UnsetNew(), UnsetNew()})), 0) << c.what;
        EXPECT_EQ(f.page.Lists[HDR].Cell(0, c.column), c.cell) << c.what;
    }
}

}  // namespace ListUpHeadReplacementLogTest
