// Faults a walk over many windows finds, each told once, with the first of
// the places it was seen at.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using TWhereFaults = std::map<std::string, std::set<std::string>>;

inline void ReportWhereFaults(const TWhereFaults& faults)
{
    for (const auto& [fault, where] : faults)
        ADD_FAILURE() << fault << " (" << *where.begin() << (where.size() > 1 ? " and more" : "") << ")";
}
