// Value texts that several setup lists repeat. A negative value shows one
// sign before its whole and decimal parts; "." is the decimal point. Two
// decimals ("12.34%") are HundredthsText of common/FixedPointText.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class TRecordView;

// Tenths with one decimal and the unit: 123 -> "12.3", -15 and "mm" -> "-1.5mm".
std::string TenthsText(int64_t tenths, const std::string& unit = "");
// Hundredths shown to the tenth, the hundredths cut: 1234 and "mm" -> "12.3mm", -30 -> "-0.3mm".
std::string HundredthsToTenthsText(int64_t hundredths, const std::string& unit = "");
// An ink-dry timer in seconds: below 300 "<s>sec", from 300 on whole minutes
// "<m>min" (359 -> "5min"), with the units given ("5分").
std::string InkDryTimerText(uint64_t seconds, const std::string& secondUnit = "sec",
                            const std::string& minuteUnit = "min");
// A heater setting in whole degrees Celsius: offText for 0, else "40C", or
// in Fahrenheit (C x 1.8 + 32, cut) "104F"; below zero signed ("-4F").
std::string HeaterText(int celsius, bool fahrenheit, const std::string& offText);

// The smart-chip amounts: record 10530 of recordSize bytes, whose 8-byte
// fields at the offsets count ink in millionths of a millilitre, most
// significant byte first. Their sum, exact; none when the record is missing,
// of another size or erased (every byte 0xFF).
constexpr int kSmartChipRecord = 10530;
constexpr int kSmartChipTwoSlots[] = {24, 56};  // the 72-byte record's two slots
std::optional<unsigned __int128> ReadSmartChipSum(const TRecordView& records, int recordSize = 72,
                                                  std::span<const int> offsets = kSmartChipTwoSlots);
// How a smart-chip level takes amounts whose sum or its hundredfold pass 2^64:
// wrapped at 2^64 (the sum, its hundredfold and the capacity's millionths), or
// exact for any two amounts.
enum class TSmartChipSum { Wrapping, Exact };
// The smart-chip level: sum x 100 / (capacity in ml x 1,000,000), cut, then
// "%" ("37%"), by the rule; the figure is never cut to 32 bits.
std::string SmartChipLevelText(unsigned __int128 sum, uint64_t capacityMillilitres, TSmartChipSum rule);
// The amount in whole litres, right-aligned in two places, then "L" (" 5L", "96L").
std::string SmartChipLitresText(uint64_t total);

// The remaining life of a head: its largest 8-byte counter (unsigned) over
// the records first, first + 1, first + 1000, first + 1001, ... (pairs of
// them), divided by divisor, against 6,000,000,000 (RemainingLife); none
// when one of the records is missing. No pairs: 100.
std::optional<__int128> HeadRemainingLife(const TRecordView& records, int firstRecord, int pairs, uint64_t divisor);
// The same over the 8-byte counters of the records given.
std::optional<__int128> HeadRemainingLife(const TRecordView& records, std::span<const int> counterRecords,
                                          uint64_t divisor);
// The same over the 8-byte counters that one record of size bytes holds one
// after another (a 64-byte record: eight); none when the record is missing.
std::optional<__int128> HeadRecordRemainingLife(const TRecordView& records, int record, int size, uint64_t divisor);
// A count right-aligned in ten places, then the unit ("      1234cnt").
std::string CountText(const std::string& decimal, const std::string& unit);
// A roll's near end: offText for 0, else the millimetres in whole metres, cut, and "m" ("5m").
std::string NearEndText(uint64_t millimetres, const std::string& offText);
// Millimetres in whole metres, a half metre going up (49,500 -> 50).
uint64_t HalfUpMetres(uint64_t millimetres);
