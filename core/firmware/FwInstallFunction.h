// The firmware-installation object: the install operations of every kind of
// printer software, the install image parser and the reader of the printer's
// install information "inst.iq". The installs run on the UI thread, one at a
// time, and tell their outcome in message boxes.
#pragma once

#include "firmware/FwCtrlInstallKind.h"
#include "firmware/FwInstallContext.h"
#include "services/PrinterAccess.h"
#include "firmware/FwVersion.h"
#include "firmware/FwfBinaryRecord.h"
#include "firmware/InstIqData.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class TFwInstallFunction {
public:
    TFwInstallFunction(TPrinterAccess& printer, TFwInstallContext& context);

    // Main firmware (".jfl", sent as "engine.jfl").
    void InstallMainFw();
    // Heater-controller firmware (".mfl"/".hfl", sent as "miscctl.mfl").
    void InstallHeaterCtrlFw();
    // Blower-heater firmware (".rfl", sent as "blower.rfl"); the filter is the
    // text of the given message.
    void InstallBlowerHeaterFw(int filterMessageId = 520);
    // Motor/LED or LED controller firmware, by the board the printer reports.
    void InstallLedCtrlFw(int filterMessageId);
    // Panel application, engine control files and sub-controller firmware of
    // the models that take them.
    void InstallPanelApp();
    void InstallEngineCtl();
    void InstallSubCtrlFw();

    // The record the main and controller installs parse their image into;
    // it keeps the last parsed image until the next install.
    const fwf_binary_record& FwImageRecord() const { return imageRecord_; }

    // How long the completion check waits while the printer answers busy
    // after it has taken an image: kReadyWaitLimit unless set otherwise.
    static constexpr std::chrono::minutes kReadyWaitLimit{10};
    void SetReadyWaitLimit(std::chrono::milliseconds limit) { readyWaitLimit_ = limit; }

    // Checks the frame of a firmware install image and fills the record.
    // 0 accepted; 1 shorter than 16 bytes; 2 not "JMON"; 3 body size differs
    // from its entry table; 4 byte sum differs from the checksum; 5 entry table
    // runs past the end of the image. Never reads outside the image; the walk
    // of the entry table ends within the image's size in entries.
    static int ParseInstallFile(const std::vector<uint8_t>& image, fwf_binary_record& record);

    // The image type by its trailer: 0 the entry table runs past the end of
    // the image; 2 the second trailer word unmasks to the trailer tag; else 1.
    // Whenever the result is not 0, word1 holds the unmasked first trailer word.
    static int8_t ReadImageTrailer(uint32_t checksum, uint32_t entryCount,
                                   const std::vector<uint8_t>& image, std::vector<uint8_t>& word1);

    // Splits the bytes of an "inst.iq" file into the entry: 0 filled, 3 the
    // file has neither 24 nor 32 bytes (entry untouched).
    static int ParseInstIq(const std::vector<uint8_t>& file, instiq_entry_data& entry);

    // Reads "inst.iq" from the printer (no transport error box) and parses it:
    // 0 read; 1 communication failure; 2 refused; 3 busy or a file of the
    // wrong size. On a result other than 0 the entry is not touched.
    static int ReadInstIq(TPrinterAccess& printer, instiq_entry_data& entry);

    // Where the installs take their message texts (GetMessageText unless
    // replaced; nullptr restores it). Tests put a source that names the IDs.
    using TMessageSource = std::string (*)(int id);
    static void SetMessageSource(TMessageSource source);
    static std::string MessageText(int id);

private:
    // Message boxes: caption_ stays until the next step sets another.
    int Box(unsigned flags);
    int Box(int textId, unsigned flags);
    void SetCaption(int id);

    // The open dialog, repeated until an existing file is chosen; false when
    // cancelled.
    bool ChooseFile(TFwFolder folder, const std::string& filter, std::string& path);
    // Reads a chosen file whole; false after telling the engineer.
    bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
    // The box for a failed first module-ID read.
    void ReportIdReadFailure(int result);
    // Repeats the "Ope.mod" read while the printer answers busy, at most
    // kReadyWaitLimit: the transfer result (busy when the wait ran out).
    int WaitUntilReady();
    // The version text of a parsed image; false after a box when it is not a
    // comparable version (dataWrongId formatted with code 6).
    bool ImageVersion(int dataWrongId, TFwVersion& version);

    // Parses a chosen image into the record; false after the data-error box
    // (the message formatted with the parser's code).
    bool ParseChosenImage(const std::vector<uint8_t>& image, int dataWrongId);
    // Puts the general transfer buffer as the printer file: false after the
    // refusal or failure box (none for a transfer the engineer cancelled, when
    // quietOnCancel).
    bool PutGeneralBuffer(int progressMessageId, const std::string& printerFile, bool quietOnCancel);
    // From the completion check on, after an image was taken: waits until the
    // printer answers, runs the backup and shows the final box.
    void FinishWithBackup(int captionId, const char* actionTag, int finishedId, int backupFailCaptionId);

    void RunCtrlInstall(const TFwCtrlInstallKind& kind, int filterMessageId);
    bool CtrlVersionCheck(const TFwCtrlInstallKind& kind);
    bool CtrlInstIqPassed(const TFwCtrlInstallKind& kind, bool allowSession);
    void CtrlInstIqError(const TFwCtrlInstallKind& kind);

    bool MainChecksFull(const std::string& path);
    bool MainChecksReduced(const std::string& path);
    bool MainVersionCheck();
    void MainTransfer(bool haveModuleId);

    void RunJbInstall(int captionId, TFwFolder folder, const std::string& filter, uint32_t kindCode);
    bool JbLinkCheck();

    TPrinterAccess& printer_;
    TFwInstallContext& context_;
    fwf_binary_record imageRecord_;
    std::string caption_;
    std::string text_;
    std::chrono::milliseconds readyWaitLimit_ = kReadyWaitLimit;
};
