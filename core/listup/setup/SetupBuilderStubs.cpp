// Builders that have not landed yet: each lists nothing. A builder's own
// file replaces its stub here.
#include "listup/setup/SetupBuilders.h"

bool ListUpMenuFamily1(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily2(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily4(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily6(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily9(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily13(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily15(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily16(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily30(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily41(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily46(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily47(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily60(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuFamily64(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuDefault(TSetupInfoCore&, int, int, int, int)
{
    return true;
}

bool ListUpMenuSeries23(TSetupInfoCore&, int)
{
    return false;
}

void ListUpUserTypeFamily64(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeFamily13(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeFamily13Rotary(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeFamily15(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeFamily16(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeFamily9(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeFamily4(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeSeries23(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeDefault(TSetupInfoCore&, int, int, TSetupLineSink&)
{
}

void ListUpUserTypeFamily1(TSetupInfoCore&, int, int, int, TSetupLineSink&)
{
}
