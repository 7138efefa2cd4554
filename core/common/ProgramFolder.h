// The folder of the running program: resource.rcm and the Config folder lie
// beside the executable, whatever the working folder is.
#pragma once

#include <filesystem>

// The program's folder. Until SetProgramFolder is called it is the folder of
// /proc/self/exe (the current folder when that cannot be read).
std::filesystem::path ProgramFolder();
// Sets the folder that ProgramFolder returns (the entry point and tests).
void SetProgramFolder(const std::filesystem::path& folder);
