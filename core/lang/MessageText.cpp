#include "lang/MessageText.h"

#include "lang/CharSet.h"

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

void GetMessageText(int id, std::string& text)
{
    const std::vector<std::string>* lines = MessageLines.get();
    if (!lines) {
        text = MarkerNoKey;
        return;
    }
    TCharSet::GetText(*lines, id, text, MessageColumn);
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
}
