#include "pages/PanelInfoTabPage.h"

#include "common/Panel.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TPanelInfoTabPage::TPanelInfoTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "PN_", InfoPageToolBar, true)
{
    auto* body = new TPanel("PN_PnigBodyPanel", sheet);
    auto* bv = new QVBoxLayout(body);
    bv->setContentsMargins(0, 0, 0, 0);
    auto* pictures = new QTabWidget(body);
    pictures->setObjectName("PN_PageControl");
    pictures->hide();
    bv->addWidget(pictures, 1);
    layout_->addWidget(body, 1);

    auto fill = [this](std::vector<QLabel*>& out, const char* prefix, int count) {
        out.clear();
        for (int n = 1; n <= count; ++n)
            out.push_back(Find<QLabel>(QString::fromLatin1(prefix) + QString::number(n)));
    };
    fill(LcdLabels, "Lcd_Label", 20);
    fill(LcdCursors, "Lcd_Cursor", 20);
    for (int n = 1; n <= 6; ++n)
        LedShapes.push_back(Find<QWidget>("Led_Shape" + QString::number(n)));
    fill(G2LcdLabels, "G2_Lcd_Label", 40);
    fill(G2LcdCursors, "G2_Lcd_Cursor", 40);
}

void TPanelInfoTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    (void)layout;
    if (QWidget* pictures = Find<QWidget>("PN_PageControl"))
        pictures->hide();
}
