#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/stream/CMIDIInStream.h"

#include <memory>

// The instrument changed the patch's knob map on its own: 0x74, the command byte alone.
// Only received; the editor then asks for the map again.
class CMBarbMapChangeNotify : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x74;

    void ReadStream(CMIDIInStream& stream) override { stream.CheckId(kCommand); }
    using CMolecule::ReadStream;
    // Applied by CPatch::HandleBarbMapChangeNotify.
    void UseOnPatch(CPatch& patch) const override;
};

// Builds CMBarbMapChangeNotify; its bubbles go to the patch.
using CMBBarbMapChangeNotify =
    TplMoleculeBuilder<CMBarbMapChangeNotify, CMBarbMapChangeNotify::kCommand,
                       CMoleculeBuilder::kPatch>;
