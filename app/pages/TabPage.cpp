#include "pages/TabPage.h"

#include "lang/MessageText.h"
#include "pages/PageHost.h"
#include "ui/BusyState.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

namespace TabPage {

enum : int {
    MSGBOX_DISP_DATA_CLR_CONF = 1216,
    TTL_DISP_DATA_CLR_CONF = 1386,
};

}  // namespace TabPage

void TTabPage::Drop(const std::string& path, const QPoint& pos)
{
    (void)pos;
    if (Offers(TPageOperation::Open))
        Open(path);
}

void RunPageReceive(TPageHost& host, TTabPage& page)
{
    if (page.Busy())
        return;
    const TBusyScope busy([&host](bool enabled) { host.SetUiEnabled(enabled); });
    const TWorkScope work;
    host.ClearArpCache();
    const TReceiveHold::TScope hold(page.Hold());
    page.Recv();
}

bool RunPageClear(TTabPage& page)
{
    if (page.Busy())
        return false;
    using TabPage::MSGBOX_DISP_DATA_CLR_CONF, TabPage::TTL_DISP_DATA_CLR_CONF;
    if (ShowMessageBox(GetMessageText(MSGBOX_DISP_DATA_CLR_CONF), GetMessageText(TTL_DISP_DATA_CLR_CONF),
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    page.Clear(true);
    return true;
}
