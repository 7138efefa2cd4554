// The top of the setup kit: the tables that pick a family's menu-setup and
// user-type builders by model code, and the dispatch of a listing over them
// (by series, the menu setup with every user type, one user-type block). The
// page's own listing steps (TSetupInfoCore::ListUpMenuSetup, ListUpUserType
// and ListUpUserTypeTarget) and its constructor, which sets the series
// dispatch as the page's ListUp, are defined with these tables
// (SetupBuilderTable.cpp); the builders below never include this header.
#pragma once

#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupInfoCore.h"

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
};
// The first row of the user-type table that matches the code and rotary flag.
TUserTypeRow UserTypeRowOf(int modelCode, bool rotary);

// The rule that frames a user-type header: 56 hyphens.
extern const char* const kUserTypeRule;

// The series dispatch of receive and open: the menu-setup dispatch for series
// 3 to 9, 11, 12, 15 to 19 and 24, the series builders for 20 to 23; false
// (nothing listed) for any other series.
bool ListUpSetupBySeries(TSetupInfoCore& page, int seriesCode, int mode);
