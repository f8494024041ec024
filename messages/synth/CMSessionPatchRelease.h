#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"

// The instrument let go of a slot's patch (the user loaded another one on
// it): 0x38, the slot byte, the new session number byte. Only received; the
// synth starts the slot over with an empty upload patch.
class CMSessionPatchRelease final : public CMolecule
{
    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x38;
    static constexpr unsigned char kMaxSlot = 3;

    // Session 0, slot A.
    CMSessionPatchRelease() = default;

    unsigned char GetSessionNumber() const { return fSession; }
    // 0..3.
    unsigned char GetSlot() const { return fSlot; }

    // A slot byte above 3 reads as 3, uncounted.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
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
