// The menu-setup and user-type builders of the model families, each in its
// own file beside this one.
#pragma once

#include "listup/setup/SetupListFrame.h"
#include "listup/setup/SetupLineSink.h"

// A menu-setup builder: (page, model code, serial-record ID, serial-record
// size, mode) -> true after its lines (unused arguments are ignored).
using TMenuSetupBuilder = bool (*)(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize,
                                   int mode);
// A user-type builder as the dispatch calls it: the body of one user type.
using TUserTypeBuilder = void (*)(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);

// Menu-setup builders (TMenuSetupBuilder).
bool ListUpMenuFamily1(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily2(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily4(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily6(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily9(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily13(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily15(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily16(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily30(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily41(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily46(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily47(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily60(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuFamily64(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpMenuDefault(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);

// Series builders: true when they listed.
bool ListUpMenuSeries20(TSetupListFrame& page);
bool ListUpMenuSeries23(TSetupListFrame& page, int mode);

// User-type builders (TUserTypeBuilder, save the two with an extra argument).
void ListUpUserTypeSeries20(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily30(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily2(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily6(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily41(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily47(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily47Rotary(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
// listMode 1: the page's own user-type list; 0: inside the menu-setup list.
void ListUpUserTypeFamily60(TSetupListFrame& page, int modelCode, int index, int listMode, TSetupLineSink& memo);
void ListUpUserTypeFamily64(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily13(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily13Rotary(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily15(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily16(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
// itemNumber numbers the block's first line.
void ListUpUserTypeFamily1(TSetupListFrame& page, int itemNumber, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily9(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeFamily4(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeSeries23(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
void ListUpUserTypeDefault(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo);
