// Message texts by numeric ID in the current language, and the message globals
// behind them: the line list of the language file, the language's font charset,
// its text column and its seven font names.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCharSet;

// The text of a message ID in the current language (UTF-8), or a result marker
// "[ 000 ]" .. "[ 003 ]" when the language file has none ("[ 000 ]" also before
// LoadMessageGlobals has run). Safe on any thread once the globals are loaded.
// A text that expects values is filled with FormatText, never used as a format.
std::string GetMessageText(int id);
void GetMessageText(int id, std::string& text);

// Makes the message globals refer to the language object's line list (the
// list is handed over, not copied) and copies its charset, column and fonts.
void LoadMessageGlobals(TCharSet& charSet);
// Frees the line list of the message globals; lookups then yield "[ 000 ]".
void FreeMessageList();

// The current language's font charset, text column (1 = Japanese) and font
// slots 0 to 6. Set by LoadMessageGlobals; read-only afterwards.
extern uint8_t MessageCharset;
extern int32_t MessageColumn;
extern std::array<std::string, 7> MessageFonts;
// The line list that GetMessageText searches (null until LoadMessageGlobals).
extern std::shared_ptr<const std::vector<std::string>> MessageLines;
