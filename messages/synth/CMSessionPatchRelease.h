#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

// The instrument let go of a slot's patch (the user loaded another one on
// it): 0x38, the slot byte, the new session number byte. Only received; the
// synth starts the slot over with an empty upload patch.
class CMSessionPatchRelease final
    : public TplFieldMolecule<CMSessionPatchRelease, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    // A slot byte above 3 reads as 3, uncounted.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.Byte(self.fSlot, SlotOf);
        fields.Byte(self.fSession);
    }
    static unsigned char SlotOf(unsigned char byte);

public:
    static constexpr unsigned char kCommand = 0x38;
    static constexpr unsigned char kMaxSlot = 3;

    // Session 0, slot A.
    CMSessionPatchRelease() = default;

    unsigned char GetSessionNumber() const { return fSession; }
    // 0..3.
    unsigned char GetSlot() const { return fSlot; }

    // To the synth's HandleSessionPatchRelease.
    void UseOnSynth(CSynth& synth) const override;

private:
    unsigned char fSession = 0;
    unsigned char fSlot = 0;
};

// Builds CMSessionPatchRelease; its bubbles go to the synth.
using CMBSessionPatchRelease =
    TplMoleculeBuilder<CMSessionPatchRelease, CMSessionPatchRelease::kCommand,
                       CMoleculeBuilder::kSynth>;
