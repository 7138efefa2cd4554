#include "listup/adjust/AdjustParamCore.h"

#include "listup/HeadRankCode.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"

bool IsGenericModelCode(int modelCode)
{
    return modelCode == MODEL_CODE_UNKNOWN || modelCode == MODEL_CODE_DISCONNECT;
}

TAdjustParamCore::TAdjustParamCore(TZUFIniFile& settings, TZUFParamData& paramSet2)
    : ListUp(ListUpBySeries), settings_(settings), paramSet2_(paramSet2)
{
}

const TModelData* TAdjustParamCore::ListedModel() const
{
    if (!IsGenericModelCode(settings_.CurrentModel.ModelNumber))
        return &settings_.CurrentModel;
    return settings_.FindModel(ModelName);
}

TRecordView TAdjustParamCore::TakeSnapshot() const
{
    return Snapshot(paramSet2_.Records);
}

std::string AppendDefaultHeadRankMark(const std::string& headRankText)
{
    std::string headName;
    if (!GetHeadModelFromRankCode(headRankText, headName))
        return std::string();
    return " >>> Default(" + headName + ")";
}
