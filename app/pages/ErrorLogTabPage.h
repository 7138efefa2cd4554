// The error-history page (TabSheet_ELR): the printer's error log listed with
// the name of every error, and a panel about the printer it came from. The
// receive reads errlog.hst and param.prm from the linked printer; the rows
// come from the list-up (core/listup/errorlog/) and show through the list-up
// model, sorted by the page's sort state.
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "pages/SheetTabPage.h"

#include <cstdint>
#include <string>

class QTreeView;
class TErrorLogPageHost;
class TListUpModel;
class TListUpSortProxy;

class TErrorLogTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TErrorLogTabPage(TErrorLogPageHost& host, QWidget* sheet);

    bool Offers(TPageOperation operation) const override;
    void Recv() override;
    // Lists an error-log file (".hst"), a printer-information report (".csv",
    // ".pie") or a remote-diagnosis package (".rdi"): the panel from what the
    // file tells, the rows from its error log. Every failure is shown in a box
    // and leaves the page empty.
    void Open(const std::string& path) override;
    // Empties the page: panel in the receive (true) or opened-file layout, no
    // rows, save disabled, titles grey, tab mark off. The sort state stays.
    void Clear(bool received) override;
    // Writes the panel and the list, in the order shown, to a text file the
    // engineer chooses; the folder is kept for the next save.
    void Save() override;
    // "ERL_" + serial number + "_" + date and time of StampTime.
    std::string DefaultSaveName() const;
    // The text file of the page as it stands.
    std::string SaveText() const;

    // Lists the error-history buffer with the names of the model's table and
    // sorts it: true when every entry was read; false when an entry could not
    // be (the rows before it stay).
    bool ListUp(const std::string& modelName, int version);
    // Shows the rows in the page's sort order.
    void ApplySort();
    // A click on a column header: the next sort order of the column, the
    // rows sorted by it and the indicator under the list.
    void ColumnClick(int column);

    TListUpModel& Model() const { return *model_; }
    TListUpSortProxy& Proxy() const { return *proxy_; }

    std::string MsgCaption;
    std::string MsgText;
    std::string SubText;
    std::string ActTagText;
    TSystemTime StampTime{};
    std::string SerialNo;
    // 0 ascending, 1 descending, 2 log order; the column clicked last and the
    // column the order belongs to.
    int32_t SortMode = 0;
    int32_t SortColumn = 0;
    int32_t LastSortColumn = 0;

private:
    int Box(unsigned flags);
    void SetInfo(const char* item, const std::string& text);
    void SetTitleColour(const QColor& colour);
    // Fills the panel's values, the serial number between the rows as the
    // panel is read, and lays the panel out.
    void ShowInfo(const TListInfoTexts& info, const std::string& serial);
    // Lists the buffer and marks the titles and the tab in the model's
    // colour; false (after a box) when an entry could not be read.
    bool ListAndMark(const std::string& modelName, int version);

    TErrorLogPageHost& host_;
    QTreeView* list_;
    TListUpModel* model_;
    TListUpSortProxy* proxy_;
};
