// The option lists of the menu-setup list of model family 6 (ListUpMenuFamily6,
// declared with the other builders in SetupBuilders.h) that no other list shows.
#pragma once

#include "listup/setup/SetupOptionLists.h"

// The heater control of models 42, 58 and 63: "EcoMode", "Powerful", "Eco/Fixer",
// "Pow/Fixer", "Eco/Dryer", "Pow/Dryer".
extern const TOptionList HeaterControlNames;
// The white nozzle setting of model 86: "Pattern 1" to "Pattern 4", then three empty
// texts, as many entries as NozzleSettingNames.
extern const TOptionList WhiteNozzleSettingNames;
