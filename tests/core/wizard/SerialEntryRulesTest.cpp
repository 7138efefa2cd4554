#include "wizard/SerialEntryRules.h"

#include "models/MachineTypeRecord.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <gtest/gtest.h>

namespace SerialEntryRulesTest {

TEST(SerialEntryRules, DestinationTablesDifferInCodesOneAndFour)
{
    const struct {
        uint8_t code;
        char wizard;
        char entry;
    } cases[] = {{0, 0, 0}, {1, 'S', 0}, {2, 'U', 'U'}, {3, 'K', 'K'}, {4, 0, 'J'},
                 {5, 'M', 'M'}, {6, 'C', 'C'}, {7, 'D', 'D'}, {8, 0, 0}, {255, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(WizardDestinationLetter(c.code), c.wizard) << int(c.code);
        EXPECT_EQ(EntryDestinationLetter(c.code), c.entry) << int(c.code);
    }
}

TEST(SerialEntryRules, HeadersOfTheLinkedBoard)
{
    ASSERT_EQ(FourLetterSerialTag(), "QU2C");
    const uint32_t fourLetterBoard = TMachineTypeRecord().GetModuleIdByName("KX-5812EC");
    EXPECT_TRUE(IsFourLetterTagBoard(fourLetterBoard | 0x00300000));  // variant digits ignored
    EXPECT_EQ(EntryHeaderList(fourLetterBoard), std::vector<std::string>{"QU2"});
    const uint32_t other = TMachineTypeRecord().GetModuleIdByName("KX-4712");
    EXPECT_FALSE(IsFourLetterTagBoard(other));
    std::vector<std::string> tags;
    TMachineTypeRecord().ListSerialTagsByModuleId(other, tags);
    EXPECT_EQ(EntryHeaderList(other), tags);
    EXPECT_TRUE(EntryHeaderList(0).empty());
}

TEST(SerialEntryRules, SerialRecordOverwrittenInItsOwnSizeOrAppended)
{
    TMemorySettingsStore store;
    TZUFIniFile settings{store};
    TZUFParamData set{&settings, nullptr};
    set.Records = {{1, {1}}, {5, std::vector<uint8_t>(12, 'A')}, {5, {9}}};
    ASSERT_TRUE(StoreSerialRecord(set, 5, 12, "XQ7W123456"));
    std::vector<uint8_t> expected = {'X', 'Q', '7', 'W', '1', '2', '3', '4', '5', '6', 0, 0};
    ASSERT_EQ(set.Records.size(), 3u);
    EXPECT_EQ(set.Records[1].Data, expected);
    EXPECT_EQ(set.Records[2].Data, std::vector<uint8_t>{9});

    set.Records = {{1, {1}}};
    ASSERT_TRUE(StoreSerialRecord(set, 5, 12, "QU2CW123456"));
    ASSERT_EQ(set.Records.size(), 2u);
    EXPECT_EQ(set.Records[1].ID, 5);
    EXPECT_EQ(set.Records[1].Data.size(), 12u);
    EXPECT_EQ(set.Records[1].Data[10], '6');
    EXPECT_EQ(set.Records[1].Data[11], 0);

    // A record already smaller than the text: refused, nothing changed.
    set.Records = {{5, std::vector<uint8_t>(8, 'A')}};
    EXPECT_FALSE(StoreSerialRecord(set, 5, 12, "XQ7W123456"));
    EXPECT_EQ(set.Records[0].Data, std::vector<uint8_t>(8, 'A'));
}

}  // namespace SerialEntryRulesTest
