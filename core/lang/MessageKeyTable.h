// The built-in message-key table: every message ID that has a text, with the
// key name under which resource.rcm holds it. The last row is ID MessageKeyLastId.
#pragma once

#include <cstddef>
#include <cstdint>

struct TMessageKeyRecord {
    int32_t ID;
    const char* Key;
};

// The last message ID of the table; a scan that reaches it without a match stops.
constexpr int32_t MessageKeyLastId = 2123;

extern const TMessageKeyRecord message_key_record[];
extern const size_t message_key_count;
