#include "firmware/SubContFwChoice.h"

#include "firmware/FwCtrlInstallKind.h"

#include <iterator>

TSubContFwChoice ChooseSubContFw(bool unknownModel, bool dialogOk, int itemIndex, uint32_t modelBoardId)
{
    uint32_t board = modelBoardId;
    if (unknownModel) {
        if (!dialogOk || itemIndex < 0 || itemIndex >= int(std::size(kSubContFwSelItems)))
            return {};
        board = kSubContFwSelItems[itemIndex].boardId;
    }
    switch (board) {
    case kBoardBlowerHeater: return {board, 520, true};
    case kBoardMotorLedCtrl: return {board, 521, false};
    case kBoardLedCtrl: return {board, 522, false};
    default: return {};
    }
}
