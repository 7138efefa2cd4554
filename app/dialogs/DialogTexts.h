// Text setters of the dialogs: tables of {control name, message ID, font slot}
// applied to the controls found by their object names.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;

constexpr int kNoText = -1;       // message ID: the control keeps its text
constexpr int kCharsetOnly = -1;  // font slot: the language's character set only
constexpr int kNoFont = -2;       // font slot: the font is left alone

struct TControlText {
    const char* control;  // object name; "" is the dialog itself (its caption)
    int messageId;
    int fontSlot;
};

// The font name of a slot (0 to 6) of the current language; empty leaves the
// font alone. Installed by the language set-up; by default every slot is empty.
void SetDialogFontProvider(std::function<QString(int slot)> provider);
QString DialogFontName(int slot);

// Gives each listed control its text (through GetMessageText) and font.
// Qt text is Unicode: the character set needs no setting of its own.
void ApplyControlTexts(QWidget* dialog, std::initializer_list<TControlText> rows);
