#include "listup/adjust/AdjustParamCore.h"

#include "listup/adjust/AdjustDispatch.h"

TAdjustParamCore::TAdjustParamCore(TZUFIniFile& settings, TZUFParamData& paramSet2)
    : TAdjustListFrame(settings, paramSet2), ListUp(ListUpBySeries)
{
}
