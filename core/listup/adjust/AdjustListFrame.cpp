#include "listup/adjust/AdjustListFrame.h"

#include "listup/GenericModelCode.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"

TAdjustListFrame::TAdjustListFrame(TZUFIniFile& settings, TZUFParamData& paramSet2)
    : settings_(settings), paramSet2_(paramSet2)
{
}

const TModelData* TAdjustListFrame::ListedModel() const
{
    return ListedModelOf(settings_, ModelName);
}

TRecordView TAdjustListFrame::TakeSnapshot() const
{
    return Snapshot(paramSet2_.Records);
}
