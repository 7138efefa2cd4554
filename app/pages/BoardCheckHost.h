// What the main-board check page uses of the main window beyond every page's
// needs: the service functions' context (settings, parameter sets, the linked
// printer's transfers and the processing notice, the header's model label) and
// the log folder that holds the inspection logs and the saved board data. The
// main window implements it; tests fake it.
#pragma once

#include <string>

class TFunctionContext;

class TBoardCheckHost {
public:
    virtual ~TBoardCheckHost() = default;
    virtual TFunctionContext& Functions() = 0;
    virtual std::string LogFolder() = 0;
};
