#include "common/ChartLibrary.h"

#include "common/ProgramFolder.h"

#include <dlfcn.h>

#include <stdexcept>

const TChartLibrary* LoadChartLibrary(const std::filesystem::path& file, std::string& error)
{
    void* handle = file.is_absolute() ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle) {
        const char* reason = file.is_absolute() ? dlerror() : nullptr;
        error = "The chart library cannot be loaded: " + std::string(reason ? reason : file.string());
        return nullptr;
    }
    auto* entry = reinterpret_cast<TChartLibraryEntry*>(dlsym(handle, ChartLibraryEntryName));
    const TChartLibrary* library = entry ? entry() : nullptr;
    if (!library || !library->MakeTrendChart || !library->MakeWaveChartPanel) {
        error = "The chart library " + file.string() + " is not the one of this program.";
        dlclose(handle);
        return nullptr;
    }
    return library;
}

const TChartLibrary& LoadedChartLibrary()
{
    // A library that cannot be loaded is tried again at the next chart: the
    // file may be put back while the program runs.
    static const TChartLibrary* library = nullptr;
    if (!library) {
        std::string error;
        library = LoadChartLibrary(ProgramFolder() / ChartLibraryName, error);
        if (!library)
            throw std::runtime_error(error);
    }
    return *library;
}
