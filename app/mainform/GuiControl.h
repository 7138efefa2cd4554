// The information panels of the list-up pages: one set of operations serves the
// panel of every page, finding its controls by the page's prefix ("BP_", "SU_",
// "AP_", "LA_", "EL_", "PN_", "MN_", "SR_") and the item names.
#pragma once

#include <QSize>
#include <QString>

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
    // Sets the value of an item (the item's name: "FirmVer", "FilePath", ...)
    // and, for a cell sized to its value (path, action tag, firmware,
    // operation time), sizes the cell to it, measured in the font of the
    // cell's value label. Every page sets its values so, and only so.
    void SetInfoValue(QWidget* panel, const QString& item, const QString& text) const;
    // Lays the panel out (its cells placed for their values, the right edges
    // of the cells sized to their values aligned) and shows it expanded.
    void ExpandInfoPanel(QWidget* panel) const;
    // The panel's cells placed for their values as the panel is laid out;
    // the body then holds the rows and a panel that shows open takes their
    // height. The speed-ripple page lays its panel out so (it is not
    // expanded).
    void ArrangeInfoCells(QWidget* panel) const;
    // Places the cells for their values and sets the expanded height for the
    // rows shown (+18 when they are wider than the body, which then shows its
    // scroll bar).
    void LayoutInfoPanel(QWidget* panel) const;
    void InfoOpenImageClick(QWidget* image) const;
    void InfoCloseImageClick(QWidget* image) const;

    // Builds a page's information panel under its prefix at the top of sheet
    // (inserted first into the sheet's layout). The speed-ripple panel ("SR_")
    // has only the file path, serial number and firmware items. The panel
    // opens and closes from its own pictures and, while open, lays itself out
    // again when its body is resized or shown.
    static QWidget* BuildInfoPanel(QWidget* sheet, const QString& prefix);

private:
    QWidget* Find(const QString& name) const;
    // Places the cells below the path for their values. Each column takes its
    // designed place, moved right as far as the widest value of the column
    // before it needs with some air before the next titles. While the body is
    // on the screen, the last column (the cells sized to their values) moves
    // left as far as its values need to end inside the body and its
    // neighbours' widest values allow, the columns before it following; a
    // value still out of view there takes a line of its own under its row,
    // from the left. The cells sized to their values keep the widths they
    // were fitted to and, but on the speed-ripple page, end at one right
    // edge, the path's when it is the widest.
    void PlaceInfoCells(const QString& prefix) const;
    // The titles and their colons as wide as designed, or as the desktop's
    // font needs for the widest of them.
    void FitInfoTitles(const QString& prefix) const;
    static QString Prefix(const QWidget* w, const QString& marker);
    // Shows other (the open or the close picture) in the place of shown.
    static void SwapInfoImage(QWidget* shown, QWidget* other);
    // Sizes the body's content to the cells it shows; returns its size.
    QSize FitInfoBody(const QString& prefix) const;
    // Lays out a panel whose body is on the screen (collapsedToo: also one
    // collapsed to its title, which then takes its full height); false when
    // the body is not shown.
    bool FitShownPanel(QWidget* panel, bool collapsedToo) const;

    QWidget* form_ = nullptr;
};
