// What the parameter edit and compare pages use of the main window: its
// settings and parameter sets, its busy state, the owner of their dialogs, the tab-header
// marks, and the printer services through which a page receives and sends the
// parameter set. The main window implements it; tests fake it.
#pragma once

#include "pages/PageHost.h"

#include <QColor>

#include <cstdint>
#include <memory>
#include <string>

class TZUFFormatData;
class TZUFIniFile;
class TZUFParamData;

class TParamPageHost : public TPageHost {
public:
    virtual ~TParamPageHost() = default;

    // Parameter set 1 (the edit page's), 5 and 6 (the compare sides).
    virtual TZUFParamData& ParamSet(int n) = 0;
    // The current record-format definition (may be empty).
    virtual std::unique_ptr<TZUFFormatData>& FormatData() = 0;
    // The record-format definition of compare side 1 or 2 (may be empty).
    virtual std::unique_ptr<TZUFFormatData>& CompareFormat(int side) = 0;

    // True while a printer link is set (Send is offered only then).
    virtual bool LinkSet() = 0;
    // The tab-header mark of a parameter sub-page ("BPE"): its colour and
    // whether it holds data; the host keeps the parameter tab's mark.
    virtual void SetPageMark(const char* page, bool hasData, QColor colour) = 0;

    // ---- printer services (results as the services give them) ----
    // 0 the linked printer is of the selected model; 1 not (message shown).
    virtual int CheckPrinterModel() = 0;
    // 0 read, 1 communication failure (message shown), 2 other.
    virtual int GetFirmwareVersions(std::string& mainVersion, std::string& subVersion) = 0;
    // 0 the printer is in the mode; 1 not (message shown).
    virtual int RequireOpeMode(const std::string& mode) = 0;
    // true when the write session could not be opened.
    virtual bool OpenWriteSession() = 0;
    // Moves param.prm: job 12 receives into parameter set 1's image, job 13
    // sends it. 0 done, 1 failure, 2 refused, 3 busy.
    virtual int TransferFile(const std::string& fileName, int progressMessageId, int job) = 0;
    // A failing transfer shows its own error box only while this is set.
    virtual void SetTransferErrorBox(bool show) = 0;
    // The processing notice of a kind (disables the menus and panels) and its end.
    virtual void BeginProcess(int kind) = 0;
    virtual void EndProcess() = 0;
};
