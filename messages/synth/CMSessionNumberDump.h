#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

// The session number the instrument gives a slot's patch or its performance:
// 0x36, the slot byte (4 for the performance), the session number byte. Only
// received.
class CMSessionNumberDump final
    : public TplFieldMolecule<CMSessionNumberDump, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    // A slot byte above 4 reads as 4, uncounted.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.Byte(self.fSlot);
        fields.Byte(self.fSession);
    }

public:
    static constexpr unsigned char kCommand = 0x36;
    using TSlotOrPerformance = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    // The performance, session 0.
    CMSessionNumberDump() = default;

    // 0..3 a slot, 4 the performance.
    TSlotOrPerformance GetSlot() const { return fSlot; }
    unsigned char GetSessionNumber() const { return fSession; }

    // Hands the dump and its slot to the synth's HandleSessionNumberDump.
    void UseOnSynth(CSynth& synth) const override;

private:
    TSlotOrPerformance fSlot{TSlotOrPerformance::kNone};
    unsigned char fSession = 0;
};

// Builds CMSessionNumberDump; its bubbles go to the synth.
using CMBSessionNumberDump = TplMoleculeBuilder<CMSessionNumberDump, CMSessionNumberDump::kCommand,
                                                CMoleculeBuilder::kSynth>;
