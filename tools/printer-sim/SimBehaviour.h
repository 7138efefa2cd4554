// What a printer makes of the files it is asked for and sent, in place of the
// plain folder: the simulator asks it before it serves a read and hands it
// every completed write. Calls come from the simulator's session threads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TSimBehaviour {
public:
    virtual ~TSimBehaviour() = default;
    // The printer's error text for a request, or empty to go on with it.
    virtual std::string Refusal(const std::string& /*name*/, bool /*write*/) { return {}; }
    // The bytes served for a read; false when the printer has no such file.
    virtual bool Read(const std::string& name, std::vector<uint8_t>& bytes) = 0;
    // A write that arrived whole.
    virtual void Written(const std::string& name, const std::vector<uint8_t>& bytes) = 0;
};
