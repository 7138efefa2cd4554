#include "common/ChartLibrary.h"

#include "common/ProgramFolder.h"
#include "process/LibraryFile.h"

#include <dlfcn.h>

#include <stdexcept>

const TChartLibrary* LoadChartLibrary(const std::filesystem::path& file, std::string& error)
{
    std::string reason;
    void* handle = OpenLibraryFile(file, reason);
    if (!handle) {
        error = "The chart library cannot be loaded: " + reason;
        return nullptr;
    }
    auto* entry = reinterpret_cast<TChartLibraryEntry*>(dlsym(handle, ChartLibraryEntryName));
    const TChartLibrary* library = entry ? entry() : nullptr;
    if (!library || !library->MakeTrendChart || !library->MakeWaveChartPanel) {
        error = "The chart library " + file.string() + " is damaged or of another version.";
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
        library = LoadChartLibrary(LibraryFolder() / ChartLibraryName, error);
        if (!library)
            throw std::runtime_error(error);
    }
    return *library;
}
