#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

// The MIDI controller the instrument received while learning: 0x80, the slot
// byte (4 for none), the controller byte. Only received.
class CMMidiLearn final : public TplFieldMolecule<CMMidiLearn, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    // A slot byte above 4 reads as 4, uncounted; the controller is read as
    // it stands (the synth judges it).
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.Byte(self.fSlot);
        fields.Byte(self.fController);
    }

public:
    static constexpr unsigned char kCommand = 0x80;
    using TSlotOrNone = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    // Controller 0, no slot.
    CMMidiLearn() = default;

    unsigned char GetController() const { return fController; }
    // 0..3, or 4 for none.
    TSlotOrNone GetSlot() const { return fSlot; }

    // To the synth's HandleMidiLearn, which judges the slot and the controller.
    void UseOnSynth(CSynth& synth) const override;

private:
    unsigned char fController = 0;
    TSlotOrNone fSlot{TSlotOrNone::kNone};
};

// Builds CMMidiLearn; its bubbles go to the synth.
using CMBMidiLearn =
    TplMoleculeBuilder<CMMidiLearn, CMMidiLearn::kCommand, CMoleculeBuilder::kSynth>;
