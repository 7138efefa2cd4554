// The folder of the running program and the folders of its files. In the
// build tree resource.rcm, the Config folder and the private libraries lie
// beside the executable, whatever the working folder is; an installed program
// (cmake --install, the Debian package) finds them in the folders the install
// rules give them, relative to its own folder.
#pragma once

#include <filesystem>

// Name of the language file; where it lies tells the layout.
inline constexpr const char* ResourceFileName = "resource.rcm";

// The program's folder. Until SetProgramFolder is called it is the folder of
// /proc/self/exe (the current folder when that cannot be read).
std::filesystem::path ProgramFolder();
// Sets the folder that ProgramFolder returns (the entry point and tests).
void SetProgramFolder(const std::filesystem::path& folder);

// The folder of resource.rcm and of Config: the program's folder when the
// language file lies there (the build tree), else the installed data folder
// (share/wykdesk beside the program's bin) when the language file lies there,
// else the program's folder.
std::filesystem::path ResourceFolder();
// The folder of the chart and HTTP libraries: the program's folder, or the
// installed library folder (lib/<multiarch>/wykdesk) where ResourceFolder is
// the installed one.
std::filesystem::path LibraryFolder();
