#include "listup/AdjustModelNumbers.h"

#include "common/IntegerText.h"
#include "settings/ModelData.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace AdjustModelNumbers {

int NumberOf(const std::string& text)
{
    int64_t value = 0;
    return TryReadInteger(text, 32, value) ? static_cast<int>(value) : 0;
}

}  // namespace AdjustModelNumbers

int TAdjustModelNumbers::LetteredColumns() const
{
    return std::min(HeadChannelCount, static_cast<int>(kColumnLabels.size()));
}

TAdjustModelNumbers AdjustModelNumbersOf(const TModelData& model)
{
    using AdjustModelNumbers::NumberOf;
    TAdjustModelNumbers n;
    n.ModelCode = model.ModelNumber;
    n.SerialRecordId = NumberOf(model.SerialRecordId);
    n.SerialRecordSize = NumberOf(model.SerialRecordSize);
    n.HeadChannelCount = NumberOf(model.HeadChannelCount);
    n.HeadCount = NumberOf(model.HeadCount);
    n.InkSlotCount = NumberOf(model.InkSlotCount);
    n.HeadMask = NumberOf(model.HeadMask);
    n.HeadRankId = NumberOf(model.HeadRankId);
    n.HeadRankSize = NumberOf(model.HeadRankSize);
    n.HeadKind = NumberOf(model.HeadKind);
    return n;
}
