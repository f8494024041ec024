#pragma once

#include "messages/CMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <cstdint>

// The instrument's flash usage in per mille: 0x13 and two bytes. Only
// received.
class CMFlashUsageDump final : public CMolecule
{
    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x13;
    static constexpr std::uint16_t kMaxUsage = 1000;

    // Usage 0.
    CMFlashUsageDump() = default;

    // 0..1000.
    std::uint16_t GetUsage() const { return fUsage; }

    // The first byte OR the second shifted left by 7, neither masked; above
    // 1000 reads as 1000.
    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    // To the synth's HandleFlashUsageDump (the patch directory keeps it).
    void UseOnSynth(CSynth& synth) const override;

private:
    std::uint16_t fUsage = 0;
};

// Builds CMFlashUsageDump; its bubbles go to the synth.
using CMBFlashUsageDump =
    TplMoleculeBuilder<CMFlashUsageDump, CMFlashUsageDump::kCommand, CMoleculeBuilder::kSynth>;
