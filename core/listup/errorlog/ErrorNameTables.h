// The names of the printer's error codes, per model family: 27 tables, each
// the codes its printers log with an English and a Japanese name. The tables
// are data (ErrorNameTables.cpp); a model finds its table by its exact name,
// then by the prefixes "OQ"/"CZ" and "LX"; every other model has none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a table's rows hold their two names.
enum class TErrorNameLayout { JapaneseFirst, EnglishFirst };

struct TErrorNameRow {
    uint32_t Code = 0;
    std::string First;   // Japanese in Japanese-first rows, English in English-first ones
    std::string Second;
};

struct TErrorNameTable {
    int Number = 0;  // 1 to 27
    TErrorNameLayout Layout = TErrorNameLayout::EnglishFirst;
    std::vector<TErrorNameRow> Rows;  // in code order, one row per code
};

// The table of a model (nullptr for a model without one, "-" and "unknown" included).
const TErrorNameTable* ErrorNameTableOf(const std::string& modelName);
// Table 1 to 27 (nullptr outside).
const TErrorNameTable* ErrorNameTable(int number);

// The error's name as the table holds it, blanks included: "unknown" for a
// model without a table, an empty text for a code its table lacks.
std::string GetErrorName(uint16_t code, const std::string& modelName, bool japanese);
