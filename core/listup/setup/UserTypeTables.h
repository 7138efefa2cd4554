// The tables of lines (UserTypeLineWriter.h) that each user-type builder
// writes a user type with, for readers of a block's records that do not list
// it; the builder table hands them out with the builder (SetupBuilderTable.h).
#pragma once

#include "listup/setup/UserTypeLineWriter.h"

#include <span>
#include <vector>

// A builder's tables in the order it writes them, each whole, whatever gates
// a model opens. A line the builder makes as it writes (the name line of
// family 30) is not in them; the series-23 block writes lines of its own kind
// and has none.
using TUserTypeTables = std::vector<std::span<const TUserTypeLine>>;

TUserTypeTables UserTypeSeries20Tables();
TUserTypeTables UserTypeFamily30Tables();
TUserTypeTables UserTypeFamily2Tables();  // families 2 and 6
TUserTypeTables UserTypeFamily41Tables();
TUserTypeTables UserTypeFamily47Tables();
TUserTypeTables UserTypeFamily47RotaryTables();
TUserTypeTables UserTypeFamily60Tables();
TUserTypeTables UserTypeFamily64Tables();
TUserTypeTables UserTypeFamily13Tables();
TUserTypeTables UserTypeFamily13RotaryTables();
TUserTypeTables UserTypeFamily15Tables();
TUserTypeTables UserTypeFamily16Tables();
TUserTypeTables UserTypeFamily1Tables();
TUserTypeTables UserTypeFamily9Tables();
TUserTypeTables UserTypeFamily4Tables();
TUserTypeTables UserTypeDefaultTables();
