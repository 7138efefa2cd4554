// The program's own scrambling of saved files (printer-information backups,
// remote-diagnosis packages, maintenance bundles). It takes no key: a four-byte
// mix value that the writer draws at random and stores, unchanged, in front of
// the scrambled bytes varies it. The data keep their length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The two rotation periods. Files are readable only by a program built with the
// same two values.
constexpr int kScrambleEvenPeriod = 7;
constexpr int kScrambleOddPeriod = 5;
constexpr size_t kScrambleMixSize = 4;

// Scrambles data in place with the first two bytes of mix (bytes 2 and 3 must be
// there but take no part). Empty data is left as it is. A mix value of fewer than
// four bytes with non-empty data throws std::out_of_range before any byte is
// changed.
void ScrambleFileData(std::vector<uint8_t> mix, std::vector<uint8_t>& data);
// The exact inverse of ScrambleFileData with the same mix value; the same check
// on the mix value, made before any byte is changed.
void UnscrambleFileData(std::vector<uint8_t> mix, std::vector<uint8_t>& data);
