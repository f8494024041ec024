#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/stream/CMIDIInStream.h"

#include <memory>

// The instrument changed the global knob map of the performance on its own: 0x75, the command byte
// alone. Only received; the editor then asks for the map again.
class CMPerfBarbMapChangeNotify : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x75;

    void ReadStream(CMIDIInStream& stream) override { stream.CheckId(kCommand); }
    using CMolecule::ReadStream;
    void UseOnPerformance(CPerformance& performance) const override;
};

// Builds CMPerfBarbMapChangeNotify; its bubbles go to the performance.
using CMBPerfBarbMapChangeNotify =
    TplMoleculeBuilder<CMPerfBarbMapChangeNotify, CMPerfBarbMapChangeNotify::kCommand,
                       CMoleculeBuilder::kPerformance>;
