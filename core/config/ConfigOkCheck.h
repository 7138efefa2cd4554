// The options dialog's OK, up to the point where it commits: every entry is
// checked and every question asked first, so that a refusal or an early exit
// never leaves half of the new settings applied.
#pragma once

#include "config/ConfigRules.h"

#include <functional>
#include <string>
#include <vector>

struct TConfigOkInput {
    TIpOctets Octets;
    std::string PreviousIpAddress;  // the setting IpAddress
    bool ByModel = true;            // the model radio button is checked
    std::string ModelBoxText;       // as typed or chosen
    std::string HeaderBoxText;
    std::vector<std::string> ModelEntries;
    std::vector<std::string> HeaderEntries;
    std::string ShownModel;  // the model box's text when the lists were filled
    // Model name of a serial header ("-" when no machine type has it).
    std::function<std::string(const std::string&)> ModelOfHeader;
};

struct TConfigOkDecision {
    bool Accepted = false;        // false: the dialog stays open, nothing is written
    bool RevertSelection = false; // the engineer kept the old model: put the boxes back
    TIpOctets Octets;             // rewritten as plain decimal
    std::string IpAddress;        // dotted form of the octets
    bool AddressChanged = false;
    std::string ModelText;        // the model the dialog applies
    bool ModelBoxFromHeader = false;  // the model box must select ModelText
    bool ModelChanged = false;    // the model box differs from the shown model
};

// Checks the entries in the order the engineer sees them (address, model or
// serial header) and asks the model-change question; shows its own boxes.
TConfigOkDecision CheckConfigOk(const TConfigOkInput& input);

// Asks whether the linked printer's model is to be found now that the address
// changed; true for Yes. tabAreaShown adds the note that the pages are cleared.
bool AskAutoModelSelect(bool tabAreaShown);
