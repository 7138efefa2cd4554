// The small printer file operations several service functions share: the send
// of the main firmware engine.jfl, the printer's clock (date.tim), the two
// erase commands and the re-initialisation of the printer's parameter image,
// in a plain or a checksummed write session.
// Each returns 0 when done and 1 when it failed; the caller reports.
#pragma once

#include "common/SystemTime.h"
#include "firmware/FwImageEdit.h"
#include "services/ServiceContext.h"

#include <cstdint>
#include <string>
#include <vector>

// AdjustFirmwareImage, the flag fix-up of a firmware image, is shared with the
// firmware installations (firmware/FwImageEdit.h).

// Plain session, inst.iq read, then the image as engine.jfl.
int SendEngineJfl(TServiceContext& ctx, const std::vector<uint8_t>& image);

// The clock text of date.tim: year/month/day/day of week/hour/minute.
std::string PrinterClockText(const TSystemTime& time);
// Plain session, then the PC's local time (or the given time) as date.tim.
int SetPrinterClock(TServiceContext& ctx);
int SetPrinterClockTo(TServiceContext& ctx, const TSystemTime& time);

// The empty command files Bp.erase and history.erase; no session.
int EraseBackupParams(TServiceContext& ctx);
int EraseHistory(TServiceContext& ctx);

// Reads param.prm for its length and writes back an image of that length with
// the header and no records, in a plain session.
int RewriteParamPrm(TServiceContext& ctx);
// The same in a checksummed session, with Bp.erase written inside it.
int RewriteParamPrmChecked(TServiceContext& ctx);
