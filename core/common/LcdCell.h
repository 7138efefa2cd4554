// The text of one character cell of a printer's panel LCD, shared by the panel
// emulator and the panel-information page. Each cell byte is read on its own
// as a single byte of code page 932, whatever the language of the program.
#pragma once

#include <cstdint>
#include <string>

// The cell's text in UTF-8:
// - 0x00: empty;
// - 0x08 to 0x0F: one space (the printer's blank cells);
// - 0x26: one "&" (a widget that reads "&" as a mnemonic escapes it itself);
// - 0x01 to 0x07, 0x10 to 0x7F: the character of the same code;
// - 0xA1 to 0xDF: the half-width katakana U+FF61 to U+FF9F;
// - a lead byte of a double-byte character (0x81 to 0x9F, 0xE0 to 0xFC) or a
//   byte the code page leaves undefined (0x80, 0xA0, 0xFD to 0xFF): one space,
//   since it is no character on its own.
std::string LcdCellText(uint8_t byte);
