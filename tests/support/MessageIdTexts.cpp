/*
 * Swaps the global message list for generated lines, each a key followed by "#<id>" in two text
 * columns, while the object lives.
 */
#include "support/MessageIdTexts.h"

#include "lang/CharSet.h"
#include "lang/MessageText.h"

#include <memory>
#include <vector>

namespace {

constexpr int kLastMessageId = 2100;

}  // namespace

std::string MsgId(int id)
{
    return "#" + std::to_string(id);
}

TMessageIdTexts::TMessageIdTexts()
{
    auto lines = std::make_shared<std::vector<std::string>>();
    for (int id = 0; id <= kLastMessageId; ++id) {
        std::string key;
        TCharSet::GetMessageKey(id, key);
        if (key != MarkerNoKey)
            lines->push_back(key + ";\"" + MsgId(id) + "\";\"" + MsgId(id) + "\";");
    }
    MessageLines = lines;
    // Column 0 of a line is its key, so 1 selects the first text.
    MessageColumn = 1;
}

TMessageIdTexts::~TMessageIdTexts()
{
    FreeMessageList();
}
