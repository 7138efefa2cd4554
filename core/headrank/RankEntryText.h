// Texts of the head rank entry: what a typed key becomes and how the line a
// QR-code reader sends becomes a rank text.
#pragma once

#include "common/ByteConv.h"

#include <string>

// The key filter of the rank rows: Ctrl+X (24) and the letters I and O of
// either case are dropped (0 comes back); other letters come back in upper
// case; every other character unchanged.
char FilterRankKey(char typed);

// The rule of the rank rows and the rank input however a text comes in: each
// character one from 32 to 126 that FilterRankKey keeps, shown as it shows it
// (letters in upper case, no I or O).
bool RankTextAllowed(std::string& text);

// The scanned line as a rank text. Every byte must lie in 32..126, else
// MSGBOX_HRNKENT_SCAN_ERROR_WORD (1662). For code types 1 and 4 the text ends
// before its first "." and that "." must follow exactly rankLength characters,
// else MSGBOX_HRNKENT_SCAN_MISMATCH (1663). Model 21 codes are reshaped: a
// space before character 16, another before character 29 of the result, then
// the two characters from character 36 deleted (positions from 1); a text too
// short for that is 1663 too. 0 with text set, or the message ID with text
// unchanged.
int ScanToRankText(const TBytes& scan, int codeType, int rankLength, int modelNumber, std::string& text);
