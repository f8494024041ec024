#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CSysClockInfo.h"

// The instrument's master clock: 0x5D, an internal-clock byte, the rate as a
// 16-bit big-endian word. Only received.
class CMSysClockInfo final : public CMolecule
{
    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x5D;

    // Internal clock, rate 120.
    CMSysClockInfo() = default;

    const CSysClockInfo& GetClockInfo() const { return fClock; }

    // Any non-zero clock byte means the internal clock (stored as 1).
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    // To the synth's HandleSysClockInfoDump.
    void UseOnSynth(CSynth& synth) const override;

private:
    CSysClockInfo fClock;
};

// Builds CMSysClockInfo; its bubbles go to the synth.
using CMBSysClockInfo =
    TplMoleculeBuilder<CMSysClockInfo, CMSysClockInfo::kCommand, CMoleculeBuilder::kSynth>;
