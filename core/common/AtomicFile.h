// Writing a whole file safely: the bytes go to a temporary file in the target's
// folder, which is then renamed over the target, so a failure never leaves a
// half-written file in place of a good one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// True when the file holds exactly the bytes; false (target untouched, no
// temporary left behind) on any failure.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
