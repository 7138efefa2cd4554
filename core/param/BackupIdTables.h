// The backup parameter lists: the parameter IDs that a write-back takes from
// the printer's current set. The common list holds for every model; each
// backup family 2 to 24 of the model-definition table adds its own list.
#pragma once

#include <cstdint>
#include <span>

struct TIdRange {
    uint16_t first;
    uint16_t last;  // inclusive
};

std::span<const TIdRange> CommonBackupIdRanges();
// Empty for a family without a list (1, 25 and up, 0 and negative).
std::span<const TIdRange> FamilyBackupIdRanges(int family);
