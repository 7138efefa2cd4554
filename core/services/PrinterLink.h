// The printer link: finds out which model the printer on the LAN link is and
// makes it the current model. It reads the main board's module identifier
// (falling back to the serial-number file on port 55611 when port 69 gives no
// answer), reads the serial-number record, derives the model from the serial
// tag, shows serial number and main firmware version in the header and starts
// the automatic printer-information backup when either changed. A printer
// without a serial number, or with one whose tag is not of its main board, is
// handed to the serial-number registration. The printer-link dialog runs Run
// from its timer's tick.
#pragma once

#include "services/ServiceContext.h"

#include <string>

class TProcessNotice;

// The operation tag of the backup after a link.
inline constexpr const char* kLinkActionTag = "WYK_AC_027";

class TPrinterLink {
public:
    explicit TPrinterLink(TServiceContext& ctx) : ctx_(ctx) {}

    // The whole link, once. true when the engineer asked to try again: the
    // caller arms its timer once more. Every way out but a completed link
    // leaves no printer's serial number or firmware in the header.
    bool Run();

    // Reads the printer's parameters, lets the engineer enter a serial number,
    // confirms it and writes it back (one record in mode "PR", the whole image
    // under the session check in mode "BM"). 0 written; 1 otherwise.
    // LinkedModel receives the model of the entered serial number.
    int RegisterSerialNumber();

    // The TFTP port every link starts on, and the one it falls back to.
    int StandardPort = kTftpPortStandard;
    int AlternatePort = kTftpPortAlternate;

    // The model derived from a serial number.
    std::string LinkedModel;
    // Caption, format and text of the registration's confirmation.
    std::string MsgCaption;
    std::string MsgFormat;
    std::string MsgText;

private:
    bool RunSteps();
    bool SerialFileFallback(TProcessNotice& notice);
    void IdentifyByModuleId(TProcessNotice& notice);
    void Success(TProcessNotice& notice, const std::string& model, const std::string& serial);
    // "No serial number" and "tag of another board": the warning, then the
    // registration unless the printer reports mode "PR".
    void OfferRegistration(TProcessNotice& notice, int prModeTextId, int otherModeTextId);
    // The failure's box, then the end of the notice.
    void Fail(TProcessNotice& notice, int captionId, int textId, unsigned icon, const char* selectModel);

    TServiceContext& ctx_;
    bool linked_ = false;
};
