// What every tab page uses of the main window: the settings, the busy state,
// the clearing of the address-resolution cache before a receive, the font
// choice of its lists, and the owner of the page's dialogs. A page that needs more has a host of its own
// built on this one (TParamPageHost); the main window implements them and
// tests fake them.
#pragma once

#include "dialogs/DialogOwner.h"

class TListFontChoice;
class TZUFIniFile;

class TPageHost : public TDialogOwner {
public:
    virtual TZUFIniFile& IniFile() = 0;
    // false enters the busy state (menus and panels disabled), true leaves
    // it; the state is counted, so pair them (TBusyScope).
    virtual void SetUiEnabled(bool enabled) = 0;
    virtual void ClearArpCache() = 0;
    // Where the page registers the lists whose display font the engineer chooses.
    virtual TListFontChoice& ListFonts() = 0;
};
