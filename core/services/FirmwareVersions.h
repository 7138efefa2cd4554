// The printer's operating mode (Ope.mod: two letters, "PR", "DG", "MT" or "BM")
// and its firmware versions (inst.iq, or Main.ver, Hcnt.ver and Bcnt.ver on
// printers that do not offer inst.iq). Writers require "BM"; readers of the
// printer's live state require "PR", which "DG" and "MT" also satisfy.
#pragma once

#include "services/ServiceContext.h"

#include <string>
#include <vector>

// Version texts of the queries.
inline constexpr const char* kVersionNonSupport = "nonsupport";
inline constexpr const char* kVersionDisconnect = "disconnect";
inline constexpr const char* kVersionUnknown = "unknown";

// Main and sub firmware version texts: 0 done; 1 communication failure or busy
// printer (after the error box), also for a malformed Ope.mod; 2 the printer
// offers neither inst.iq nor the older version files ("nonsupport" both).
// Outputs keep the caller's values where no step sets them. showProcess shows
// the processing notice during the inst.iq read.
int GetFirmwareVersions(TServiceContext& ctx, std::string& mainVersion, std::string& subVersion, bool showProcess);
// 0 mode set; 1 communication failure or busy; 2 refused; 3 not exactly 2 bytes.
int GetOpeMode(TServiceContext& ctx, std::string& mode);
// 0 the printer is in the required mode ("PR" also accepts "DG" and "MT");
// 1 otherwise, after a box (none for an empty answer).
int RequireOpeMode(TServiceContext& ctx, const std::string& required);
// The transfer result (1, 2 or 3) when the read fails; else 0 for exactly the
// mode, 1 for any other answer. No messages.
int IsOpeMode(TServiceContext& ctx, const std::string& mode);

// The bytes up to the first zero byte as text; false (after the conversion's
// box, text unchanged) when a non-zero byte follows a zero byte.
bool PrinterBytesToText(std::string& text, const std::vector<uint8_t>& bytes);
// A version text with "." after its first character ("123" -> "1.23").
std::string DottedVersion(const std::string& version);
