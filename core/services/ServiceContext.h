// The main window's state that the printer information services read and
// write, kept apart from any widget so that the services run without a window:
// the transfer routine and its fields (transfer buffer, error-box flag, idle
// flag), the settings with the selected model, the working parameter set
// (parameter set 2), the write session's flag and byte sum, the linked
// printer's identity, the header labels and the action tag of the next
// automatic backup. The main window owns one for the whole run and forwards
// TMainForm::TransferFile and its header labels to it.
#pragma once

#include "param/ZufParamData.h"
#include "services/ServiceHost.h"
#include "transport/TransferRoutine.h"

#include <cstdint>
#include <string>
#include <vector>

class TZUFIniFile;
struct instiq_entry_data;

// How the last checksummed write session ended.
enum class TSessionCheck {
    None,         // no checksummed session ran
    Verified,     // the printer confirmed the byte sum
    NotVerified,  // the printer refused the verdict file: written, sum unconfirmed
    Mismatch,     // the printer reported a different sum
    Failed,       // a session transfer failed, or the verdict was malformed
};

class TServiceContext {
public:
    TServiceContext(TTransferRoutine& transfer, TTransferContext& comm, TZUFIniFile& settings,
                    TZUFParamData& paramSet2, TServiceHost* host = nullptr);
    TServiceContext(const TServiceContext&) = delete;
    TServiceContext& operator=(const TServiceContext&) = delete;

    // One LAN transfer through the transfer routine (never modal); result
    // TTransferResult. QuietTransfer clears the transfer-error-box flag first.
    int TransferFile(const std::string& fileName, int progressMessageId, int job);
    int QuietTransfer(const std::string& fileName, int progressMessageId, int job);
    // Reads inst.iq quietly: 0 read, else 1, 2 or 3 (3 also for a wrong size).
    int ReadInstIq(instiq_entry_data& entry);

    std::vector<uint8_t>& TransferBuffer();
    TServiceHost& Host();

    // The selected model.
    const std::string& SelectedModelName() const;
    int SelectedModelCode() const;
    bool UnknownSelected() const;
    TZUFParamData::TModelTexts SelectedModelTexts() const;
    // The serial-number record ID and size and the model-code record ID of a
    // model's data in the settings (a text that is no number counts as 0).
    void SerialRecordOf(const std::string& modelName, uint16_t& id, uint32_t& size);
    void SelectedSerialRecord(uint16_t& id, uint32_t& size) const;
    uint16_t SelectedModelCodeRecord() const;

    // Sets the header labels and tells the host.
    void SetHeaderLabels(const std::string& serial, const std::string& fwVersion);
    // No printer is known to be linked any more: its identity is dropped and
    // the header shows "-" for both labels.
    void ForgetLinkedPrinter();
    // The linked printer now answers to serial (just written to it): its
    // identity and the header follow at once; the firmware shown stays.
    void TakeWrittenSerial(const std::string& serial);

    TTransferRoutine& Transfer;
    TTransferContext& Comm;
    TZUFIniFile& Settings;
    TZUFParamData& ParamSet2;
    TServiceHost* HostPtr;

    // Write session.
    uint8_t ChecksumSessionOpen = 0;
    uint32_t SessionByteSum = 0;
    TSessionCheck LastSessionCheck = TSessionCheck::None;

    // The linked printer as the checks and the link last read it.
    uint32_t PrinterModuleId = 0;
    std::string PrinterSerial;
    uint32_t PrinterMachineType = 0;
    int PrinterInkKind = 0;
    // Operation tag of the next automatic printer-information backup.
    std::string ActionTag;
    // What the last backup or package build could not write on the PC: the
    // path and the system's reason (FileFailureText); empty when that was not
    // why it failed.
    std::string FileFailure;
    // Captions of the header's serial-number and firmware-version labels.
    std::string SerialLabel = "-";
    std::string FwVerLabel = "-";
};

// The text of a failed printer-information backup or package (message 1323
// with the operation tag) and, when the PC could not write it, what and why.
std::string BackupFailedText(const std::string& actionTag, const std::string& fileFailure);

// A transfer result that stops a service: communication failure or busy printer.
inline bool FailedOrBusy(int transferResult)
{
    return transferResult == TR_FAILED || transferResult == TR_BUSY;
}

// A model text field read as a number: 0 when it is no number or negative.
uint32_t ModelNumberText(const std::string& text);
