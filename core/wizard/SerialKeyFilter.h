// The keyboard rule of every serial-number field (the wizard's serial page
// and the serial entry dialog): text cannot be shortened from the keyboard
// (Backspace, Delete and Ctrl+X do nothing); a taken character is shown in
// upper case and replaces the character at the caret (in a field whose text
// is selected, the first selected one); at the end of the text it is
// appended only while the field's length limit allows. The texts the rule
// can make are the only ones a field holds, however its text comes in.
#pragma once

#include <string>

enum class TSerialFieldKind { Letters, Digits, LettersOrDigits };

// The lengths of a serial number's parts: a typed header at most, the
// destination letter and the number.
constexpr int kSerialHeaderMaxLength = 3;
constexpr int kSerialDestLength = 1;
constexpr int kSerialNumLength = 6;

// Whether the field takes the character at all.
bool SerialKeyTaken(TSerialFieldKind kind, char ch);

// One key. ch is the character the key types (0 for a key without one, such
// as the arrows); deleteKey is the Delete key. Returns true when the key was
// handled here (taken or dropped), false when it passes to the field
// (moving keys). text and caret change only when a character is taken.
bool ApplySerialKey(TSerialFieldKind kind, int maxLength, char ch, bool deleteKey, std::string& text, int& caret);

// Whether a field may hold the text that a paste, a drop or a middle-click
// would give it: minLength to maxLength characters, each one the field takes
// or the placeholder '*' that the user overtypes. Lower-case letters become
// upper case in text, as they show.
bool SerialTextAllowed(TSerialFieldKind kind, int minLength, int maxLength, std::string& text);

// Whether the destination letter and the number are as their fields' rules
// hold them, whatever set their text: full length, in upper case, and no "*"
// left to overtype. What Entry and Next check before they send.
bool SerialPartsHeld(const std::string& dest, const std::string& num);

// The same for a typed header (one to kSerialHeaderMaxLength characters).
bool SerialHeaderHeld(const std::string& header);
