#include "listup/errorlog/ErrorLogSort.h"

void ErrorLogColumnClick(int32_t& sortMode, int32_t& sortColumn, int32_t& lastSortColumn, int32_t clicked)
{
    sortMode = (sortMode + 1) % 3;
    sortColumn = clicked;
    if (sortColumn != lastSortColumn) {
        sortMode = kErrorLogAscending;
        lastSortColumn = sortColumn;
    }
}

int ErrorLogSortMessage(int32_t sortMode)
{
    switch (sortMode) {
    case kErrorLogOrder: return 117;
    case kErrorLogDescending: return 119;
    default: return 118;
    }
}
