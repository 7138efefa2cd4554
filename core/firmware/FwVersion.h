// Firmware version texts as the images and "inst.iq" carry them: digits
// without a point ("123" is version 1.23), and the decisions the installs
// take by comparing an image's version with the printer's.
#pragma once

#include <string>

struct TFwVersion {
    std::string text;     // as carried, "123"
    std::string display;  // "." after the first character, "1.23"
    char generation = 0;  // the first character
    int number = 0;       // the value of the first three characters, 123
};

// The code shown in an install's data-error message when the image's version
// text is not a number (beyond the parser's codes 1 to 5).
inline constexpr int kFwVersionTextError = 6;

// The display form: the text with "." inserted after its first character.
std::string FwVersionDisplay(const std::string& text);

// Reads a version text. False (and out unchanged) when its first three
// characters, or all of a shorter text, are not decimal digits or the text is
// empty: such a version cannot be compared.
bool ParseFwVersion(const std::string& text, TFwVersion& out);

// The printer reports no version for a board.
bool IsUnknownFwVersion(const std::string& printerText);

// Main firmware: what to ask before an image replaces the printer's firmware.
enum class TMainVersionVerdict {
    Same,            // equal numbers: no question
    AskNewer,        // image newer: OK/Cancel with both versions
    AskEarlyOlder,   // older, early-version model, both below 1.00: OK/Cancel with both versions
    AskDowngrade,    // older: Yes/No warning with both versions as lines
};
TMainVersionVerdict DecideMainVersion(const TFwVersion& image, const TFwVersion& printer, bool earlyVersionModel);

// Controller firmware: the question before the image is sent.
enum class TCtrlVersionVerdict {
    AskUnknown,        // printer reports no version, or another generation: OK/Cancel with the file's version
    AskDowngrade,      // file older: Yes/No warning with both versions as lines
    AskEqualOrHigher,  // OK/Cancel with both versions
    PrinterNotANumber, // the printer's version cannot be compared
};
// printerOut receives the printer's version when the numbers were compared.
TCtrlVersionVerdict DecideCtrlVersion(const TFwVersion& file, const std::string& printerText,
                                      bool compareGenerations, TFwVersion& printerOut);
