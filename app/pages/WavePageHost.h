// What the waveform editor page needs of the main window beyond every page's
// host: the linked printer (its transfers, general buffer, write session and
// processing notice) and the page's mark in the page tab row.
#pragma once

class TPrinterAccess;

class TWavePageHost {
public:
    virtual ~TWavePageHost() = default;
    virtual TPrinterAccess& Printer() = 0;
    // The tab caption in the model's colour while the page holds a waveform;
    // false gives the plain caption back.
    virtual void MarkWavePage(bool hasData) = 0;
};
