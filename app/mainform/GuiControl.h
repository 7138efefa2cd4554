// The information panels of the list-up pages: one set of operations serves the
// panel of every page, finding its controls by the page's prefix ("BP_", "SU_",
// "AP_", "LA_", "EL_", "PN_", "MN_", "SR_") and the item names.
#pragma once

#include <QString>

class QLabel;
class QWidget;

class TGuiControl {
public:
    // The window whose controls the operations look up by name.
    explicit TGuiControl(QWidget* form = nullptr) : form_(form) {}
    void SetForm(QWidget* form) { form_ = form; }

    // Empties the ten value labels and restores the designed places and
    // widths of the cells; a panel on the screen takes the height of its
    // narrower rows.
    void ClearInfoPanel(QWidget* panel) const;
    // Rows for data received from the printer (no file-path row) or opened;
    // the panel takes their full height (on the screen, with its scroll bar
    // when the rows are wider than its body).
    void SetInfoPanelMode(QWidget* panel, bool received) const;
    // Sizes one value cell to its text; the caller sets the value label.
    void FitInfoValuePanel(QWidget* cell, const QString& text) const;
    // Widens the first two columns to values that need more than their
    // designed width, aligns the right edges of the variable cells, lays the
    // panel out and shows it expanded.
    void ExpandInfoPanel(QWidget* panel) const;
    // The panel's cells placed for their values: the first columns each as
    // wide as their widest value needs, the columns after them moved along,
    // the cells sized to their values kept; the body then holds the rows and
    // a panel that shows open takes their height. The speed-ripple page lays
    // its panel out so (it is not expanded).
    void ArrangeInfoCells(QWidget* panel) const;
    // Sets the expanded height for the shown rows (+18 with a scroll bar).
    void LayoutInfoPanel(QWidget* panel) const;
    void InfoOpenImageClick(QWidget* image) const;
    void InfoCloseImageClick(QWidget* image) const;

    // Builds a page's information panel under its prefix at the top of sheet
    // (inserted first into the sheet's layout). The speed-ripple panel ("SR_")
    // has only the file path, serial number and firmware items. The panel
    // opens and closes from its own pictures and, while open, lays itself out
    // again when its body is resized.
    static QWidget* BuildInfoPanel(QWidget* sheet, const QString& prefix);
    // The invisible label that measures value texts.
    static QLabel* BuildMeasureLabel(QWidget* parent);

private:
    QWidget* Find(const QString& name) const;
    // The width of a value cell that shows the text whole.
    int ValueCellWidth(const QWidget* cell, const QString& text) const;
    // Each column as wide as the widest value of its cells needs, with some
    // air before the next column's titles (at least the designed width); the
    // columns to its right move along. The cells sized to their values (the
    // path, action tag, firmware and operation time) keep their widths.
    void FitInfoColumns(const QString& prefix) const;
    static QString Prefix(const QWidget* w, const QString& marker);
    // Sizes the body's content to the rows it shows; returns their number.
    int FitInfoBody(const QString& prefix) const;
    // Lays out a panel whose body is on the screen (collapsedToo: also one
    // collapsed to its title, which then takes its full height); false when
    // the body is not shown.
    bool FitShownPanel(QWidget* panel, bool collapsedToo) const;

    QWidget* form_ = nullptr;
};
