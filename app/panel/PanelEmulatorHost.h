// What the panel emulator needs of the main window: the transfer context its
// threads use, the service functions' context (printer checks, parameter set
// 2, the processing notice) and the current model's number.
#pragma once

class TTransferContext;
class TFunctionContext;

class TPanelEmulatorHost {
public:
    virtual ~TPanelEmulatorHost() = default;
    virtual TTransferContext& PanelComm() = 0;
    virtual TFunctionContext& PanelFunctions() = 0;
    virtual int CurrentModelNumber() = 0;
};
