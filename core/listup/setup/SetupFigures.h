// Figures the menu-setup lists share: remaining life of a counted part, grouped
// counts, the counts suffix of the motor lines, network addresses and item
// numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The remaining life of a counted part: 100 - floor(100 * counter / limit),
// exact for any unsigned counter, so a part past its life shows the true
// negative figure. A limit of 0 counts nothing used.
__int128 RemainingLife(uint64_t counter, uint64_t limit);
// Of two parts' figures, the one a line over both shows: the smaller, except
// that a figure of 0 or more wins over a negative one (a part past its life).
__int128 SmallerLife(__int128 a, __int128 b);
// The figure in decimal, every digit, "-" before a negative one.
std::string DecimalText(__int128 figure);
// The figure right-aligned in three places, then "%" ("%3d%": " 96%"); wider
// figures are written in full.
std::string LifePercentText(__int128 figure);
// Seven blanks, then LifePercentText ("       %3d%").
std::string IndentedLifePercentText(__int128 figure);

// The count in decimal, its digits grouped by three with the separator.
std::string GroupedCount(uint64_t count, const std::string& separator);
// " (Now : <now> / Total : <total>)", each grouped; a missing count shows missing.
std::string CountsSuffix(std::optional<uint64_t> now, std::optional<uint64_t> total, const std::string& separator,
                         const std::string& missing = "none");

// Four address bytes, first byte first: "%3d.%3d.%3d.%3d", or with zeroPadded
// "%03d.%03d.%03d.%03d". Anything but four bytes gives "".
std::string AddressText(const std::vector<uint8_t>& bytes, bool zeroPadded);

// The two forms of an item prefix: the number in brackets, then ": " or " ".
enum class TItemForm {
    Colon,  // "[ 2]: "
    Plain,  // "[ 2] "
};
// An item prefix: indent blanks, then the number right-aligned in two places
// in the form's brackets ("[ 2]: ", "    [10] ").
std::string ItemPrefix(int number, int indent, TItemForm form);

// Counted numbering: the first counted line of a sequence shows 1; only a
// written line takes a number.
class TItemCounter {
public:
    explicit TItemCounter(int first = 1) : next_(first) {}
    std::string Next(int indent, TItemForm form) { return ItemPrefix(next_++, indent, form); }
    void Restart(int first = 1) { next_ = first; }
    int Peek() const { return next_; }

private:
    int next_;
};
