// The menu-setup and user-type builders of the model families, each in its
// own file beside this one.
#pragma once

#include "listup/setup/SetupInfoCore.h"
#include "listup/setup/SetupLineSink.h"

// A menu-setup builder: (page, model code, serial-record ID, serial-record
// size, mode) -> true after its lines (unused arguments are ignored).
using TMenuSetupBuilder = bool (*)(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize,
                                   int mode);
// A user-type builder as the dispatch calls it: the body of one user type.
using TUserTypeBuilder = void (*)(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);

// Menu-setup builders (TMenuSetupBuilder).
bool ListUpMenuFamily1(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily2(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily4(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily6(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily9(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily13(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily15(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily16(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily30(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily41(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily46(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily47(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily60(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily64(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuDefault(TSetupInfoCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);

// Series builders: true when they listed.
bool ListUpMenuSeries20(TSetupInfoCore& page);
bool ListUpMenuSeries23(TSetupInfoCore& page, int mode);

// User-type builders (TUserTypeBuilder, save the two with an extra argument).
void ListUpUserTypeSeries20(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily30(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily2(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily6(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily41(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily47(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily47Rotary(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
// listMode 1: the page's own user-type list; 0: inside the menu-setup list.
void ListUpUserTypeFamily60(TSetupInfoCore& page, int modelCode, int index, int listMode, TSetupLineSink& memo);
void ListUpUserTypeFamily64(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily13(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily13Rotary(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily15(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily16(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
// itemNumber numbers the block's first line.
void ListUpUserTypeFamily1(TSetupInfoCore& page, int itemNumber, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily9(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily4(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeSeries23(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeDefault(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo);
