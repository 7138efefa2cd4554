/*
 * Checks the error-name tables from three sides: layout and row count by table number, the choice
 * of a table from a model name, and the name a code gets in either language. kTables holds what is
 * expected of tables 1 to 27. The names are compared exactly, so leading and trailing blanks
 * count.
 */
#include "listup/errorlog/ErrorNameTables.h"

#include <gtest/gtest.h>

#include <set>

namespace ErrorNameTablesTest {

// Each table's layout, the number of codes it names and a model that uses it.
struct TTableCase {
    int Number;
    TErrorNameLayout Layout;
    size_t Rows;
    const char* Model;
};
using L = TErrorNameLayout;
const TTableCase kTables[] = {
    {1, L::JapaneseFirst, 104, "IWB-731Q"},      {2, L::JapaneseFirst, 105, "IWL-4763DG-F"},
    {3, L::JapaneseFirst, 139, "IWL-6974HY"},    {4, L::JapaneseFirst, 113, "IWL-7593HG"},
    {5, L::EnglishFirst, 105, "IWL-T563CG-F"},   {6, L::JapaneseFirst, 114, "LQ-7512"},
    {7, L::JapaneseFirst, 102, "IWL-7593Q"},     {8, L::EnglishFirst, 61, "KX-5812J"},
    {9, L::EnglishFirst, 74, "KX-7512R"},        {10, L::EnglishFirst, 92, "KX-8519"},
    {11, L::EnglishFirst, 82, "KX-7515"},        {12, L::EnglishFirst, 89, "KX-7515KC"},
    {13, L::EnglishFirst, 96, "KX-7533NK"},      {14, L::EnglishFirst, 100, "KX-7535HK"},
    {15, L::EnglishFirst, 65, "KX-7529D"},       {16, L::EnglishFirst, 65, "MQ-3686"},
    {17, L::EnglishFirst, 74, "KX-7523ER"},      {18, L::EnglishFirst, 81, "KX-8533BQ"},
    {19, L::EnglishFirst, 90, "KX-4731RC"},      {20, L::EnglishFirst, 102, "IWL-7593DGN"},
    {21, L::EnglishFirst, 102, "KX-8352BR"},     {22, L::EnglishFirst, 108, "IWB-131"},
    {23, L::EnglishFirst, 113, "KX-7552HG4"},    {24, L::EnglishFirst, 115, "KX-8357DRL"},
    {25, L::EnglishFirst, 51, "GV-786R"},        {26, L::EnglishFirst, 201, "OQ-anything"},
    {27, L::EnglishFirst, 200, "LX-1"},
};

TEST(ErrorNameTables, EveryTableHasItsLayoutRowCountAndModels)
{
    for (const TTableCase& c : kTables) {
        SCOPED_TRACE(c.Number);
        const TErrorNameTable* table = ErrorNameTable(c.Number);
        // The pointer is dereferenced below, so a missing table has to end the test here.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Layout, c.Layout);
        EXPECT_EQ(table->Rows.size(), c.Rows);
        std::set<uint32_t> codes;
        for (const TErrorNameRow& row : table->Rows) {
            // A repeated code collapses in the set, which then ends up smaller than the row count.
            codes.insert(row.Code);
            EXPECT_GT(row.Code, 0u);
            EXPECT_LT(row.Code, 0x10000u);
        }
        EXPECT_EQ(codes.size(), table->Rows.size()) << "a code named twice";
        // This compares addresses: the model has to lead to the very table object that the number
        // gives.
        EXPECT_EQ(ErrorNameTableOf(c.Model), table);
    }
    // The numbers just outside 1 to 27 give null.
    EXPECT_EQ(ErrorNameTable(0), nullptr);
    EXPECT_EQ(ErrorNameTable(28), nullptr);
}

TEST(ErrorNameTables, ModelsFindTheirTableByNameThenPrefix)
{
    // Matching is case-sensitive, so "lx-1" finds nothing while "LXQ" matches by its beginning. An
    // exact name does not serve as a prefix: "IWL-7593CG" belongs to table 20, yet "IWL-7593CG-F"
    // goes to table 1.
    struct {
        const char* Model;
        int Table;  // 0: none
    } cases[] = {
        {"IWL-7593CG", 20},  // an exact name, although table 1 holds longer names that begin alike
        {"IWL-7593CG-F", 1}, {"KX-7515", 11},   {"KX-7515K", 12}, {"CZ", 26},  {"OQ-9", 26},
        {"LXQ", 27},         {"lx-1", 0},       {"L", 0},         {"-", 0},    {"unknown", 0},
        {"", 0},             {"KX-7515k", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Model);
        const TErrorNameTable* table = ErrorNameTableOf(c.Model);
        // No table is numbered 0, so 0 can stand for a null result.
        EXPECT_EQ(table ? table->Number : 0, c.Table);
    }
}

TEST(ErrorNameTables, NamesAsTheTablesHoldThem)
{
    // A code that has no name of its own gets a made-up one with at least three digits, so 64
    // becomes "Error 064". Outside the table's range the result depends on the model: 146 is empty
    // for "LX-1" but "Error 146" for "OQ-1". A model without a table gives "unknown" in both
    // languages.
    struct {
        const char* Model;
        uint16_t Code;
        bool Japanese;
        const char* Name;
    } cases[] = {
        {"IWL-7563CG", 16, false, "CPUErr"},           {"IWL-7563CG", 16, true, "CPUｴﾗｰ"},
        {"IWL-7563CG", 65, false, "PF Motor"},         {"IWL-7563CG", 65, true, "PF ﾓｰﾀ"},
        {"IWL-T563CG-F", 16, false, " CPUErr"},        {"IWL-T563CG-F", 16, true, " CPUｴﾗｰ"},
        {"KX-7512", 16, true, " CPUｴﾗｰ"},              {"GV-787R", 16, false, " CPUErr"},
        {"OQ-1", 1, false, "DRAM Error"},              {"OQ-1", 1, true, "DRAMｴﾗｰ"},
        {"LX-1", 16, false, "CPU Error "},             {"LX-1", 16, true, "CPUｴﾗｰ    "},
        {"CZ-1", 390, false, "NEG Press ERR"},         {"CZ-1", 390, true, "NEG Press ERR"},
        // Other codes: a plain name keeping the table's leading blank.
        {"KX-7512", 64, false, " Error 064"},          {"IWL-7563CG", 64, true, "ｴﾗｰ 064"},
        // Codes outside the table, and models without one.
        {"IWL-7563CG", 258, false, ""},                {"IWL-7563CG", 0xFFFF, true, ""},
        {"LX-1", 146, false, ""},                      {"OQ-1", 146, false, "Error 146"},
        {"-", 16, false, "unknown"},                   {"unknown", 16, true, "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Model) + " " + std::to_string(c.Code));
        EXPECT_EQ(GetErrorName(c.Code, c.Model, c.Japanese), c.Name);
    }
}

}  // namespace ErrorNameTablesTest
