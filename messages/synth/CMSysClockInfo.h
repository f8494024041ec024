#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CSysClockInfo.h"

// The instrument's master clock: 0x5D, an internal-clock byte, the rate as a
// 16-bit big-endian word. Only received.
class CMSysClockInfo final
    : public TplFieldMolecule<CMSysClockInfo, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    // Any non-zero clock byte means the internal clock (stored as 1).
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.Byte(self.fClock.fInternalClock, InternalClockOf);
        fields.Word(self.fClock.fRate);
    }
    // Any non-zero byte is the internal clock, held as 1.
    static std::uint32_t InternalClockOf(unsigned char byte);

public:
    static constexpr unsigned char kCommand = 0x5D;

    // Internal clock, rate 120.
    CMSysClockInfo() = default;

    const CSysClockInfo& GetClockInfo() const { return fClock; }

    // To the synth's HandleSysClockInfoDump.
    void UseOnSynth(CSynth& synth) const override;

private:
    CSysClockInfo fClock;
};

// Builds CMSysClockInfo; its bubbles go to the synth.
using CMBSysClockInfo =
    TplMoleculeBuilder<CMSysClockInfo, CMSysClockInfo::kCommand, CMoleculeBuilder::kSynth>;
