// Builders that have not landed yet: each lists nothing. A builder's own
// file replaces its stub here.
#include "listup/setup/SetupBuilders.h"

bool ListUpMenuFamily1(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily4(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily60(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily64(TSetupInfoCore&, int, int, int, int)
{
    return true;
}
