// Text that comes from a printer or a file (serial numbers, record texts) is
// passed through here before it becomes part of a path, so that no such text can
// choose the folder that is written or read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

constexpr size_t kSafeNameMaxLength = 64;

// The characters of text that are safe in a bare file name: ASCII letters,
// digits, '-' and '_', in order, cut to maxLength. Everything else (path
// separators, dots, blanks, NUL and 8-bit characters) is dropped, so the result
// never starts with a dot and never names another folder. May be empty.
std::string MakeSafeName(const std::string& text, size_t maxLength = kSafeNameMaxLength);

// True when text is already a non-empty safe name of at most maxLength characters.
bool IsSafeName(const std::string& text, size_t maxLength = kSafeNameMaxLength);

// True when path, once "." and ".." and symbolic links of its existing part are
// resolved, lies inside folder (the folder itself does not count).
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// folder / (MakeSafeName(text) + extension), e.g. extension ".hrlm". False, with
// out untouched, when the safe name is empty or the result would not lie inside
// folder.
bool MakeSafePathInFolder(const std::filesystem::path& folder, const std::string& text,
                          const std::string& extension, std::filesystem::path& out);

// A name for a new file that leaves earlier files alone: wanted itself when
// nothing exists there, else the first of "<stem>_1<ext>", "<stem>_2<ext>", ...
// that is free (the number goes before the extension). False, with out
// untouched, when none of the first maxTries numbers is free.
bool MakeUnusedPath(const std::filesystem::path& wanted, std::filesystem::path& out, int maxTries = 9999);
