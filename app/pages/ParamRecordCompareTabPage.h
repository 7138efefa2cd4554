// The parameter compare page (TabSheet_BPC): two parameter files side by side,
// each listed by record ID under a record-format definition chosen for its
// side, compared record by record with every row coloured by its result. The
// page builds its controls into the sheet it is given.
#pragma once

#include "pages/ParamCompare.h"
#include "pages/TabPage.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QTreeWidget;
class QWidget;
class TParamPageHost;

class TParamRecordCompareTabPage : public QObject, public TTabPage {
    Q_OBJECT
public:
    TParamRecordCompareTabPage(TParamPageHost& host, QWidget* sheet);

    void Clear();
    // The main window's page interface: Clear, and a file opened on a side
    // (side 1 when none is given).
    void Clear(bool) override { Clear(); }
    void Open(const std::string& path) override { Open(path, 1); }
    void OpenSide(const std::string& path, int side) override { Open(path, side); }
    // 0 listed, 1 refused (file kind or report), -1 the image did not parse.
    int Open(const std::string& path, int side);
    bool ListRecords(int side);
    // false when the record-format file is missing.
    bool ChangeModelData(int side);
    // true when the lists were compared.
    bool Compare();

    // Handlers of the page's controls.
    void BrowseButtonClick(int side);
    void ModelComboBoxEnter(int side);
    // The clear command of the window's tool-bar handler (BP_C_ClearButton).
    bool Offers(TPageOperation operation) const override { return operation == TPageOperation::Clear; }
    std::vector<TCommandButton> CommandButtons() const override;
    // A dropped file opens into the side under the cursor, edges included;
    // elsewhere it is ignored.
    void Drop(const std::string& path, const QPoint& pos) override;
    // Side by side (1) or one above the other (0).
    void ThemeChangeButtonClick();
    int CompareSideBySide = 1;

    const std::vector<TCompareRow>& Rows(int side) const { return rows_[Index(side)]; }
    QTreeWidget* ListView(int side) const { return lists_[Index(side)]; }

    std::string MsgTitle;
    std::string MsgText;
    std::string WorkText;

private:
    static size_t Index(int side) { return side == 2 ? 1 : 0; }
    QWidget* BuildSide(int side, QWidget* parent);
    void ShowRows(int side);
    QWidget* Find(const QString& name) const;
    void SetTitleColour(const QColor& colour);

    TParamPageHost& host_;
    QWidget* sheet_ = nullptr;
    QSplitter* splitter_ = nullptr;
    std::array<std::vector<TCompareRow>, 2> rows_;
    std::array<QTreeWidget*, 2> lists_{};
    std::array<QComboBox*, 2> combos_{};
    std::array<QLineEdit*, 2> paths_{};
};
