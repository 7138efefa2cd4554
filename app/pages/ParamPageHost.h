// What the parameter edit and compare pages use of the main window: its
// settings and parameter sets, its busy state, the owner of their dialogs, the
// tab-header marks, and the linked printer through which a page receives and
// sends the parameter set. The main window implements it; tests fake it.
#pragma once

#include "pages/PageHost.h"

#include <QColor>

#include <cstdint>
#include <memory>
#include <string>

class TPrinterAccess;
class TServiceContext;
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

    // The linked printer: transfers (job 12 receives into parameter set 1's
    // image, job 13 sends it), the printer checks, the write session and the
    // processing notice.
    virtual TPrinterAccess& Printer() = 0;

    // The run's service context (the adjustment page's receive runs the printer
    // services over it); none in a window without a printer link.
    virtual TServiceContext* Services() { return nullptr; }};
