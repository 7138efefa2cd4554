/*
 * Checks the path, hands it to dlopen and turns a failure into text for the caller.
 */
#include "process/LibraryFile.h"

#include <dlfcn.h>

void* OpenLibraryFile(const std::filesystem::path& file, std::string& error)
{
    if (!file.is_absolute()) {
        error = file.string() + ": not an absolute path";
        return nullptr;
    }
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message once read, so it is called just once.
        const char* reason = dlerror();
        error = reason ? reason : file.string();
    }
    return handle;
}
