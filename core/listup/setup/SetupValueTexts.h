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
// A heater setting in whole degrees Celsius: offText for 0, else "40C", or
// in Fahrenheit (C x 1.8 + 32, cut) "104F"; below zero signed ("-4F").
std::string HeaterText(int celsius, bool fahrenheit, const std::string& offText);

// The smart-chip amounts: record 10530 of recordSize bytes, whose 8-byte
// fields at the offsets count ink in millionths of a millilitre, most
// significant byte first. Their sum (modulo 2^64); none when the record is
// missing, of another size or erased (every byte 0xFF).
constexpr int kSmartChipRecord = 10530;
constexpr int kSmartChipTwoSlots[] = {24, 56};  // the 72-byte record's two slots
std::optional<uint64_t> ReadSmartChipTotal(const TRecordView& records, int recordSize = 72,
                                           std::span<const int> offsets = kSmartChipTwoSlots);
// The smart-chip level: total x 100 / (capacity in ml x 1,000,000), cut,
// then "%" ("37%"); the product wraps at 2^64, the figure is never cut to 32 bits.
std::string SmartChipLevelText(uint64_t total, uint64_t capacityMillilitres);
// The amount in whole litres, right-aligned in two places, then "L" (" 5L", "96L").
std::string SmartChipLitresText(uint64_t total);
