/*
 * Checks where the keyboard focus lands when a window's tabs switch. A struct builds the widgets
 * by object name, sets the control on the root window and shows it; the test then switches pages
 * and reads Qt's focus widget. The window has to be active first, as Qt names no focus widget
 * without an active window.
 */
#include "support/GuiTestApp.h"
#include "pages/TabPageControl.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace TabPageControlTest {

template <typename T>
T* Named(const char* name, QWidget* parent)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

struct TTabs {
    QWidget root;
    QTabWidget* pages = Named<QTabWidget>("PageControl1", &root);
    // The sheets start without a parent; addTab() hands them to their tab widget, which then
    // deletes them.
    QWidget* prm = Named<QWidget>("TabSheet_PRM", nullptr);
    QWidget* mbc = Named<QWidget>("TabSheet_MBC", nullptr);
    QWidget* other = Named<QWidget>("TabSheet_ELR", nullptr);
    QTabWidget* params = Named<QTabWidget>("PR_PageControl", prm);
    QWidget* bpe = Named<QWidget>("TabSheet_BPE", nullptr);
    QWidget* bpc = Named<QWidget>("TabSheet_BPC", nullptr);
    QLineEdit* search = Named<QLineEdit>("PrmRecordSearchBox", bpe);
    QLineEdit* serial = Named<QLineEdit>("BC_BdSerialEdit", mbc);
    QWidget* history = Named<QWidget>("BC_HstGroupBox", mbc);
    QWidget* body = Named<QWidget>("BC_OpltBodyPanel", mbc);
    QLineEdit* neutral = Named<QLineEdit>("Neutral", &root);
    TTabPageControl control{&root};

    TTabs()
    {
        // The first tab added becomes the current one, so the test's switch to prm is a real
        // change of page.
        pages->addTab(other, "ELR");
        pages->addTab(prm, "PRM");
        pages->addTab(mbc, "MBC");
        params->addTab(bpe, "BPE");
        params->addTab(bpc, "BPC");
        body->resize(100, 300);
        root.show();
    }
};

TEST(TabPageControl, FocusGoesToTheFirstInputOfTheShownPage)
{
    GuiTestApp();
    TTabs t;
    QApplication::setActiveWindow(&t.root);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.root));
    t.pages->setCurrentWidget(t.prm);
    EXPECT_EQ(QApplication::focusWidget(), t.search);
    // The fixture gives body a height of 300; the expected 290 is 10 less.
    EXPECT_EQ(t.history->height(), 290);

    t.pages->setCurrentWidget(t.mbc);
    EXPECT_EQ(QApplication::focusWidget(), t.serial);

    // With the compare sub-page shown the handler moves no focus.
    t.pages->setCurrentWidget(t.prm);
    t.params->setCurrentWidget(t.bpc);
    // Focus is parked here first, so that a move by the handler would show.
    t.neutral->setFocus();
    t.control.PageControl1Change();
    EXPECT_EQ(QApplication::focusWidget(), t.neutral);
}

}  // namespace TabPageControlTest
