#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <bitset>
#include <memory>

class CPatchHeader;

namespace NSFile_V11
{
class CPatchHeaderData_11;
}

// What keeps one patch in step with its synth slot: which of the patch's own
// records the synth has still to tell (the areas and maps keep theirs), the
// header change the editor holds back from the synth, and the two requests
// that go once per content (the LED flush and the parameter focus). It only
// records; the patch decides what to send and when.
//
// Times are milliseconds of the framework's clock (CTimer::GetSystemMS) taken
// as unsigned, so that the clock's wrap is no overflow.
//
// Main thread only.
class CPatchSyncState
{
public:
    // The patch's own records that the synth tells in dumps of their own.
    enum class ERecord
    {
        kHeader,
        kPageFocus,
        kFlashName,
        kCurrentNotes,
        kTextpad,
    };
    static constexpr std::size_t kRecordCount = 5;

    // Every record still to be told, no change held back, both requests still
    // to go, the requested header a default one.
    CPatchSyncState();
    ~CPatchSyncState();
    CPatchSyncState(CPatchSyncState const&) = delete;
    CPatchSyncState& operator=(CPatchSyncState const&) = delete;

    // ---- Records the synth has still to tell (dirty)
    bool IsDirty(ERecord record) const { return fDirty.test(Index(record)); }
    bool IsAnyRecordDirty() const { return fDirty.any(); }
    void MarkDirty(ERecord record) { fDirty.set(Index(record)); }
    void MarkClean(ERecord record) { fDirty.reset(Index(record)); }
    // The patch's content is complete: for content the editor made itself.
    void MarkAllClean() { fDirty.reset(); }

    // ---- The header the editor wants the synth to have
    CPatchHeader& GetRequestedHeader() { return *fRequestedHeader; }
    CPatchHeader const& GetRequestedHeader() const { return *fRequestedHeader; }
    // The requested header is held back until notBefore; a later hold moves
    // the time.
    void HoldHeaderChange(NSVostrane::u32 notBefore);
    bool IsHeaderChangePending() const { return fHeaderChangePending; }
    // Held back and now is at or after its time (within half the clock's
    // range).
    bool IsHeaderChangeDue(NSVostrane::u32 now) const;
    // The synth's header arrived. A held-back change ends once the synth
    // reports the requested header; without one held back, the requested
    // header follows the synth's.
    void TakeReceivedHeader(NSFile_V11::CPatchHeaderData_11 const& received);

    // ---- Requests sent once per content
    // True once, when the request is due; it then counts as sent.
    bool TakeLedFlush();
    bool TakeFocusRequest();
    // The LEDs follow a new load: they are flushed again.
    void RequireLedFlush() { fLedFlushDone = false; }
    // Both requests count as sent: for content the editor made itself.
    void MarkRequestsSent();

private:
    static constexpr std::size_t Index(ERecord record) { return static_cast<std::size_t>(record); }

    std::bitset<kRecordCount> fDirty = std::bitset<kRecordCount>().set();
    std::unique_ptr<CPatchHeader> fRequestedHeader;
    bool fHeaderChangePending = false;
    NSVostrane::u32 fSendNotBefore = 0;
    bool fLedFlushDone = false;
    bool fFocusRequested = false;
};
