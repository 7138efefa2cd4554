// What the main window asks of a tab page object: to empty itself and to open a
// file. The page objects of the list-up, parameter and check pages implement it
// and register with the main window under their tab code.
#pragma once

#include <string>

class TTabPage {
public:
    virtual ~TTabPage() = default;
    // Empties the page (its information panel reset, its lists emptied).
    virtual void Clear(bool panelFlag) = 0;
    // Opens a file into the page; the page reports a bad file itself.
    virtual void Open(const std::string& path) = 0;
    // The compare page opens into one of its two sides; other pages ignore the side.
    virtual void OpenSide(const std::string& path, int side)
    {
        (void)side;
        Open(path);
    }
};
