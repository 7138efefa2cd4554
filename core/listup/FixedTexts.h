// The fixed texts of the information panels and list-ups, the same in every
// language.
#pragma once

inline constexpr const char* kTextUnsupported = "unsupported";  // the record is missing or has another size
inline constexpr const char* kTextUnknown = "unknown";          // a code that no table lists
inline constexpr const char* kTextUnset = "unset";              // a code that means nothing is set
