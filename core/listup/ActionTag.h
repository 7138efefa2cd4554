// The operation tag that a report or package carries ("WYK_AC_000" ...), shown
// as the caption of the operation that made it.
#pragma once

#include <string>

// The operation's caption (UTF-8, from the language file); "unknown" for the
// empty tag; any tag that is not listed comes back as it is.
std::string GetActionTagText(const std::string& tag);
