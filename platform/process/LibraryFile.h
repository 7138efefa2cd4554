// Opens a library of the program's own (the HTTP library, the chart library)
// by its absolute path only, so that the library search path never decides
// which library runs.
#pragma once

#include <filesystem>
#include <string>

// The handle of the library at file, with every symbol bound now and none
// shared with other libraries; null, with the reason in error, when file is
// not absolute or cannot be loaded.
void* OpenLibraryFile(const std::filesystem::path& file, std::string& error);
