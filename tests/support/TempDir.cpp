/*
 * Makes a uniquely named folder that lives as long as its object.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

TTempDir::TTempDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "wyk-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = tmpl;
}

TTempDir::~TTempDir()
{
    std::error_code ec;
    // With ec a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(path_, ec);
}
