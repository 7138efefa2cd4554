/*
 * Checks how a waveform moves between three forms: the text cells of a grid, a dl_waveform_data
 * record, and a big-endian byte image. ReadWaveGrid and ShowWaveData convert between grid and
 * record, BuildWaveImage and ParseWaveImage between record and image. Building also looks at the
 * grid's voltage cells to decide whether common states are written, so the grid matters even in
 * that step. Failures are checked for what they leave behind: a parse keeps the fields it reached,
 * while the other three leave their target as it was.
 */
#include "wave/DischargeWaveFormEditCore.h"

#include "common/BigEndian.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"
#include "wave/WaveGridModel.h"
#include "wave/WaveTexts.h"

#include <gtest/gtest.h>

namespace DischargeWaveFormEditCoreTest {

// The image of a record, laid out field by field.
std::vector<uint8_t> ImageOf(const dl_waveform_data& r)
{
    // The size follows states.size(), not stateCount. The zero fill supplies the bytes without a
    // field: 6-7, 12-15, 18-19 and 24-31 of the header, and 25-31 of each state.
    std::vector<uint8_t> b(32 + 32 * r.states.size(), 0);
    WriteBe16(&b[0], r.head);
    WriteBe16(&b[2], r.nozzle);
    WriteBe16(&b[4], r.waveType);
    WriteBe32(&b[8], r.headerValue);
    WriteBe16(&b[16], r.stateCount);
    std::copy(r.spData.begin(), r.spData.end(), b.begin() + 20);
    for (size_t k = 0; k < r.states.size(); ++k) {
        const dl_waveform_state& s = r.states[k];
        uint8_t* p = &b[32 + 32 * k];
        // The order of this list is the layout: four flags at offsets 0 to 12, time at 16, voltage
        // at 20. After six steps p stands at offset 24, where the single common state byte goes.
        for (uint32_t v : {s.lat, s.nchg, s.ch, s.dRec, s.time, s.voltage})
            WriteBe32(p, v), p += 4;
        *p = s.commonState;
    }
    return b;
}

dl_waveform_data TwoStates()
{
    dl_waveform_data r;
    r.head = 3;
    r.nozzle = 1;
    r.waveType = 6;
    r.stateCount = 2;
    r.headerValue = 7;
    r.spData = {0x0A, 0x1B, 0x2C, 0x3D};
    // Members in order: lat, nchg, ch, dRec, time, voltage, commonState. Time and voltage are in
    // hundredths, so 12345 is 123.45 in the grid.
    r.states = {{1, 0, 1, 0, 12345, 2000, 9}, {0, 1, 0, 1, 20000, 500, 200}};
    return r;
}

// What a failed parse leaves visible: every field not read keeps this.
dl_waveform_data Sentinel()
{
    dl_waveform_data r;
    r.head = r.nozzle = r.waveType = r.stateCount = 0xAAAA;
    r.headerValue = 0xAAAAAAAA;
    r.spData = {0xAA, 0xAA, 0xAA, 0xAA};
    // Three entries, so that a count of 1 or 2 shows the list being cut and a larger count shows
    // it growing, with the old entries still recognisable.
    r.states.assign(3, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA});
    return r;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size)
{
    // Works on its own copy, so one image can be cut to several lengths.
    bytes.resize(size);
    return bytes;
}

class WaveEdit : public ::testing::Test {
protected:
    // With this model the tests below read 52 states; those that need 8 or 128 switch to M-352.
    WaveEdit() { ini.CurrentModelName = "KX-7512"; }

    // Every state column valid: time c, voltage 10 * c, flags 1 0 1 0, common 0.
    void FillColumns()
    {
        // All 128 columns are filled because an empty cell fails the conversion, whichever state
        // count a test ends up with. Column 52, for example, gets 52, 520, 1, 0, 1, 0, 0 in rows 1
        // to 7.
        for (int c = 1; c <= 128; ++c)
            for (int row = 1; row < WaveRowCount; ++row)
                grid.SetCell(c, row, row == 1 ? std::to_string(c) : row == 2 ? std::to_string(10 * c)
                                                                   : row == 7 ? "0" : (row % 2 ? "1" : "0"));
    }

    void Select(int head, int nozzle, int waveType, const std::string& sp)
    {
        grid.Head.SetIndex(head);
        grid.Nozzle.SetIndex(nozzle);
        grid.WaveType.SetIndex(waveType);
        grid.SpData = sp;
    }

    // Lives as long as the fixture, so boxes raised by the page are recorded here and can be
    // counted.
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    // Members are constructed in the order of declaration: ini is built on store, and page on grid
    // and ini, so each must stay below what it uses.
    TZUFIniFile ini{store};
    TWaveGridModel grid;
    TDischargeWaveFormEditCore page{grid, ini};
};

// The parser is static and needs no page, hence no fixture. Whole records are compared, so a field
// that is assigned too early or too late shows up as well as a wrong value.
TEST(WaveImage, ParseAssignsFieldsAsFarAsTheImageReaches)
{
    const dl_waveform_data full = TwoStates();
    const std::vector<uint8_t> image = ImageOf(full);

    dl_waveform_data headOnly = Sentinel();
    headOnly.head = 3, headOnly.nozzle = 1, headOnly.waveType = 6;
    dl_waveform_data header23 = headOnly;
    // Bytes 20 to 22 are there, byte 23 is not, so the fourth spData byte keeps its mark. The
    // count is already read as 2, yet the list still has its three old entries: it is resized only
    // after the header is complete.
    header23.headerValue = 7, header23.stateCount = 2, header23.spData = {0x0A, 0x1B, 0x2C, 0xAA};
    dl_waveform_data none = full;
    none.stateCount = 0, none.states.clear();
    dl_waveform_data one = full;
    one.stateCount = 1, one.states.resize(1);
    // The list keeps the states it held, up to the count, until they are read.
    const dl_waveform_state kept = Sentinel().states[0];
    dl_waveform_data oneKept = one;
    oneKept.states = {kept};
    // 56 bytes end right before the common state at 32 + 24, so the six other fields are read and
    // this one is kept.
    dl_waveform_data oneNoCommon = one;
    oneNoCommon.states[0].commonState = kept.commonState;
    dl_waveform_data secondKept = full;
    secondKept.states[1] = kept;

    std::vector<uint8_t> many = image;
    // Two states end at byte 96, and the 2 bytes after them cannot fill the first 32-bit field of
    // a third. The list grows to the full count all the same: entry 2 is still the old one, and
    // those after it are new.
    WriteBe16(&many[16], 65535);
    many.resize(98);
    dl_waveform_data manyRead = full;
    manyRead.stateCount = 65535;
    manyRead.states.resize(65535);
    manyRead.states[2] = kept;

    std::vector<uint8_t> noisy = image;
    // Sets only bytes that belong to no field, in the header and in both states; the parse must
    // ignore them and the ten extra bytes at the end.
    for (size_t i : {6, 7, 12, 13, 14, 15, 18, 19, 24, 31, 32 + 25, 32 + 31, 64 + 30})
        noisy[i] = 0xFF;
    noisy.insert(noisy.end(), 10, 0x5A);

    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        int result;
        dl_waveform_data expected;
    };
    // The tail of the last state may be missing: 32 + 24 + 1 = 57 bytes are enough for one state.
    // Without states, the 24 bytes up to the end of spData are enough.
    const Case cases[] = {
        {"empty", {}, WaveFailed, Sentinel()},
        {"1 byte", Cut(image, 1), WaveFailed, Sentinel()},
        {"6 bytes", Cut(image, 6), WaveFailed, headOnly},
        {"23 bytes", Cut(image, 23), WaveFailed, header23},
        {"24 bytes, no state", Cut(ImageOf(none), 24), WaveDone, none},
        {"24 bytes, one state", Cut(ImageOf(one), 24), WaveFailed, oneKept},
        {"57 bytes, one state", Cut(ImageOf(one), 57), WaveDone, one},
        {"56 bytes, one state", Cut(ImageOf(one), 56), WaveFailed, oneNoCommon},
        {"64 bytes, two states", Cut(image, 64), WaveFailed, secondKept},
        {"65535 states, 98 bytes", many, WaveFailed, manyRead},
        {"reserved and trailing bytes set", noisy, WaveDone, full},
    };
    for (const Case& c : cases) {
        dl_waveform_data record = Sentinel();
        std::string error;
        EXPECT_EQ(TDischargeWaveFormEditCore::ParseWaveImage(record, c.image, error), c.result) << c.name;
        EXPECT_TRUE(record == c.expected) << c.name;
        EXPECT_EQ(error, c.result == WaveDone ? "" : kWaveTextSizeError) << c.name;
    }
}

TEST_F(WaveEdit, BuildWritesTheImageLayout)
{
    dl_waveform_data r;
    // The fixture's grid has no voltages and thus no voltage changes, so the common state 9 below
    // comes out as 0 at offset 56 of the image.
    r.head = 1, r.nozzle = 1, r.waveType = 2, r.headerValue = 1, r.stateCount = 1;
    r.spData = {0x0A, 0x1B, 0x2C, 0x3D};
    r.states = {{1, 0, 1, 0, 12345, 2000, 9}, {5, 5, 5, 5, 5, 5, 5}};  // the second is not written
    const std::vector<uint8_t> expected = {
        0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x30, 0x39, 0x00, 0x00, 0x07, 0xD0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    // Old content of another size, which the build must replace and not append to.
    std::vector<uint8_t> image = {1, 2, 3};
    std::string error;
    ASSERT_EQ(page.BuildWaveImage(image, r, error), WaveDone);
    EXPECT_EQ(image, expected);

    for (uint16_t count : {0, 8, 52, 128}) {
        r.stateCount = count;
        r.states.resize(count);
        ASSERT_EQ(page.BuildWaveImage(image, r, error), WaveDone);
        EXPECT_EQ(image.size(), 32u + 32u * count);
    }
}

// The build counts the neighbouring voltage cells that differ in whole hundredths, over the grid's
// StateCount columns and with an empty cell as 0. The record's own voltages, all 0 here, play no
// part. With 15 changes or more the common states go into the image, with fewer they become 0.
TEST_F(WaveEdit, CommonStatesAreWrittenAboveFourteenVoltageChanges)
{
    auto alternate = [](const char* a, const char* b, int n) {
        std::vector<std::string> v;
        // n values give n - 1 changes among themselves; what follows the last one may add another.
        for (int i = 0; i < n; ++i)
            v.push_back(i % 2 ? b : a);
        return v;
    };
    auto with = [](std::vector<std::string> v, const std::vector<std::string>& more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    struct Case {
        const char* name;
        int columns;                        // WE_StateCount
        std::vector<std::string> voltages;  // columns 1, 2, ...; the rest empty
        bool written;
    };
    // 15 values 0, 1, ..., 0 make 14 changes, and the empty column after them adds none. 15 values
    // 1, 2, ..., 1 also make 14, but the step down to an empty or 0 column is the 15th. In the
    // hidden columns, 3 to 0 is one change and 14 follow, all past column 8. Digits after the
    // second decimal are cut, not rounded: 0.999 counts as 99 against 100, while 10.001 and 10.004
    // are both 1000.
    const Case cases[] = {
        {"one value in every column", 52, std::vector<std::string>(52, "5.00"), false},
        {"14 changes", 52, alternate("0", "1", 15), false},
        {"15 changes", 52, alternate("1", "0", 16), true},
        {"an empty column after a last non-zero voltage", 52, alternate("1", "2", 15), true},
        {"a 0 column after a last non-zero voltage", 52, with(alternate("1", "2", 15), {std::string("0")}), true},
        {"hidden columns of an 8-state waveform", 128, with(std::vector<std::string>(8, "3"), alternate("0", "3", 15)), true},
        {"0.999 against 1 is a change", 52, alternate("0.999", "1", 16), true},
        {"10.001 against 10.004 is none", 52, alternate("10.001", "10.004", 16), false},
        {"a single column", 1, {"7"}, false},
    };
    for (const Case& c : cases) {
        // A new grid for each case, since voltages left from a longer case would add changes.
        TWaveGridModel g;
        g.StateCount = c.columns;
        for (size_t i = 0; i < c.voltages.size(); ++i)
            g.SetCell(static_cast<int>(i) + 1, WaveRowVoltage, c.voltages[i]);
        TDischargeWaveFormEditCore p{g, ini};
        dl_waveform_data r;
        r.stateCount = 8;
        // The values 7 to 14 are all non-zero, so a 0 in the image can only mean that the common
        // state was not written.
        for (uint8_t k = 0; k < 8; ++k)
            r.states.push_back({0, 0, 0, 0, 0, 0, static_cast<uint8_t>(7 + k)});
        std::vector<uint8_t> image;
        std::string error;
        ASSERT_EQ(p.BuildWaveImage(image, r, error), WaveDone) << c.name;
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(static_cast<size_t>(image[32 + 32 * k + 24]), c.written ? 7 + k : 0) << c.name << ", state " << k;
    }
}

TEST_F(WaveEdit, BuildFailsWithoutTouchingTheImage)
{
    struct Case {
        const char* name;
        int column;
        const char* voltage;
        size_t states;
        std::string error;
    };
    // The record is complete in the first two cases, so the failure comes from the grid: column 40
    // is converted although the record has 8 states. 1e5 has no point, so two zeros are appended
    // and the message shows 1e500.
    const Case cases[] = {
        // The message quotes the text the integer conversion got: the cell
        // rewritten in hundredths.
        {"exponent in a hidden column", 40, "1e5", 8, "'1e500' は整数ではありません"},
        {"comma as the point", 2, "12,5", 8, "'12,500' は整数ではありません"},
        {"fewer states than the count", 1, "1.5", 7, kWaveTextSizeError},
    };
    for (const Case& c : cases) {
        TWaveGridModel g;
        g.SetCell(c.column, WaveRowVoltage, c.voltage);
        TDischargeWaveFormEditCore p{g, ini};
        dl_waveform_data r;
        r.stateCount = 8;
        r.states.resize(c.states);
        std::vector<uint8_t> image = {1, 2, 3};
        std::string error;
        EXPECT_EQ(p.BuildWaveImage(image, r, error), WaveFailed) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(image, (std::vector<uint8_t>{1, 2, 3})) << c.name;
    }
}

TEST_F(WaveEdit, ReadingWithAnEmptySettingShowsTheBoxAndChangesNothing)
{
    FillColumns();
    for (int empty = 0; empty < 4; ++empty) {
        // Each round leaves one setting empty and the other three valid. Wave type 9 counts as no
        // selection, like -1 for head and nozzle.
        Select(empty == 0 ? -1 : 0, empty == 1 ? -1 : 0, empty == 2 ? 9 : 0, empty == 3 ? "" : "00");
        // Boxes add up in the prompt, so the earlier ones go first and the count below is for this
        // round alone.
        prompt.Clear();
        dl_waveform_data record = Sentinel();
        std::string error;
        EXPECT_EQ(page.ReadWaveGrid(record, error), WaveIncomplete) << empty;
        EXPECT_TRUE(record == Sentinel()) << empty;
        const auto boxes = prompt.Boxes();
        ASSERT_EQ(boxes.size(), 1u) << empty;
        EXPECT_EQ(boxes[0].text, "設定不足です。");
        EXPECT_EQ(boxes[0].caption, "エラー");
        EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONERROR);
    }
}

TEST_F(WaveEdit, StateCountFollowsModelAndWaveType)
{
    FillColumns();
    grid.SetCell(9, WaveRowLat, "x");  // read only when more than 8 states are
    struct Case {
        const char* model;
        int waveType;
        int result;
        size_t states;
    };
    // M-352 with wave type 0 or 1 stops at 8 states and never meets the x in column 9. The name is
    // compared with its case: m-352 reads past column 8 and fails. A failed reading adds no states
    // to the new record.
    const Case cases[] = {
        {"M-352", 0, WaveDone, 8},     {"M-352", 1, WaveDone, 8},     {"M-352", 6, WaveFailed, 0},
        {"m-352", 1, WaveFailed, 0},   {"KX-7512", 0, WaveFailed, 0},
    };
    for (const Case& c : cases) {
        ini.CurrentModelName = c.model;
        Select(2, 1, c.waveType, "0A1B2C3D");
        dl_waveform_data record;
        std::string error;
        EXPECT_EQ(page.ReadWaveGrid(record, error), c.result) << c.model << ' ' << c.waveType;
        EXPECT_EQ(record.states.size(), c.states) << c.model << ' ' << c.waveType;
    }
    grid.SetCell(9, WaveRowLat, "1");
    // With column 9 valid again, the longer counts can be read to their last column.
    for (const Case& c : {Case{"M-352", 6, WaveDone, 128}, Case{"KX-7512", 3, WaveDone, 52}}) {
        ini.CurrentModelName = c.model;
        Select(2, 1, c.waveType, "0A1B2C3D");
        dl_waveform_data record;
        std::string error;
        ASSERT_EQ(page.ReadWaveGrid(record, error), WaveDone) << c.model;
        EXPECT_EQ(static_cast<size_t>(record.stateCount), c.states);
        ASSERT_EQ(record.states.size(), c.states);
        EXPECT_EQ(record.head, 2);
        EXPECT_EQ(record.nozzle, 1);
        EXPECT_EQ(record.waveType, c.waveType);
        EXPECT_EQ(record.headerValue, 1u);
        // Column c holds time c and voltage 10 * c, and both are stored in hundredths: 5200 and
        // 52000 for column 52, 12800 and 128000 for column 128.
        const dl_waveform_state last{1, 0, 1, 0, 100u * static_cast<uint32_t>(c.states),
                                     1000u * static_cast<uint32_t>(c.states), 0};
        EXPECT_TRUE(record.states.back() == last) << c.model;
    }
}

TEST_F(WaveEdit, CellsConvertOrNameTheirText)
{
    struct Case {
        int row;
        const char* text;
        bool ok;
        uint32_t value;  // the field of the row
    };
    // Time and voltage become hundredths without the rest, so 1.234 gives 123; a negative result
    // wraps to unsigned, -149 being 4294967147. Integer cells must fit a signed 32-bit value,
    // which 2147483648 does not, and may be hexadecimal after a $. The common state keeps the low
    // 8 bits: 300 - 256 = 44, and -1 gives 255.
    const Case cases[] = {
        {1, "1.234", true, 123},
        {2, "-1.5", true, 4294967296u - 149},
        {1, "1,5", false, 0},
        {2, "", false, 0},
        {7, "256", true, 0},
        {7, "300", true, 44},
        {7, "-1", true, 255},
        {4, "2147483648", false, 0},
        {4, "-1", true, 4294967295u},
        {3, "", false, 0},
        {6, "$10", true, 16},
    };
    for (const Case& c : cases) {
        // Restores the cell that the previous case changed, so a single cell differs from the
        // valid grid.
        FillColumns();
        grid.SetCell(5, c.row, c.text);
        Select(0, 0, 2, "00000000");
        dl_waveform_data record = Sentinel();
        std::string error;
        const int result = page.ReadWaveGrid(record, error);
        ASSERT_EQ(result, c.ok ? WaveDone : WaveFailed) << c.row << " " << c.text;
        if (!c.ok) {
            // Rows 1 and 2 hold decimals and the others integers, each with its own message. The
            // text is quoted as it stands in the cell, unlike in the build, which quotes its
            // rewritten form.
            const char* message = c.row <= 2 ? "'%s' は浮動小数点数ではありません" : "'%s' は整数ではありません";
            std::string expected = message;
            expected.replace(expected.find("%s"), 2, c.text);
            EXPECT_EQ(error, expected);
            EXPECT_TRUE(record == Sentinel());
            continue;
        }
        const dl_waveform_state& s = record.states[4];
        // Indexed by grid row, whose order differs from that of the record: time and voltage come
        // first here. Slot 0 is a filler, as the cases start at row 1.
        const uint32_t fields[] = {0, s.time, s.voltage, s.lat, s.nchg, s.ch, s.dRec, s.commonState};
        EXPECT_EQ(fields[c.row], c.value) << c.row << " " << c.text;
    }
}

TEST_F(WaveEdit, SpDataReadsHexPairsFromTheStart)
{
    FillColumns();
    // Reading stops at the first pair that is incomplete or not hexadecimal, and the bytes from
    // there on keep their old value. In 01G2FFFF the valid FF pairs after G2 are therefore not
    // read. None of this fails the reading.
    const std::pair<const char*, std::array<uint8_t, 4>> cases[] = {
        {"0A1B2C3D", {0x0A, 0x1B, 0x2C, 0x3D}},
        {"0a1b2c3d", {0x0A, 0x1B, 0x2C, 0x3D}},
        {"1A2", {0x1A, 0xAA, 0xAA, 0xAA}},
        {"G1", {0xAA, 0xAA, 0xAA, 0xAA}},
        {"01G2FFFF", {0x01, 0xAA, 0xAA, 0xAA}},
    };
    for (const auto& [text, bytes] : cases) {
        Select(0, 0, 0, text);
        dl_waveform_data record = Sentinel();
        std::string error;
        ASSERT_EQ(page.ReadWaveGrid(record, error), WaveDone) << text;
        EXPECT_EQ(record.spData, bytes) << text;
    }
}

TEST_F(WaveEdit, ReadingCutsALongerRecordToTheStateCount)
{
    FillColumns();
    Select(0, 0, 0, "00");
    dl_waveform_data record;
    // More entries than the 52 to be read, all with time 9, so both a missing cut and an entry
    // that was not overwritten would show.
    record.states.assign(60, {9, 9, 9, 9, 9, 9, 9});
    std::string error;
    ASSERT_EQ(page.ReadWaveGrid(record, error), WaveDone);
    ASSERT_EQ(record.states.size(), 52u);
    for (size_t i = 0; i < 52; ++i)
        EXPECT_EQ(record.states[i].time, 100u * (i + 1)) << i;
}

TEST_F(WaveEdit, ShowWritesSelectorsSpDataAndStateColumns)
{
    // Marks every column of the time row, to tell those that ShowWaveData writes from those it
    // leaves alone.
    for (int c = 1; c <= 52; ++c)
        grid.SetCell(c, WaveRowTime, "old");
    dl_waveform_data r;
    r.head = 4;  // no such head: nothing selected
    r.nozzle = 1;
    r.waveType = 5;
    r.spData = {0x0A, 0x1B, 0x2C, 0x3D};
    r.stateCount = 6;
    // Voltages are shown as unsigned hundredths: 4294967147, which reading makes of -1.5, appears
    // as 42949671.47 and not as a negative number.
    r.states = {{1, 0, 1, 0, 0, 4294967296u - 149, 255},
                {0, 4294967295u, 0, 1, 5, 0, 0},
                {0, 0, 0, 0, 99, 0, 0},
                {0, 0, 0, 0, 100, 0, 0},
                {0, 0, 0, 0, 12345, 0, 0},
                {0, 0, 0, 0, 4294967295u, 0, 0}};
    std::string error;
    ASSERT_EQ(page.ShowWaveData(r, error), WaveDone);
    EXPECT_EQ(grid.Head.Index(), -1);
    EXPECT_EQ(grid.Head.Text(), "");
    EXPECT_EQ(grid.Nozzle.Text(), "Ｂノズル");
    EXPECT_EQ(grid.WaveType.Text(), "微振動波形　２");
    EXPECT_EQ(grid.SpData, "0A1B2C3D");
    // Hundredths always get two digits after the point, so 5 is 0.05 and 100 is 1.00, and the
    // largest 32-bit value still comes out exactly.
    const char* times[] = {"0.00", "0.05", "0.99", "1.00", "123.45", "42949672.95"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(grid.Cell(c, WaveRowTime), times[c - 1]) << c;
    EXPECT_EQ(grid.Cell(1, WaveRowVoltage), "42949671.47");
    EXPECT_EQ(grid.Cell(1, WaveRowLat), "1");
    EXPECT_EQ(grid.Cell(1, WaveRowCommonState), "255");
    EXPECT_EQ(grid.Cell(2, WaveRowNchg), "4294967295");
    EXPECT_EQ(grid.Cell(2, WaveRowDRec), "1");
    // The record has 6 states, so column 7 is the first that must keep its text.
    EXPECT_EQ(grid.Cell(7, WaveRowTime), "old");
    EXPECT_EQ(grid.Cell(52, WaveRowTime), "old");
    EXPECT_EQ(grid.Cell(1, WaveRowStateNo), "");
}

TEST_F(WaveEdit, ShowWritesNothingWhenStatesAreMissing)
{
    // A record without states is valid: spData is shown and no column is written. The values it
    // leaves in the grid serve as the baseline for the failing call below.
    dl_waveform_data none;
    none.spData = {0, 0, 0, 0};
    std::string error;
    ASSERT_EQ(page.ShowWaveData(none, error), WaveDone);
    EXPECT_EQ(grid.SpData, "00000000");
    EXPECT_EQ(grid.Cell(1, WaveRowTime), "");

    // The count says 2 but one state is left. The list is checked before anything is written, so
    // even the spData and the head of this record must not reach the grid.
    dl_waveform_data shortList = TwoStates();
    shortList.states.resize(1);
    EXPECT_EQ(page.ShowWaveData(shortList, error), WaveFailed);
    EXPECT_EQ(error, kWaveTextSizeError);
    EXPECT_EQ(grid.SpData, "00000000");
    EXPECT_EQ(grid.Cell(1, WaveRowTime), "");
    // Still the 0 from the first call; the failing record has head 3.
    EXPECT_EQ(grid.Head.Index(), 0);
}

TEST_F(WaveEdit, RoundTripThroughGridAndImage)
{
    // Voltages of the first states: enough changes for the common states, or
    // one flat waveform with none.
    for (const bool changing : {true, false}) {
        ini.CurrentModelName = "M-352";
        grid.StateCount = 128;
        dl_waveform_data r;
        // The header value must be 1 for the comparison below, since that is what a record read
        // from the grid carries.
        r.head = 3, r.nozzle = 1, r.waveType = 6, r.headerValue = 1, r.stateCount = 128;
        r.spData = {0xDE, 0xAD, 0x00, 0x7F};
        // Times run from 2.50 to 320.00. The changing voltages run from 10.00 to 17.03 and start
        // over every 20 states, so all 127 neighbouring pairs differ, far above the 14 that still
        // leave the common states out.
        for (uint32_t k = 0; k < 128; ++k)
            r.states.push_back({k % 2, (k / 2) % 2, 1, 0, 250 * (k + 1), changing ? 1000 + 37 * (k % 20) : 1500,
                                static_cast<uint8_t>(k * 3)});
        std::string error;
        // Showing has to come before building as well as before reading, because the build counts
        // the changes in the grid's cells.
        ASSERT_EQ(page.ShowWaveData(r, error), WaveDone);
        dl_waveform_data read;
        ASSERT_EQ(page.ReadWaveGrid(read, error), WaveDone) << error;
        EXPECT_TRUE(read == r);

        std::vector<uint8_t> image;
        ASSERT_EQ(page.BuildWaveImage(image, read, error), WaveDone);
        dl_waveform_data parsed;
        ASSERT_EQ(TDischargeWaveFormEditCore::ParseWaveImage(parsed, image, error), WaveDone);
        // The grid has a row for the common states, so the record read back is complete in both
        // rounds. Only the image of the flat waveform lacks them, and parsing it gives 0.
        dl_waveform_data expected = r;
        if (!changing)
            for (auto& s : expected.states)
                s.commonState = 0;
        EXPECT_TRUE(parsed == expected) << changing;
    }
}

}  // namespace DischargeWaveFormEditCoreTest
