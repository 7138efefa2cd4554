// The Entry of the head rank entry dialog: checks the rows, asks, checks the
// printer again and writes the ranks, their history and the head value resets
// into parameter set 2 (and set 3), rebuilt from the image as received.
#pragma once

#include "functions/FunctionContext.h"
#include "headrank/HeadRankRegistration.h"

// The registration's digit state from the context.
THeadRankDigits HeadRankDigitsOf(const TFunctionContext& ctx);

// True when set 2 holds the new ranks (the dialog then closes with OK). Every
// refusal shows its box and leaves set 2 as received. rankCodeType takes the
// type of the last code checked.
bool RegisterRankRows(TFunctionContext& ctx, const THeadRankRows& rows, int rankLength, int& rankCodeType);
