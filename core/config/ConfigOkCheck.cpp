#include "config/ConfigOkCheck.h"

#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

namespace ConfigOkCheck {

enum : int {
    MsgIpAddressInvalid = 1611,
    MsgAutoSelect = 1612,
    MsgPagesCleared = 1613,
    MsgModelUnselected = 1614,
    MsgModelIllegal = 1615,
    MsgHeaderUnselected = 1616,
    MsgHeaderIllegal = 1617,
    MsgModelChange = 1618,
    TtlAutoSelect = 1619,
    TtlIpAddress = 1620,
    TtlCaution = 1621,
};

void Warn(int textId)
{
    ShowMessageBox(GetMessageText(textId), GetMessageText(TtlCaution), MB_OK | MB_ICONWARNING);
}

} // namespace

TConfigOkDecision CheckConfigOk(const TConfigOkInput& input)
{
    TConfigOkDecision d;
    d.Octets = input.Octets;
    if (!CheckIpOctets(d.Octets)) {
        ShowMessageBox(GetMessageText(ConfigOkCheck::MsgIpAddressInvalid), GetMessageText(ConfigOkCheck::TtlIpAddress),
                       MB_OK | MB_ICONERROR);
        return d;
    }
    d.IpAddress = JoinIpOctets(d.Octets);
    d.AddressChanged = d.IpAddress != input.PreviousIpAddress;

    d.ModelText = NormaliseModelText(input.ModelBoxText);
    std::string modelBox = input.ModelBoxText;
    if (!d.AddressChanged) {
        if (input.ByModel) {
            if (d.ModelText.empty()) {
                ConfigOkCheck::Warn(ConfigOkCheck::MsgModelUnselected);
                return d;
            }
            if (FindEntryNoCase(input.ModelEntries, d.ModelText) < 0) {
                ConfigOkCheck::Warn(ConfigOkCheck::MsgModelIllegal);
                return d;
            }
        } else {
            const std::string header = NormaliseModelText(input.HeaderBoxText);
            if (header.empty()) {
                ConfigOkCheck::Warn(ConfigOkCheck::MsgHeaderUnselected);
                return d;
            }
            if (FindEntryNoCase(input.HeaderEntries, header) < 0) {
                ConfigOkCheck::Warn(ConfigOkCheck::MsgHeaderIllegal);
                return d;
            }
            d.ModelText = header == "unknown" ? std::string("unknown")
                          : input.ModelOfHeader ? input.ModelOfHeader(header)
                                                : std::string("-");
            d.ModelBoxFromHeader = true;
            const int at = FindEntryNoCase(input.ModelEntries, d.ModelText);
            modelBox = at >= 0 ? input.ModelEntries[static_cast<std::size_t>(at)] : std::string();
        }
    }

    d.ModelChanged = modelBox != input.ShownModel;
    if (d.ModelChanged &&
        ShowMessageBox(GetMessageText(ConfigOkCheck::MsgModelChange), GetMessageText(ConfigOkCheck::TtlCaution),
                       MB_YESNO | MB_ICONQUESTION) != IDYES) {
        d.RevertSelection = true;
        return d;
    }
    d.Accepted = true;
    return d;
}

bool AskAutoModelSelect(bool tabAreaShown)
{
    std::string text = GetMessageText(ConfigOkCheck::MsgAutoSelect);
    if (tabAreaShown)
        text += "\n\n" + GetMessageText(ConfigOkCheck::MsgPagesCleared);
    return ShowMessageBox(text, GetMessageText(ConfigOkCheck::TtlAutoSelect), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
