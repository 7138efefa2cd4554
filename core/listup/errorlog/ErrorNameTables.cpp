#include "listup/errorlog/ErrorNameTables.h"

#include <array>
#include <cstdio>
#include <map>

namespace ErrorNameTables {

using L = TErrorNameLayout;

// One table: its models (exact names), the layout of its rows, whether its
// names begin with a blank, and every code it names, in ranges.
struct TTableDef {
    int Number;
    L Layout;
    bool LeadingBlank;
    std::vector<const char*> Models;
    std::vector<std::array<uint32_t, 2>> Codes;
};

// The tables, tried in this order by exact model name.
const std::vector<TTableDef> kTables = {
    {1, L::JapaneseFirst, false,
     {"IWL-7563CG", "IWL-7563CG-F", "IWL-7563CG-F4", "IWL-7592CG-F", "IWL-7593CG-F", "IWL-7593CG-FV", "IWB-731Q"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 162}, {176, 183},
      {186, 208}}},
    {2, L::JapaneseFirst, false, {"IWL-7565DG", "IWL-4763CG-F", "IWL-4763DG-F"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 142}, {144, 148}, {152, 152}, {154, 158}, {160, 162}, {176, 183},
      {186, 208}}},
    {3, L::JapaneseFirst, false, {"IWL-6974HY"},
     {{1, 2}, {16, 16}, {64, 94}, {96, 97}, {118, 125}, {128, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 166},
      {176, 183}, {186, 208}, {215, 234}, {238, 247}, {250, 251}}},
    {4, L::JapaneseFirst, false, {"IWL-7593HG"},
     {{1, 2}, {16, 16}, {64, 97}, {118, 123}, {128, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 162}, {176, 183},
      {186, 208}, {224, 233}, {238, 238}}},
    {5, L::EnglishFirst, true, {"IWL-T563CG-F"},
     {{1, 2}, {16, 16}, {64, 97}, {118, 123}, {126, 148}, {152, 152}, {154, 155}, {160, 162}, {174, 181}, {192, 208},
      {224, 227}, {240, 242}, {255, 255}}},
    {6, L::JapaneseFirst, false, {"CJ-7565", "LQ-7512"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 162}, {176, 183},
      {186, 208}, {224, 233}}},
    {7, L::JapaneseFirst, false, {"IWL-7593Q"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 125}, {128, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 162},
      {176, 183}, {186, 208}}},
    {8, L::EnglishFirst, true, {"KX-5812", "KX-5812EC", "KX-4712", "KX-4712ER", "KX-4712D", "KX-5812J"},
     {{1, 2}, {16, 16}, {64, 90}, {96, 97}, {128, 133}, {140, 142}, {160, 162}, {192, 208}}},
    {9, L::EnglishFirst, true, {"KX-7512", "KX-7512R"},
     {{1, 2}, {16, 16}, {64, 91}, {96, 97}, {118, 123}, {128, 142}, {160, 162}, {192, 208}}},
    {10, L::EnglishFirst, true, {"KX-8519"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {100, 123}, {128, 142}, {192, 208}, {225, 225}}},
    {11, L::EnglishFirst, true, {"KX-7515"},
     {{1, 2}, {16, 16}, {64, 91}, {96, 97}, {118, 141}, {144, 148}, {160, 162}, {192, 208}}},
    {12, L::EnglishFirst, true, {"KX-7515K", "KX-7515KC"},
     {{1, 2}, {16, 16}, {64, 91}, {96, 97}, {118, 141}, {144, 155}, {160, 162}, {192, 208}}},
    {13, L::EnglishFirst, true, {"KX-7526K", "KX-7536NK", "KX-7533NK"},
     {{1, 2}, {16, 16}, {64, 97}, {118, 142}, {144, 148}, {152, 152}, {154, 155}, {160, 162}, {176, 181}, {192, 208}}},
    {14, L::EnglishFirst, true, {"KX-7535HK"},
     {{1, 2}, {16, 16}, {64, 97}, {118, 142}, {144, 148}, {152, 152}, {154, 155}, {160, 162}, {176, 181}, {192, 208},
      {224, 227}}},
    {15, L::EnglishFirst, true, {"KX-7529", "KX-7529D"},
     {{1, 2}, {16, 16}, {64, 91}, {96, 97}, {118, 123}, {128, 133}, {160, 162}, {192, 208}}},
    {16, L::EnglishFirst, true, {"KX-7512D", "KX-7512DR", "MQ-3686"},
     {{1, 2}, {16, 16}, {64, 91}, {96, 97}, {118, 123}, {128, 133}, {160, 162}, {192, 208}}},
    {17, L::EnglishFirst, true, {"KX-7523", "KX-7523ER"},
     {{1, 2}, {16, 16}, {64, 91}, {96, 97}, {118, 123}, {128, 142}, {160, 162}, {192, 208}}},
    {18, L::EnglishFirst, true, {"KX-7533BQ", "KX-8533BQ"},
     {{1, 2}, {16, 16}, {64, 91}, {96, 97}, {118, 123}, {128, 149}, {160, 162}, {192, 208}}},
    {19, L::EnglishFirst, true,
     {"KX-4731", "KX-7531", "KX-7531D", "KX-8331D", "KX-7533R", "KX-4731R", "KX-7531R", "KX-7531DR", "KX-8331DR",
      "KX-4731RC"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 123}, {128, 142}, {144, 148}, {152, 152}, {154, 155}, {160, 162},
      {176, 181}, {192, 208}}},
    {20, L::EnglishFirst, true,
     {"KX-7552", "KX-7552D", "KX-8552", "KX-7552R", "KX-7552DR", "KX-8352DR", "KX-8352DR-V7", "KX-8552R", "KX-8352R",
      "KX-7552DRN", "KX-7552RL", "KX-8352DRL", "IWL-7593CG", "IWL-7593DG", "IWL-7593DGN"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 125}, {128, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 162},
      {176, 183}, {186, 208}}},
    {21, L::EnglishFirst, true, {"KX-8352BR"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 125}, {128, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 162},
      {176, 183}, {186, 208}}},
    {22, L::EnglishFirst, true,
     {"KX-533", "KX-533_C", "KX-533R", "KX-235HY", "KX-535HY", "KX-533NF", "IWL-272HY", "IWL-572HY", "IWB-131"},
     {{1, 2}, {16, 16}, {64, 94}, {96, 97}, {118, 123}, {128, 142}, {144, 148}, {152, 152}, {154, 155}, {158, 158},
      {160, 162}, {176, 181}, {192, 208}, {215, 219}, {224, 227}, {235, 237}, {240, 242}, {255, 255}}},
    {23, L::EnglishFirst, true, {"KX-7552HK", "KX-7552HG", "KX-7552HK4", "KX-7552HG4"},
     {{1, 2}, {16, 16}, {64, 97}, {118, 126}, {128, 142}, {144, 148}, {152, 152}, {154, 155}, {160, 162}, {176, 183},
      {186, 208}, {224, 233}}},
    {24, L::EnglishFirst, true, {"KX-8357DR", "KX-8357DRN", "KX-8357DRL"},
     {{1, 2}, {16, 16}, {64, 93}, {96, 97}, {118, 125}, {128, 142}, {144, 148}, {152, 152}, {154, 157}, {160, 162},
      {176, 183}, {186, 208}, {243, 255}}},
    {25, L::EnglishFirst, true, {"GV-787R", "GV-786R"},
     {{1, 2}, {16, 16}, {64, 78}, {82, 86}, {96, 97}, {128, 133}, {160, 162}, {192, 208}}},
    // Tables 26 and 27 are chosen by prefix, not by name.
    {26, L::EnglishFirst, false, {},
     {{1, 2}, {16, 16}, {64, 146}, {192, 199}, {208, 224}, {301, 390}}},
    {27, L::EnglishFirst, false, {},
     {{1, 2}, {16, 16}, {64, 145}, {192, 199}, {208, 224}, {301, 390}}},
};

// The prefix rules after the exact names: first two characters, table.
const std::vector<std::pair<const char*, int>> kPrefixRules = {{"OQ", 26}, {"CZ", 26}, {"LX", 27}};

// Names that the tables hold as the printers document them: table, code,
// English, Japanese. Every other code of a table has a plain numbered name.
struct TNamedCode {
    int Table;
    uint32_t Code;
    const char* English;
    const char* Japanese;
};
const std::vector<TNamedCode> kNamedCodes = {
    {1, 16, "CPUErr", "CPUｴﾗｰ"},   {1, 65, "PF Motor", "PF ﾓｰﾀ"},  {2, 16, "CPUErr", "CPUｴﾗｰ"},
    {3, 16, "CPUErr", "CPUｴﾗｰ"},   {4, 16, "CPUErr", "CPUｴﾗｰ"},    {6, 16, "CPUErr", "CPUｴﾗｰ"},
    {7, 16, "CPUErr", "CPUｴﾗｰ"},   {5, 16, " CPUErr", " CPUｴﾗｰ"},  {8, 16, " CPUErr", " CPUｴﾗｰ"},
    {9, 16, " CPUErr", " CPUｴﾗｰ"}, {10, 16, " CPUErr", " CPUｴﾗｰ"}, {11, 16, " CPUErr", " CPUｴﾗｰ"},
    {12, 16, " CPUErr", " CPUｴﾗｰ"}, {13, 16, " CPUErr", " CPUｴﾗｰ"}, {14, 16, " CPUErr", " CPUｴﾗｰ"},
    {15, 16, " CPUErr", " CPUｴﾗｰ"}, {16, 16, " CPUErr", " CPUｴﾗｰ"}, {17, 16, " CPUErr", " CPUｴﾗｰ"},
    {18, 16, " CPUErr", " CPUｴﾗｰ"}, {19, 16, " CPUErr", " CPUｴﾗｰ"}, {20, 16, " CPUErr", " CPUｴﾗｰ"},
    {21, 16, " CPUErr", " CPUｴﾗｰ"}, {22, 16, " CPUErr", " CPUｴﾗｰ"}, {23, 16, " CPUErr", " CPUｴﾗｰ"},
    {24, 16, " CPUErr", " CPUｴﾗｰ"}, {25, 16, " CPUErr", " CPUｴﾗｰ"},
    {26, 1, "DRAM Error", "DRAMｴﾗｰ"}, {26, 16, "CPU Error ", "CPUｴﾗｰ    "}, {26, 390, "NEG Press ERR", "NEG Press ERR"},
    {27, 1, "DRAM Error", "DRAMｴﾗｰ"}, {27, 16, "CPU Error ", "CPUｴﾗｰ    "}, {27, 390, "NEG Press ERR", "NEG Press ERR"},
};

std::vector<TErrorNameTable> BuildTables()
{
    std::map<std::pair<int, uint32_t>, const TNamedCode*> named;
    for (const TNamedCode& n : kNamedCodes)
        named[{n.Table, n.Code}] = &n;
    std::vector<TErrorNameTable> tables;
    for (const TTableDef& def : kTables) {
        TErrorNameTable table;
        table.Number = def.Number;
        table.Layout = def.Layout;
        for (const auto& range : def.Codes)
            for (uint32_t code = range[0]; code <= range[1]; ++code) {
                std::string english, japanese;
                if (const auto it = named.find({def.Number, code}); it != named.end()) {
                    english = it->second->English;
                    japanese = it->second->Japanese;
                } else {
                    char number[16];
                    std::snprintf(number, sizeof number, "%03u", static_cast<unsigned>(code));
                    const std::string blank = def.LeadingBlank ? " " : "";
                    english = blank + "Error " + number;
                    japanese = blank + "ｴﾗｰ " + number;
                }
                if (def.Layout == L::JapaneseFirst)
                    table.Rows.push_back({code, japanese, english});
                else
                    table.Rows.push_back({code, english, japanese});
            }
        tables.push_back(std::move(table));
    }
    return tables;
}

const std::vector<TErrorNameTable>& Tables()
{
    static const std::vector<TErrorNameTable> tables = BuildTables();
    return tables;
}

}  // namespace ErrorNameTables

const TErrorNameTable* ErrorNameTable(int number)
{
    if (number < 1 || number > static_cast<int>(ErrorNameTables::Tables().size()))
        return nullptr;
    return &ErrorNameTables::Tables()[static_cast<size_t>(number - 1)];
}

const TErrorNameTable* ErrorNameTableOf(const std::string& modelName)
{
    using ErrorNameTables::TTableDef;
    using ErrorNameTables::kTables;
    using ErrorNameTables::kPrefixRules;
    for (const TTableDef& def : kTables)
        for (const char* model : def.Models)
            if (modelName == model)
                return ErrorNameTable(def.Number);
    for (const auto& [prefix, number] : kPrefixRules)
        if (modelName.compare(0, 2, prefix) == 0)
            return ErrorNameTable(number);
    return nullptr;
}

std::string GetErrorName(uint16_t code, const std::string& modelName, bool japanese)
{
    const TErrorNameTable* table = ErrorNameTableOf(modelName);
    if (!table)
        return "unknown";
    for (const TErrorNameRow& row : table->Rows)
        if (row.Code == code) {
            const bool firstIsJapanese = table->Layout == ErrorNameTables::L::JapaneseFirst;
            return japanese == firstIsJapanese ? row.First : row.Second;
        }
    return {};
}
