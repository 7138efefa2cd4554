// The setup kit's builders' tables: the tables that pick a family's
// menu-setup and user-type builders by model code, and the series dispatch of
// a listing over them. Above the builders, the one place that includes them
// (SetupBuilders.h), and below the page core (SetupInfoCore.h), whose listing
// steps walk these tables and whose listing step is the series dispatch
// unless replaced; the builders below never include this header.
#pragma once

#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupListFrame.h"
#include "listup/setup/UserTypeTables.h"

// The header of a user-type block that the dispatch writes before the body.
enum class TUserTypeHeader {
    MediaType,    // "Media Type:%2d"
    UserType,     // "User Type:%2d"
    RotaryUserType,  // "User Type:%2d" followed by the rotary caption
    MediaName,    // series 23: the media name of the user type
};

// The menu-setup builder of a model code (the family table, else the default).
TMenuSetupBuilder MenuSetupBuilderOf(int modelCode);

struct TUserTypeRow {
    TUserTypeHeader Header;
    TUserTypeBuilder Builder;
    // The builder's tables of lines (UserTypeTables.h); nullptr for none.
    TUserTypeTables (*Tables)() = nullptr;
};
// The first row of the user-type table that matches the code and rotary flag.
TUserTypeRow UserTypeRowOf(int modelCode, bool rotary);
// The row of the codes of no family: the default builder under "Media Type".
extern const TUserTypeRow kDefaultUserTypeRow;

// The rule that frames a user-type header: 56 hyphens.
extern const char* const kUserTypeRule;

// The series dispatch of receive and open: the menu-setup dispatch for series
// 3 to 9, 11, 12, 15 to 19 and 24, the series builders for 20 to 23; false
// (nothing listed) for any other series.
bool ListUpSetupBySeries(TSetupListFrame& page, int seriesCode, int mode);
