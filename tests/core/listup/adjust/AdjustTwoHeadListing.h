// What the tests of the two-head families 60 and 68 share: the cells of a
// table line whose records are all missing (8 columns), and a listing's
// records varied from a base set.
#pragma once

#include "AdjustListFixture.h"

#include <algorithm>
#include <initializer_list>
#include <string>

inline const std::string kMissingUniDH1 = "????   ????   ????   ????   ????   ????   ????   ????";
inline const std::string kMissingUniDH2 = "????   ????   ????   ????   ????   ????   ????    -- ";
inline const std::string kMissingCcw = "????   ????   ????   ????   ????   ????   ????   ";
inline const std::string kMissingBiD = "****   ****  ";
inline const std::string kMissingServo = "0x0000  0x0000       0       0       0";

// The base records with some put in front (the first record of an ID counts) and some taken out.
inline TParamRecordList WithRecords(const TParamRecordList& base, const TParamRecordList& put,
                                    std::initializer_list<uint16_t> drop = {})
{
    TParamRecordList records = put;
    for (const TParamRecord& record : base)
        if (std::find(drop.begin(), drop.end(), record.ID) == drop.end())
            records.push_back(record);
    return records;
}

// The index of the first line that starts with the label; the line count when none does.
inline size_t IndexOfLabel(const TLines& lines, const std::string& label)
{
    return static_cast<size_t>(std::find_if(lines.begin(), lines.end(),
                                            [&](const std::string& line) { return line.rfind(label, 0) == 0; }) -
                               lines.begin());
}
