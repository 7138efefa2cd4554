#include "lang/MessageText.h"

#include "lang/CharSet.h"
#include "lang/MessageIndex.h"

#include <mutex>

uint8_t MessageCharset = 0;
int32_t MessageColumn = 0;
std::array<std::string, 7> MessageFonts;
std::shared_ptr<const std::vector<std::string>> MessageLines;

std::string GetMessageText(int id)
{
    std::string text;
    GetMessageText(id, text);
    return text;
}

namespace {

// The index of the line list the globals refer to, made at its first lookup.
std::mutex indexMutex;
std::shared_ptr<const TMessageIndex> messageIndex;

std::shared_ptr<const TMessageIndex> IndexOf(const std::shared_ptr<const std::vector<std::string>>& lines)
{
    const std::lock_guard<std::mutex> lock(indexMutex);
    if (!messageIndex || messageIndex->Lines() != lines)
        messageIndex = std::make_shared<const TMessageIndex>(lines);
    return messageIndex;
}

}  // namespace

void GetMessageText(int id, std::string& text)
{
    const std::shared_ptr<const std::vector<std::string>> lines = MessageLines;
    if (!lines) {
        text = MarkerNoKey;
        return;
    }
    IndexOf(lines)->GetText(id, text, MessageColumn);
}

void LoadMessageGlobals(TCharSet& charSet)
{
    MessageLines = std::move(charSet.Lines);
    charSet.Lines = nullptr;
    MessageCharset = charSet.Charset;
    MessageColumn = charSet.Column;
    MessageFonts = charSet.Fonts;
}

void FreeMessageList()
{
    MessageLines.reset();
    const std::lock_guard<std::mutex> lock(indexMutex);
    messageIndex.reset();
}
