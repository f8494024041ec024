#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CCurrentVoiceInfo.h"

// How many voices each slot plays: 0x05, one byte per slot A, B, C, D. Only
// received.
class CMNumberOfVoicesDump final : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x05;

    // Four slots, no voices.
    CMNumberOfVoicesDump();

    const CCurrentVoiceInfo& GetVoiceInfo() const { return fVoices; }

    // A count above 32 reads as 32 (the record's own limit).
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    // To the synth's HandleNumberOfVoicesDump.
    void UseOnSynth(CSynth& synth) const override;

private:
    CCurrentVoiceInfo fVoices;
};

// Builds CMNumberOfVoicesDump; its bubbles go to the synth.
using CMBNumberOfVoicesDump =
    TplMoleculeBuilder<CMNumberOfVoicesDump, CMNumberOfVoicesDump::kCommand,
                       CMoleculeBuilder::kSynth>;
