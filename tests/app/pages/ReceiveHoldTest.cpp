#include "app/pages/FakeParamHost.h"
#include "support/GuiTestApp.h"
#include "pages/ReceiveHold.h"
#include "pages/TabPage.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace ReceiveHoldTest {

// A page whose receive notes what it saw of its hold and of its button.
class TNotingPage : public TTabPage {
public:
    explicit TNotingPage(QWidget* button) : button_(button) { hold_.SetButton(button); }
    void Recv() override
    {
        seenBusy = Busy();
        seenButtonEnabled = button_->isEnabled();
        ++runs;
    }
    QWidget* button_;
    bool seenBusy = false;
    bool seenButtonEnabled = true;
    int runs = 0;
};

// The hold disables the receive button for its whole span and gives back the
// state the button had, enabled or not.
TEST(ReceiveHold, DisablesTheReceiveButtonForItsSpanAndRestoresIt)
{
    GuiTestApp();
    for (bool enabledBefore : {true, false}) {
        QPushButton button;
        button.setEnabled(enabledBefore);
        TReceiveHold hold;
        hold.SetButton(&button);
        {
            const TReceiveHold::TScope scope(hold);
            EXPECT_TRUE(hold.Active());
            EXPECT_FALSE(button.isEnabled());
        }
        EXPECT_FALSE(hold.Active());
        EXPECT_EQ(button.isEnabled(), enabledBefore);
    }
    // A window made busy around the hold leaves the button enabled afterwards.
    QWidget window;
    auto* inner = new QPushButton(&window);
    TReceiveHold hold;
    hold.SetButton(inner);
    window.setEnabled(false);
    { const TReceiveHold::TScope scope(hold); }
    window.setEnabled(true);
    EXPECT_TRUE(inner->isEnabled());
}

// Every page's receive runs the same way: the window busy, the address cache
// cleared, the page held; a page already busy is not entered again.
TEST(ReceiveHold, PageReceiveRunsHeldWithTheWindowBusy)
{
    GuiTestApp();
    TFakeParamHost host;
    QPushButton button;
    TNotingPage page(&button);
    RunPageReceive(host, page);
    EXPECT_EQ(page.runs, 1);
    EXPECT_TRUE(page.seenBusy);
    EXPECT_FALSE(page.seenButtonEnabled);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(page.Busy());
    EXPECT_EQ(host.Log, (std::vector<std::string>{"ui off", "ui on"}));

    const TReceiveHold::TScope busy(page.Hold());
    RunPageReceive(host, page);  // a receive while the page is held does nothing
    EXPECT_EQ(page.runs, 1);
    EXPECT_EQ(host.Log.size(), 2u);
}

}  // namespace ReceiveHoldTest
