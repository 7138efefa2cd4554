#include "listup/GenericModelCode.h"

#include "settings/ZufIniFile.h"

bool IsGenericModelCode(int modelCode)
{
    return modelCode == MODEL_CODE_UNKNOWN || modelCode == MODEL_CODE_DISCONNECT;
}

const TModelData* ListedModelOf(const TZUFIniFile& settings, const std::string& modelName)
{
    if (!IsGenericModelCode(settings.CurrentModel.ModelNumber))
        return &settings.CurrentModel;
    return settings.FindModel(modelName);
}
