// The panel-information page (TabSheet_PNR): a still picture of the linked
// printer's operation panel as its panel data frame ("PnlDt") shows it, on the
// sheet of the frame's panel generation (128 bytes the first, 208 the
// second), with an information panel about the printer.
#pragma once

#include "pages/SheetTabPage.h"
#include "report/TolvLinkage.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class QTabWidget;
class TInfoPageHost;
class TPanel;

class TPanelInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TPanelInfoTabPage(TInfoPageHost& host, QWidget* sheet);

    bool Offers(TPageOperation operation) const override;
    // Empties the page: grey titles, the information panel reset for received
    // (true) or opened data, the pictures reset and hidden.
    void Clear(bool received) override;
    // Reads the panel data and param.prm of the linked printer.
    void Recv() override;
    // Opens a panel-information file (.pnl) or a remote-diagnosis package
    // (.rdi) and shows its frame. A refused file leaves the page empty.
    void Open(const std::string& path) override;

    // Paint a frame onto the sheet of its generation; a frame of any other
    // length paints nothing.
    void DrawGen1Panel(std::vector<uint8_t> frame);
    void DrawGen2Panel(std::vector<uint8_t> frame);
    // Shows the picture area with the sheet of the frame's generation active
    // and the frame painted on it.
    void ShowFrame(const std::vector<uint8_t>& frame);

    // A click on a sheet's scroll box or its picture gives the box the focus;
    // the wheel moves the first sheet up and down, the second left and right,
    // 8 pixels a step.
    void PN_GN1_ScrollBoxClick();
    void PN_GN2_ScrollBoxClick();
    void PN_GN1_ScrollBoxMouseWheel(bool up);
    void PN_GN2_ScrollBoxMouseWheel(bool up);

    // The LCD cells, cursor bars and small LEDs of the two panel kinds, by
    // number from 1 (position n - 1), and the lamps and lights by name.
    std::vector<QLabel*> LcdLabels, G2LcdLabels;
    std::vector<TPanel*> LcdCursors, G2LcdCursors, LedShapes;
    TPanel* LedShapeErr = nullptr;
    TPanel* LedShapePow = nullptr;
    // Key lights in frame order: Power, Right, Up, Left, Down, Stop, Home, Enter.
    std::vector<QWidget*> G2KeyLights;
    // Status light segments: left, centre, right.
    std::vector<TPanel*> G2StatusLeds;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildGen1Sheet();
    QWidget* BuildGen2Sheet();
    void ResetPictures();
    void MarkData(bool hasData);

    TInfoPageHost& info_;
    TTolvLinkage report_;
    QTabWidget* pictures_ = nullptr;
    QScrollArea* gen1Box_ = nullptr;
    QScrollArea* gen2Box_ = nullptr;
};
