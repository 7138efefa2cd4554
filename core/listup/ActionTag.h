// The operation tag that a report or package carries ("WYK_AC_000" ...), shown
// as the caption of the operation that made it.
#pragma once

#include <string>

// The operation's caption (UTF-8, from the language file); "unknown" for the
// empty tag; any tag that is not listed comes back as it is.
std::string GetActionTagText(const std::string& tag);

// The action-tag row of the pages' information panels: "unsupported" for the
// tag "unsupported"; otherwise the caption, " / v<version>" for a
// firmware-installation tag with a version, and " <account>" (also for an
// empty account).
std::string ActionTagRowText(const std::string& tag, const std::string& installVersion,
                             const std::string& account);
