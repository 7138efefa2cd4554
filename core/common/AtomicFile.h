// Files are written whole to a temporary name in the target's folder and then
// renamed over the target, so a failure never leaves a half file in place of a
// good one.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

enum class TWriteResult { Written = 0, CannotOpen = -1, WriteFailed = -2 };

// Writes data to path through a temporary file beside it. On failure the target
// is as it was and the temporary file is gone; error, when given, receives the
// system's reason.
TWriteResult WriteFileAtomic(const std::filesystem::path& path, const std::string& data,
                             std::error_code* error = nullptr);
