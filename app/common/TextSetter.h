// Text setters of the forms: each form lists its controls as {control name,
// message ID, font slot} and the setter gives every listed control the text of
// its message ID and the current language's font. Controls are found by their
// object names.
#pragma once

#include <span>

class QWidget;

struct TControlText {
    const char* control;  // object name; "" for the form itself (its window title)
    int messageId;        // NoText: font only
    int fontSlot;         // 0 to 6 from the language's fonts; NoFont: leave the font alone;
                          // CharsetOnly: the language's charset only (nothing to do on this platform)
};

constexpr int NoText = -1;
constexpr int NoFont = -1;
constexpr int CharsetOnly = -2;

// Applies the table to form, in table order. A control the form does not hold is skipped.
void ApplyControlTexts(QWidget* form, std::span<const TControlText> table);
