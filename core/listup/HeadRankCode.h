// Recognition of a print head's factory-default rank code.
#pragma once

#include <string>

// True, with the head-type name set, when rankText contains one of the default
// head-rank patterns (the first in table order wins); false with name untouched.
bool GetHeadModelFromRankCode(const std::string& rankText, std::string& headTypeName);
