/*
 * Records what has still to pass between patch and synth: the timing of a held-back header change
 * and the once-only requests, each taken by the call that asks for it.
 */
#include "portable/Patch/document/CPatchSyncState.h"

#include "Vostrane/Core/app/CTimer.h"
#include "portable/Patch/content/CPatchHeader.h"

CPatchSyncState::CPatchSyncState() : fRequestedHeader(std::make_unique<CPatchHeader>()) {}

CPatchSyncState::~CPatchSyncState() = default;

void CPatchSyncState::HoldHeaderChange(NSVostrane::u32 notBefore)
{
    fSendNotBefore = notBefore;
    fHeaderChangePending = true;
}

bool CPatchSyncState::IsHeaderChangeDue(NSVostrane::u32 now) const
{
    // The signed difference keeps working across the clock's wrap: due at 1600, it is -100 at 1500
    // and 0 at 1600.
    return fHeaderChangePending &&
           NSVostrane::CTimer::MSBetween(static_cast<NSVostrane::TMilliSecond>(fSendNotBefore),
                                         static_cast<NSVostrane::TMilliSecond>(now)) >= 0;
}

void CPatchSyncState::TakeReceivedHeader(NSFile_V11::CPatchHeaderData_11 const& received)
{
    // While a change is held back, a different header from the synth must not overwrite it.
    if (!fHeaderChangePending)
        *fRequestedHeader = received;
    else if (*fRequestedHeader == received)
        fHeaderChangePending = false;
}

bool CPatchSyncState::TakeLedFlush()
{
    if (fLedFlushDone)
        return false;
    fLedFlushDone = true;
    return true;
}

bool CPatchSyncState::TakeFocusRequest()
{
    if (fFocusRequested)
        return false;
    fFocusRequested = true;
    return true;
}

void CPatchSyncState::MarkRequestsSent()
{
    fLedFlushDone = true;
    fFocusRequested = true;
}
