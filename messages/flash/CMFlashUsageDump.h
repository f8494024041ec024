#pragma once

#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <cstdint>

// The instrument's flash usage in per mille: 0x13 and two bytes. Only
// received.
class CMFlashUsageDump final
    : public TplFieldMolecule<CMFlashUsageDump, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    // The first byte OR the second shifted left by 7, neither masked; above
    // 1000 reads as 1000.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.LowSevenFirst(self.fUsage, UsageOf);
    }
    static std::uint16_t UsageOf(unsigned number);

public:
    static constexpr unsigned char kCommand = 0x13;
    static constexpr std::uint16_t kMaxUsage = 1000;

    // Usage 0.
    CMFlashUsageDump() = default;

    // 0..1000.
    std::uint16_t GetUsage() const { return fUsage; }

    // To the synth's HandleFlashUsageDump (the patch directory keeps it).
    void UseOnSynth(CSynth& synth) const override;

private:
    std::uint16_t fUsage = 0;
};

// Builds CMFlashUsageDump; its bubbles go to the synth.
using CMBFlashUsageDump =
    TplMoleculeBuilder<CMFlashUsageDump, CMFlashUsageDump::kCommand, CMoleculeBuilder::kSynth>;
