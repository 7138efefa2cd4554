// Family builders still to come: each lists nothing. A family's own file
// replaces its stub here.
#include "listup/adjust/AdjustFamilies.h"

#define WYK_ADJUST_FAMILY_STUB(name) \
    bool name(TAdjustParamCore&, int, int, int, int) { return false; }

WYK_ADJUST_FAMILY_STUB(ListUpFamily1)
WYK_ADJUST_FAMILY_STUB(ListUpFamily9)
WYK_ADJUST_FAMILY_STUB(ListUpFamily13)
WYK_ADJUST_FAMILY_STUB(ListUpFamily15)
WYK_ADJUST_FAMILY_STUB(ListUpFamily16)
WYK_ADJUST_FAMILY_STUB(ListUpFamily17)
WYK_ADJUST_FAMILY_STUB(ListUpFamily64)
WYK_ADJUST_FAMILY_STUB(ListUpFamily86)
