#include "LogCardPage.h"

#include <numeric>

namespace ListUpObstacleDetectLogTest {

const TLogBytes kSlot = {0x18, 0x0C, 0x1F, 0x17, 0x3B, 0x0F, 0x5B, 0x00};  // 2024-12-31 23:59, cause 3

TParamRecordList Log(const TLogBytes& record)
{
    return {{805, record}};
}

// A used slot k: the day k + 1 of January 2024, cause 1.
TLogBytes UsedSlot(int k)
{
    return {0x18, 0x01, static_cast<uint8_t>(k + 1), 0x08, 0x00, 0x0A, 0x01, 0x00};
}

// The days of the rows' dates.
std::vector<int> Days(const TLogCardPage& f)
{
    std::vector<int> days;
    for (const std::string& date : f.Column(OBD, 2))
        days.push_back(std::stoi(date.substr(8, 2)));
    return days;
}

TEST(ListUpObstacleDetectLog, RefusedRecordsLeaveTheCardAsCleared)
{
    TLogBytes used = FreeObstacleRecord(0xFF);
    SetObstacleSlot(used, 0, kSlot);
    ExpectRefused(OBD, "LA_OdlCntLabel", {
        {"missing", {{806, FreeObstacleRecord(0)}}, 1},
        {"243 bytes", Log(TLogBytes(243, 0)), 2},
        {"245 bytes", Log(TLogBytes(245, 0)), 2},
        {"ring index 0xFF", Log(used), 3},
    });
}

TEST(ListUpObstacleDetectLog, ListsTheRingFromItsOldestEvent)
{
    std::vector<int> allSlots(30);
    std::iota(allSlots.begin(), allSlots.end(), 1);
    std::vector<int> fromSlot5(allSlots.begin() + 5, allSlots.end());
    fromSlot5.insert(fromSlot5.end(), allSlots.begin(), allSlots.begin() + 5);
    struct Case {
        const char* what;
        int used;  // slots 0 to used - 1 used, the rest free
        uint8_t index;
        std::vector<int> days;
    };
    const Case cases[] = {
        {"all free", 0, 0, {}},
        {"slots 0 to 2", 3, 2, {1, 2, 3}},
        {"slots 0 to 2, index past them", 3, 20, {1, 2, 3}},
        {"a full ring, newest slot 4", 30, 4, fromSlot5},
        {"a full ring, newest slot 29", 30, 29, allSlots},
        {"a full ring, index past the ring", 30, 100, allSlots},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TLogBytes record = FreeObstacleRecord(c.index);
        for (int k = 0; k < c.used; ++k)
            SetObstacleSlot(record, k, UsedSlot(k));
        ASSERT_EQ(f.ListUp(OBD, Log(record)), 0) << c.what;
        EXPECT_EQ(Days(f), c.days) << c.what;
        std::vector<std::string> numbers;
        for (size_t n = 1; n <= c.days.size(); ++n)
            numbers.push_back(std::to_string(n));
        EXPECT_EQ(f.Column(OBD, 1), numbers) << c.what;
        EXPECT_EQ(f.Count("LA_OdlCntLabel"), std::to_string(c.days.size()) + "#308") << c.what;
    }
}

TEST(ListUpObstacleDetectLog, CauseThicknessCorrectionAndDetection)
{
    struct Case {
        TLogBytes slot;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {kSlot, {"1", "2024/12/31 23:59", "#350", "1.5mm", "0.5mm", "ON"}},
        {{0x18, 0x0C, 0x1F, 0x17, 0x3B, 0x0F, 0x50, 0x00}, {"1", "2024/12/31 23:59", "#347", "", "", ""}},
        {{0x18, 0x01, 0x02, 0x07, 0x05, 0x78, 0xF1, 0x00}, {"1", "2024/01/02 07:05", "#348", "12.0mm", "1.5mm", "OFF"}},
        {{0x18, 0x01, 0x02, 0x07, 0x05, 0x00, 0x0A, 0x00}, {"1", "2024/01/02 07:05", "#349", "0.0mm", "0.0mm", "ON"}},
        // The three-bit cause without a text, and thicknesses below zero.
        {{0x18, 0x01, 0x02, 0x07, 0x05, 0xF1, 0x04, 0x00}, {"1", "2024/01/02 07:05", "unknown", "-1.5mm", "0.0mm", "OFF"}},
        {{0x18, 0x01, 0x02, 0x07, 0x05, 0xFB, 0x0F, 0x00}, {"1", "2024/01/02 07:05", "unknown", "-0.5mm", "0.0mm", "ON"}},
        // Eight zero bytes: a used slot of no calendar date shows its numbers.
        {TLogBytes(8, 0), {"1", "2000/00/00 00:00", "#347", "", "", ""}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TLogBytes record = FreeObstacleRecord(0);
        SetObstacleSlot(record, 0, c.slot);
        ASSERT_EQ(f.ListUp(OBD, Log(record)), 0);
        EXPECT_EQ(f.Cells(OBD), TCardCells{c.cells});
    }
}

TEST(ListUpObstacleDetectLog, AChosenSortSurvivesTheNextListUp)
{
    TLogCardPage f;
    TLogBytes record = FreeObstacleRecord(0);
    for (int k = 0; k < 3; ++k)
        SetObstacleSlot(record, k, UsedSlot(k));
    ASSERT_EQ(f.ListUp(OBD, Log(record)), 0);
    f.page.ListViewColumnClick(OBD, 1);
    f.page.ListViewColumnClick(OBD, 1);  // descending by number
    ASSERT_EQ(f.ListUp(OBD, Log(record)), 0);
    EXPECT_EQ(f.Column(OBD, 1), (std::vector<std::string>{"3", "2", "1"}));
}

}  // namespace ListUpObstacleDetectLogTest
