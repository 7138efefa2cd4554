// Whole files as byte vectors: read at once, written through a temporary file
// beside the target (WriteFileAtomic), or written as a new file that replaces
// nothing (WriteNewFileBytes).
#pragma once

#include "common/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// False when the file cannot be opened or read; bytes is then unspecified.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes);
TWriteResult WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                            std::error_code* error = nullptr);
// Writes a file that must not exist yet: it is made exclusively (a name that
// holds anything, even a link to nothing, is left as it is and refused with
// "File exists"; a link at the name is never followed) and written whole; one
// that cannot be written whole is removed again, if its name still holds it.
// error, when given, receives the system's reason.
TWriteResult WriteNewFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                               std::error_code* error = nullptr);
// The same for the file name in the folder open at the descriptor folder
// (AT_FDCWD: the working folder), so that the file lands in that folder
// whatever its path names meanwhile. held, when given, receives a descriptor
// of the file written, which the caller closes: while it is open, no other
// file takes the file's identity (device and inode), even after the file's
// name is taken from it.
TWriteResult WriteNewFileBytesAt(int folder, const std::string& name, const std::vector<uint8_t>& bytes,
                                 std::error_code* error = nullptr, int* held = nullptr);
// Copies a whole file to target through a temporary file beside it; true only
// when the copy is in place and of the source's size.
bool CopyFileBytes(const std::filesystem::path& source, const std::filesystem::path& target);
