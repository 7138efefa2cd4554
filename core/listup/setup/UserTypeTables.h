// The tables of lines (UserTypeLineWriter.h) that each user-type builder
// writes a user type from: each builder hands its writer the very list that
// its function here returns, so a reader of a block's records that does not
// list it (the sample printer's heater settings) reads the lines the
// listing writes; the builder table hands them out with the builder
// (SetupBuilderTable.h).
#pragma once

#include "listup/setup/UserTypeLineWriter.h"

// A builder's tables in the order it writes them, each whole, whatever gates
// a model opens (a line behind a gate is written only where the builder opens
// it). The series-23 block writes lines of its own kind and has none.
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
