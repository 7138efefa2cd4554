// Message IDs that more than one firmware install shows.
#pragma once

constexpr int kMsgStartConfirm = 1201;
constexpr int kMsgSendFinished = 1252;
constexpr int kMsgCommError = 1301;
constexpr int kMsgRefused = 1302;
constexpr int kTtlCommError = 1395;
constexpr int kMsgDowngrade = 1883;
