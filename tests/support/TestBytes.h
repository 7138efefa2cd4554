// Byte patterns and whole-file reads and writes for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// n pseudo-random bytes; the same seed gives the same bytes.
std::vector<uint8_t> Pattern(size_t n, unsigned seed);
// The text as a record-format file stores it: every byte inverted.
std::vector<uint8_t> FormatFileBytes(const std::string& plain);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
// The whole file as text; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);
