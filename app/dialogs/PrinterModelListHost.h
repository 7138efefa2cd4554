// What the pop-up model list needs of the main window: the models the
// engineer may select, as the options dialog lists them. The main window
// implements it; the default lists nothing.
#pragma once

#include <string>
#include <vector>

class TPrinterModelListHost {
public:
    virtual ~TPrinterModelListHost() = default;
    // Appends the selectable models ("unknown" first).
    virtual void ListSelectableModels(std::vector<std::string>& /*models*/) {}
};
