// The main window's side-menu entries and tab rows as data: which availability
// flag offers each, in the order the window stacks and lines them up.
#pragma once

#include <cstddef>

struct TMenuEntryDef {
    const char* Base;  // the entry's controls are Base + "Panel", "Label", "Button", ...
    int Flag;          // function flag that offers it (1..30)
};

// Side-menu entries in their order from the top.
inline constexpr TMenuEntryDef MenuEntryDefs[] = {
    {"DateTimeEntry", 1},  {"MediaTypeEdit", 2},   {"GetRippleData", 4}, {"FirmIstl", 5},
    {"SubconIstl", 6},     {"Rx210Istl", 7},       {"ImgPackIstl", 3},   {"PrmRecv", 8},
    {"PrmSend", 9},        {"BoardRepWizard", 12}, {"DiagnosticMode", 13}, {"SerialEntry", 16},
    {"HRankEntry", 17},    {"NvramClear", 18},     {"GetSetupInfo", 21}, {"BmModeChange", 26},
    {"PanelEmu", 27},      {"GetJbGlpm", 28},      {"DecJbGlpm", 29},    {"GetMenteInfo", 22},
    {"GetPrinterInfo", 24}, {"KxClubUpload", 25},  {"BootCodeIstl", 19}, {"BootCodeErase", 20},
    {"Exit", 30},
};
inline constexpr std::size_t MenuEntryCount = sizeof(MenuEntryDefs) / sizeof(MenuEntryDefs[0]);

// Height of one side-menu entry in pixels.
inline constexpr int MenuEntryHeight = 28;

struct TTabDef {
    const char* Code;  // three letters in the names of the tab's controls and sheet
    int Flag;          // tab flag that offers it
    int CaptionId;     // message of its caption
};

// The page tab row over PageControl1, left to right.
inline constexpr TTabDef PageTabDefs[] = {
    {"PRM", 2, 120}, {"ELR", 22, 127}, {"PNR", 24, 128}, {"MON", 25, 129},
    {"RPL", 26, 130}, {"MBC", 27, 131}, {"DWE", 28, 132},
};
// The parameter tab row over PR_PageControl, left to right.
inline constexpr TTabDef ParamTabDefs[] = {
    {"BPE", 3, 133}, {"BPC", 4, 134}, {"SIR", 5, 121}, {"APR", 6, 122}, {"LGA", 7, 136},
};
