#include "lang/MessageText.h"

// Stand-in until the language file reader lands.
std::string GetMessageText(int)
{
    return "[ 000 ]";
}

void GetMessageText(int id, std::string& text)
{
    text = GetMessageText(id);
}
