// The monitor and logging dialogs that the launcher offers for a model, as
// its menu shows them.
#pragma once

#include "monitor/MonitorMenu.h"
#include "settings/ModelData.h"

#include <vector>

inline std::vector<TMonitorDialog> OfferedDialogs(const TModelData& model)
{
    std::vector<TMonitorDialog> dialogs;
    const int series = DecimalOrZero(model.SeriesCode);
    const TMonitorMenuLayout menu = ComputeMonitorMenu(&model, series);
    for (size_t i = 0; i < kMonitorMenu.size(); ++i) {
        TMonitorDialog dialog{};
        if (menu.Visible[i] && MonitorDialogForTag(kMonitorMenu[i].Tag, series, model.ModelNumber,
                                                   DecimalOrZero(model.HeadCount), dialog))
            dialogs.push_back(dialog);
    }
    return dialogs;
}
