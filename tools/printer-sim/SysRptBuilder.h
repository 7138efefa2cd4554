// Builds status reports as the printer sends them, for the simulator's sample
// printer and for tests: named fields of the monitoring record are written at
// their report offsets, big-endian. A field is named by its place in
// SysRptLayout(), e.g. Set(SysRptLayout().chip_info[1].ink_capacity, 200).
#pragma once

#include "common/BigEndian.h"
#include "monitor/SysRptBinaryData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// A record that only serves to name the places of fields.
inline const sysrpt_binary_data& SysRptLayout()
{
    static const sysrpt_binary_data layout{};
    return layout;
}

// The report offset of a field of SysRptLayout().
template <typename T>
size_t SysRptOffset(const T& field)
{
    return static_cast<size_t>(reinterpret_cast<const uint8_t*>(&field) -
                               reinterpret_cast<const uint8_t*>(&SysRptLayout()));
}

class TSysRptBuilder {
public:
    // A full-size report of fill bytes.
    explicit TSysRptBuilder(uint8_t fill = 0) : bytes_(SYSRPT_SIZE, fill) {}
    explicit TSysRptBuilder(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // An integer field: its value, big-endian, in as many bytes as the field has.
    template <typename T>
        requires std::is_integral_v<T>
    TSysRptBuilder& Set(const T& field, uint64_t value)
    {
        return Put(SysRptOffset(field), value, sizeof(T));
    }
    // Element index of an integer array field.
    template <typename T, size_t N>
    TSysRptBuilder& Set(const std::array<T, N>& field, size_t index, uint64_t value)
    {
        return Set(field.at(index), value);
    }
    // An integer field's value as the report holds it; the element index of an array field.
    template <typename T>
        requires std::is_integral_v<T>
    uint64_t Get(const T& field) const
    {
        const size_t offset = SysRptOffset(field);
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T))
            throw std::out_of_range("status report field out of range");
        return ReadBigEndian(bytes_.data() + offset, sizeof(T));
    }
    template <typename T, size_t N>
    uint64_t Get(const std::array<T, N>& field, size_t index) const
    {
        return Get(field.at(index));
    }
    // Bytes as they stand from the start of a field.
    template <typename T>
    TSysRptBuilder& SetBytes(const T& field, const std::vector<uint8_t>& bytes)
    {
        return PutBytes(SysRptOffset(field), bytes);
    }

    // The value, big-endian, in count bytes at a report offset.
    TSysRptBuilder& Put(size_t offset, uint64_t value, size_t count)
    {
        if (count > 8 || offset > bytes_.size() || bytes_.size() - offset < count)
            throw std::out_of_range("status report field out of range");
        WriteBigEndian(bytes_.data() + offset, value, count);
        return *this;
    }
    TSysRptBuilder& PutBytes(size_t offset, const std::vector<uint8_t>& bytes)
    {
        if (offset > bytes_.size() || bytes_.size() - offset < bytes.size())
            throw std::out_of_range("status report bytes out of range");
        std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
        return *this;
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};
