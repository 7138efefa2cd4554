// Changes the installs make to a parsed firmware image before it is sent, and
// the module-identifier arithmetic they rely on. Every change keeps the image's
// byte sum rule: the checksum at bytes 8 to 11 moves with the header bytes.
#pragma once

#include "firmware/FwfBinaryRecord.h"
#include "models/MachineTypeRecord.h"

#include <cstdint>
#include <vector>

// The family of a module identifier: the two variant digits (bits 24-27 and
// 20-23) cleared.
inline uint32_t ModuleFamily(uint32_t moduleId) { return moduleId & kModuleIdMask; }

// The record's module identifier, most significant byte first (0 for a record
// that has not been parsed into).
uint32_t RecordModuleId(const fwf_binary_record& record);

// Brings the image's variant digits to the printer's where the image names a
// variant the printer's board does not (image digit set, printer digit 0):
// both digits are then set to the printer's and the checksum follows. True
// when the image was changed. Only for an image of the printer's family; an
// image shorter than its header is left alone.
bool AdaptImageToPrinterVariant(std::vector<uint8_t>& image, uint32_t printerModuleId);

// The mark every main-firmware image gets before it is sent, and that the
// controller installs put on an image the engineer sends to another board:
// bit 7 of byte 4 set and 128 added to the checksum, unless already set.
void AdjustFirmwareImage(std::vector<uint8_t>& image);

// Cuts the 8-byte version trailer off an image of type 2 before it is sent.
void DropImageTrailer(std::vector<uint8_t>& image);
