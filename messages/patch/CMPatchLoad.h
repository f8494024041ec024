#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplMoleculeBuilder.h"
#include "portable/Modules/SModuleResourceSpec.h"

#include <memory>

// How much of the DSP resources one area of the patch uses, as the instrument
// computed it: 0x72, only received. The 28 bytes after the command byte:
//   context byte (non-zero: the voice area, zero: the FX area);
//   A cycles and B cycles (the quarters), 14-bit words;
//   zero-page memory, one byte;
//   the further figure, a 14-bit word of which the low 8 bits are kept;
//   A X, Y, P and B X, Y, P memory, six 14-bit words;
//   RAM, a 14-bit word;
//   Q memory, two 16-bit words, the high half first;
//   R memory, a 14-bit word.
// A 14-bit word is two bytes, the high 7 bits first; a 16-bit word is two
// bytes, the high byte first. The custom-data size of the figures is not on
// the wire and stays 0.
class CMPatchLoad : public CMolecule
{
    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields);

public:
    static constexpr unsigned char kCommand = 0x72;
    static constexpr unsigned kBodySize = 28;

    // The voice area, every figure 0.
    CMPatchLoad() = default;

    NSFile_V7::EContext GetContext() const { return fContext; }
    const SModuleResourceSpec& GetResources() const { return fResources; }

    void ReadStream(CMIDIInStream& stream) override;
    using CMolecule::ReadStream;
    // Applied by CPatch::HandlePatchLoad.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    SModuleResourceSpec fResources{};
};

// Builds the received form of CMPatchLoad; its bubbles go to the patch.
using CMBPatchLoad =
    TplMoleculeBuilder<CMPatchLoad, CMPatchLoad::kCommand, CMoleculeBuilder::kPatch>;
