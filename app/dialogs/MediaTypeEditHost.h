// The main window as the user media name editor sees it: the current model,
// the working parameter set and the general receive buffer, single-record
// transfers through the communication dialog, the printer checks, the write
// session and the busy notice. The main window implements it; tests fake it.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

struct TModelData;
class TZUFParamData;

class TMediaTypeEditHost {
public:
    virtual ~TMediaTypeEditHost() = default;

    virtual const TModelData& CurrentModel() = 0;
    // Parameter set 2 and its emptying.
    virtual TZUFParamData& WorkParamSet() = 0;
    virtual void ClearWorkParamSet() = 0;
    // The general receive buffer (what job 22 fills).
    virtual std::vector<uint8_t>& ReceiveBuffer() = 0;
    // One "%04X.pid" transfer of the record with the job; a TTransferResult.
    virtual int TransferRecord(uint16_t recordId, int job) = 0;
    // The printer checks; 1 when the caller stops (the check has told why).
    virtual int RequireOpeMode(const std::string& mode) = 0;
    virtual int CheckPrinterModel() = 0;
    virtual int CheckPrinterSerial() = 0;
    // True when the write session could not be opened.
    virtual bool OpenWriteSession() = 0;
    // The main window's failure-box flag.
    virtual void SetTransferErrorBox(bool show) = 0;
    virtual void BeginProcess(int kind) = 0;
    virtual void EndProcess() = 0;
    virtual QColor ModelColour() = 0;
    // The caption of the side menu's button that opens the editor.
    virtual QString OpenerCaption() = 0;
    // The configured user-interface language name.
    virtual std::string LanguageName() = 0;
    // The pause before a done box (blocks the caller).
    virtual void Pause(int ms) = 0;
};
