/*
 * Writes numbers and raw bytes into a report at given offsets, throwing before a field could run
 * past its end; the calls can be chained.
 */
#include "support/SysRptBuilder.h"

#include "common/BigEndian.h"

#include <algorithm>
#include <stdexcept>

const sysrpt_binary_data& SysRptLayout()
{
    static const sysrpt_binary_data layout{};
    return layout;
}

TSysRptBuilder& TSysRptBuilder::Put(size_t offset, uint64_t value, size_t count)
{
    // The offset is checked first so that the unsigned subtraction can't wrap: with 10 bytes,
    // offset 8 and count 4, 2 < 4 throws.
    if (count > 8 || offset > bytes_.size() || bytes_.size() - offset < count)
        throw std::out_of_range("status report field out of range");
    WriteBigEndian(bytes_.data() + offset, value, count);
    return *this;
}

TSysRptBuilder& TSysRptBuilder::PutBytes(size_t offset, const std::vector<uint8_t>& bytes)
{
    if (offset > bytes_.size() || bytes_.size() - offset < bytes.size())
        throw std::out_of_range("status report bytes out of range");
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return *this;
}
