/*
 * Replaces the global message lines and column with one generated line per key record and puts
 * both back on destruction, so nested objects must go in reverse order.
 */
#include "support/MessageIds.h"

#include "lang/MessageKeyTable.h"
#include "lang/MessageText.h"

TMessageIds::TMessageIds(const std::map<int, std::string>& texts)
    : previousLines_(MessageLines), previousColumn_(MessageColumn)
{
    auto lines = std::make_shared<std::vector<std::string>>();
    for (size_t i = 0; i < message_key_count; ++i) {
        const TMessageKeyRecord& r = message_key_record[i];
        auto it = texts.find(r.ID);
        // An entry in texts wins, even an empty one.
        lines->push_back(std::string(r.Key) + ";\"" + (it != texts.end() ? it->second : Text(r.ID)) + "\";");
    }
    MessageLines = std::move(lines);
    MessageColumn = 1;
}

TMessageIds::~TMessageIds()
{
    MessageLines = previousLines_;
    MessageColumn = previousColumn_;
}

std::string TMessageIds::Text(int id)
{
    return "#" + std::to_string(id);
}
