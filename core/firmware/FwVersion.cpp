#include "firmware/FwVersion.h"

std::string FwVersionDisplay(const std::string& text)
{
    if (text.empty())
        return text;
    return text.substr(0, 1) + "." + text.substr(1);
}

bool ParseFwVersion(const std::string& text, TFwVersion& out)
{
    const std::string head = text.substr(0, 3);
    if (head.empty())
        return false;
    int number = 0;
    for (char c : head) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    out.text = text;
    out.display = FwVersionDisplay(text);
    out.generation = text[0];
    out.number = number;
    return true;
}

bool IsUnknownFwVersion(const std::string& printerText)
{
    return printerText.empty() || printerText == "unknown";
}

TMainVersionVerdict DecideMainVersion(const TFwVersion& image, const TFwVersion& printer, bool earlyVersionModel)
{
    if (image.number == printer.number)
        return TMainVersionVerdict::Same;
    if (image.number > printer.number)
        return TMainVersionVerdict::AskNewer;
    if (earlyVersionModel && image.number < 100 && printer.number < 100)
        return TMainVersionVerdict::AskEarlyOlder;
    return TMainVersionVerdict::AskDowngrade;
}

TCtrlVersionVerdict DecideCtrlVersion(const TFwVersion& file, const std::string& printerText,
                                      bool compareGenerations, TFwVersion& printerOut)
{
    if (IsUnknownFwVersion(printerText))
        return TCtrlVersionVerdict::AskUnknown;
    if (compareGenerations && printerText[0] != file.generation)
        return TCtrlVersionVerdict::AskUnknown;
    if (!ParseFwVersion(printerText, printerOut))
        return TCtrlVersionVerdict::PrinterNotANumber;
    return file.number < printerOut.number ? TCtrlVersionVerdict::AskDowngrade
                                           : TCtrlVersionVerdict::AskEqualOrHigher;
}
