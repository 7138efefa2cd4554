// The models a list-up target runs with their own numbers: every fourth model
// of the model table, the quarter chosen by the input, each made the current
// model with its series code.
#pragma once

#include "models/PrinterInfoRecord.h"
#include "settings/ZufIniFile.h"

#include <cstddef>
#include <string>

template <typename F>
void ForQuarterOfModels(TZUFIniFile& settings, size_t pick, F list)
{
    const TPrinterInfoRecord models;
    for (size_t k = pick % 4; k < settings.ModelNameList.size(); k += 4) {
        const std::string& name = settings.ModelNameList[k];
        const TModelData* model = settings.FindModel(name);
        if (!model)
            continue;
        settings.CurrentModel = *model;
        list(name, static_cast<int>(models.GetSeriesCode(name)), k % 2 != 0);
    }
}
