// The speed-ripple page (TabSheet_RPL): the printer's speed-ripple block,
// received over the LAN or opened from a ".rpl" file, listed line by line in
// RippleMemo with its serial number and firmware in the information panel,
// and saved as the block (".rpl") with its listing (".csv").
#pragma once

#include "common/SystemTime.h"
#include "param/ZufRippleData.h"
#include "pages/SheetTabPage.h"

#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;
class TRipplePageHost;

class TSpeedRippleInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TSpeedRippleInfoTabPage(TRipplePageHost& host, QWidget* sheet);

    bool Offers(TPageOperation operation) const override;
    void Recv() override;
    void Open(const std::string& path) override;
    void Save() override;
    // Empties the page; true lays the panel out for received data (no file path).
    void Clear(bool hideFilePath) override;
    // Lists the block in the memo (Japanese labels for "Japanese").
    bool ListUp(const std::string& language, TZUFRippleData data);

    // The lines of the last listing (code page 932 bytes), which Save writes.
    const std::vector<std::string>& Lines() const { return lines_; }
    const TZUFRippleData& RippleData() const { return rippleData_; }
    const std::string& SerialNumber() const { return serialNumber_; }
    // The clock of the save name.
    std::function<TSystemTime()> Clock = GetLocalSystemTime;

private:
    int Box(unsigned flags);
    // The information panel's value of an item, its cell fitted to it.
    void SetInfo(const char* item, const QString& text);
    // The information panel's cells placed for the values it shows.
    void ArrangeInfo();
    void ShowBlock(const std::string& serial, const std::string& modelName, const std::string& firmware);
    void MarkTitles(bool hasData);

    TRipplePageHost& ripple_;
    QPlainTextEdit* memo_;
    std::string msgCaption_;
    std::string msgText_;
    TSystemTime saveTime_{};
    std::string serialNumber_;
    TZUFRippleData rippleData_;
    std::vector<std::string> lines_;
};
