// Message texts by numeric ID in the current language.
#pragma once

#include <string>

// The text of a message ID in the current language (UTF-8), or a result marker
// "[ 000 ]" .. "[ 003 ]" when the language file has none. Safe on any thread
// once the message globals are loaded.
std::string GetMessageText(int id);
void GetMessageText(int id, std::string& text);
