// Builders that have not landed yet: each lists nothing. A builder's own
// file replaces its stub here.
#include "listup/setup/SetupBuilders.h"

bool ListUpMenuSeries23(TSetupInfoCore&, int)
{
    return false;
}
