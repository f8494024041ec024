#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Port/CSynthMap.h"

// The instrument's settings: 0x03, the settings record, whose first byte is
// the command byte. Sent and received. The record writes that byte itself, so
// the output stream keeps its first settings: an ordinary message whose bytes
// need no 8-to-7 conversion, not initialised.
class CMSynthDataDump final : public CMolecule
{
public:
    static constexpr unsigned char kCommand = CSynthMap::kCommand;

    // Default settings.
    CMSynthDataDump() = default;
    explicit CMSynthDataDump(const CSynthMap& settings) : fSettings(settings) {}

    const CSynthMap& GetSynthMap() const { return fSettings; }

    void WriteStream(CMIDIOutStream& stream) const override;
    // The record reads and checks the command byte: another first byte is
    // refused with XDrovakBase, a cut record with XMStreamOverflow.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
    // To the synth's HandleSynthDataDump.
    void UseOnSynth(CSynth& synth) const override;

private:
    CSynthMap fSettings;
};

// Builds CMSynthDataDump; its bubbles go to the synth.
using CMBSynthDataDump =
    TplMoleculeBuilder<CMSynthDataDump, CMSynthDataDump::kCommand, CMoleculeBuilder::kSynth>;
