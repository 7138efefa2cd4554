#include "wizard/BoardRepWizardState.h"

#include "wizard/BoardRepWizardMessages.h"

void TBoardRepWizardState::Reset(uint8_t mbrlSaveKind)
{
    *this = TBoardRepWizardState{};
    CurBdDependent.module_id.assign(4, 0);
    CurBdDependent.board_id.assign(6, 0);
    CurBdDependent.byte_10.assign(1, 0);
    CurBdDependent.bytes_11_15.assign(5, 0);
    MbrlSaveKind = mbrlSaveKind;
    MainFwMemoId = BDREPWZ_MEMO_MFI_TXT;
}
