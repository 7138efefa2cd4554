#include "functions/ParamRecordRequest.h"

int RequestParamRecord(int64_t id, uint32_t size, std::vector<uint8_t>& out, const TParamRecordList& records)
{
    if (id < 0 || id > 0xFFFF) {
        out.assign(size, 0);
        return 1;
    }
    return GetParamRecord(static_cast<uint16_t>(id), size, out, records);
}
