// The firmware-installation object: the install operations of every kind of
// printer software, the install image parser and the reader of the printer's
// install information "inst.iq".
#pragma once

#include "firmware/FwPrinterAccess.h"
#include "firmware/FwfBinaryRecord.h"
#include "firmware/InstIqData.h"

#include <cstdint>
#include <string>
#include <vector>

class TFwInstallFunction {
public:
    // Checks the frame of a firmware install image and fills the record.
    // 0 accepted; 1 shorter than 16 bytes; 2 not "JMON"; 3 body size differs
    // from its entry table; 4 byte sum differs from the checksum; 5 entry table
    // runs past the end of the image. Never reads outside the image; the walk
    // of the entry table ends within the image's size in entries.
    static int ParseInstallFile(const std::vector<uint8_t>& image, fwf_binary_record& record);

    // The image type by its trailer: 0 the entry table runs past the end of
    // the image; 2 the second trailer word unmasks to the trailer tag; else 1.
    // Whenever the result is not 0, word1 holds the unmasked first trailer word.
    static int8_t ReadImageTrailer(uint32_t checksum, uint32_t entryCount,
                                   const std::vector<uint8_t>& image, std::vector<uint8_t>& word1);

    // Splits the bytes of an "inst.iq" file into the entry: 0 filled, 3 the
    // file has neither 24 nor 32 bytes (entry untouched).
    static int ParseInstIq(const std::vector<uint8_t>& file, instiq_entry_data& entry);

    // Reads "inst.iq" from the printer (no transport error box) and parses it:
    // 0 read; 1 communication failure; 2 refused; 3 busy or a file of the
    // wrong size. On a result other than 0 the entry is not touched.
    static int ReadInstIq(TFwPrinterAccess& printer, instiq_entry_data& entry);
};
