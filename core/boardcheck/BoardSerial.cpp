#include "boardcheck/BoardSerial.h"

std::string FilterBoardSerial(const std::string& typed) {
    std::string serial;
    for (char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '"') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (serial.size() == kBoardSerialMaxLength) break;
        serial += c;
    }
    return serial;
}
