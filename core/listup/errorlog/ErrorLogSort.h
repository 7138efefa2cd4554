// The sort state of the error-history list and what a click on a column
// header does to it: the first click on a column sorts it ascending, the
// second descending, the third restores the log order; a click on another
// column starts that column at ascending.
#pragma once

#include <cstdint>

// The sort orders of the list.
enum : int32_t { kErrorLogAscending = 0, kErrorLogDescending = 1, kErrorLogOrder = 2 };

// One click on column clicked: mode (0 ascending, 1 descending, 2 log order),
// the column clicked last and the column the mode belongs to.
void ErrorLogColumnClick(int32_t& sortMode, int32_t& sortColumn, int32_t& lastSortColumn, int32_t clicked);

// The message ID of the indicator's text for a mode: 117 log order, else
// after the column's caption 118 ascending or 119 descending.
int ErrorLogSortMessage(int32_t sortMode);
