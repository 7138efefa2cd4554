// Rules of a new serial number: the destination letter a model fixes, the
// headers offered for the linked board, and the serial-number record written
// into a parameter set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TZUFParamData;

// The letter a destination code fixes, 0 when the code fixes none. The
// wizard's serial page and the entry dialog have tables of their own: the
// wizard maps 1 to 'S' and has no 4, the dialog maps 4 to 'J' and has no 1.
char WizardDestinationLetter(uint8_t code);
char EntryDestinationLetter(uint8_t code);

// The machine-type table's one four-letter serial tag, and whether the board
// of a module ID (masked) is the board of that tag.
const std::string& FourLetterSerialTag();
bool IsFourLetterTagBoard(uint32_t moduleId);

// The headers the entry dialog offers for the linked board: only the first
// three letters of the four-letter tag for its board, else the tags of every
// row of the module ID in table order.
std::vector<std::string> EntryHeaderList(uint32_t moduleId);

// Puts the serial text into the set's serial-number record: the first record
// with the ID is overwritten in its own size, or a record of the given size
// is appended. Then the model-code record follows the serial's tag (for a
// current model that keeps one). false, and the set untouched, when the text
// does not fit the record.
bool StoreSerialRecord(TZUFParamData& set, uint16_t recordId, uint32_t recordSize, const std::string& serial);
