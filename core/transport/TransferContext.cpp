/*
 * Picks the vector behind a buffer kind, a bound one before the context's own, and lends a
 * do-nothing view when none is set.
 */
#include "transport/TransferContext.h"

TTransferContext::TTransferContext() = default;

std::vector<uint8_t>& TTransferContext::Buffer(TJobBuffer kind)
{
    const size_t i = static_cast<size_t>(kind);
    return bound_[i] ? *bound_[i] : own_[i];
}

void TTransferContext::BindBuffer(TJobBuffer kind, std::vector<uint8_t>* buffer)
{
    bound_[static_cast<size_t>(kind)] = buffer;
}

TTransferView& TTransferContext::ViewOrNone()
{
    static TTransferView none;
    return View ? *View : none;
}
