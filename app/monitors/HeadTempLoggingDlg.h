// What the two head temperature logging dialogs share: the head logging
// settings, one series per head of the current model (its head count, 0 when
// that is not a number, at most the dialog's chart places) read from the
// heads' temperatures (0xFF: no data, logged as 255), the caption and button
// texts and the boxes' title. The dialogs differ in their layout and in
// their setup mode.
#pragma once

#include "monitors/TempLoggingDlg.h"

class THeadTempLoggingDlg : public TTempLoggingDlg {
    Q_OBJECT
public:
    THeadTempLoggingDlg(const QString& name, TLiveMonitorHost& host, unsigned setupMode, int places);

protected:
    // The usual text rows with the head logging texts.
    void ApplyHeadLoggingTexts();
    TLoggingSettingTexts LoggingSettings() override;
    int SeriesCount() override;
    std::vector<int64_t> Samples(const sysrpt_binary_data& live) override;

private:
    int places_;
};
