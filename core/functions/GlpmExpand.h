// The maintenance bundle expansion: opens a ".glpm" bundle, checks it whole and
// writes its three pieces as ".txt", ".flog" and ".gprf" files into a folder
// named after the serial number and the time in the bundle's header, inside a
// folder the engineer chooses. Works on the PC alone.
#pragma once

#include "functions/GlpmBundle.h"

#include <filesystem>
#include <string>

// File extensions of the expanded pieces, in bundle order.
inline constexpr std::array<const char*, kGlpmPieceCount> kGlpmExpandExtensions = {".txt", ".flog", ".gprf"};

// The name of the expansion folder and the stem of its files:
// "<serial>_<year>-<mm>-<dd>_<hh>-<mm>" from the header alone.
std::string GlpmExpandBaseName(const TGlpmBundle& bundle, const std::string& serialText);

// Writes the pieces of a checked bundle into chosenFolder/<base name>/. The
// folder is made when missing (one level); every file is written whole or
// not at all. 0 done; otherwise a box has been shown and 1 is returned.
int WriteGlpmPieces(const TGlpmBundle& bundle, const std::filesystem::path& chosenFolder);

// The whole function: the open dialog (starting in bundleFolder when it
// exists), the checks, the folder dialog, the pieces and the final box; every
// box has the caption of message 92. 0 when the pieces were written, 1 when
// the function ended early (cancelled or after its box).
int ExpandGlpm(const std::string& bundleFolder);
