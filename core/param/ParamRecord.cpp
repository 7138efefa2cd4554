#include "param/ParamRecord.h"

int GetParamRecord(uint16_t id, uint32_t size, std::vector<uint8_t>& out, const TParamRecordList& records)
{
    out.assign(size, 0);
    for (const TParamRecord& r : records) {
        if (r.ID != id)
            continue;
        if (size == 0) {
            out = r.Data;
            return 0;
        }
        if (r.Data.size() != size)
            return 2;
        out = r.Data;
        return 0;
    }
    return 1;
}
