// What the printer information services need of the main window besides its
// fields: the processing notice, the model selection, the header labels, the
// start of a printer link, the automatic printer-information backup and the
// serial-number entry dialog. The main window implements it; the defaults do
// nothing, so the services also run without a window.
#pragma once

#include <string>
#include <vector>

// The serial-number entry dialog's fields as the registration fills and reads
// them. A serial number is the tag (three characters), the destination code
// (one) and the six-digit number.
struct TSerialEntryForm {
    std::string OldSerialModel;  // read-only fields: the old serial number
    std::string OldSerialDest;
    std::string OldSerialNum;
    std::vector<std::string> NewSerialTags;  // the tags offered
    bool EntryEnabled = false;
    std::string NewSerialModel;  // what the engineer entered
    std::string NewSerialDest;
    std::string NewSerialNum;
};

class TServiceHost {
public:
    virtual ~TServiceHost() = default;

    // The processing notice of a kind (TProcessKind) and its end. The notice
    // also holds the main window's busy state.
    virtual void BeginProcess(int /*kind*/) {}
    virtual void EndProcess() {}
    // Makes the model current (settings, header, menus); a name that is no
    // model selects "unknown".
    virtual void SelectModel(const std::string& /*modelName*/) {}
    // The header's serial-number and firmware-version labels changed in the
    // service context.
    virtual void HeaderChanged() {}
    // Arms the printer link: it runs 100 ms later from the message loop.
    virtual void StartPrinterLink() {}
    // True when the printer-information function is offered and its automatic
    // backup is on (or its menu item hidden).
    virtual bool AutoBackupEnabled() { return false; }
    // Runs the automatic printer-information backup with the context's action
    // tag; the service result (1 success).
    virtual int RunAutoBackup() { return 1; }
    // Shows the serial-number entry dialog modally. On OK (true) the dialog
    // has written the entered serial number and the records that follow from
    // it into the working parameter set, and the New fields hold the entry.
    virtual bool RunSerialEntry(TSerialEntryForm& /*form*/) { return false; }
};
