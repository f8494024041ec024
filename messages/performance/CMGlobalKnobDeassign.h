#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplKnobDeassign.h"
#include "messages/TplMoleculeBuilder.h"

// Frees a global knob of the performance: 0x1D. Sent and received. Its
// destination is the performance, so that it may stand in a patch's undo/redo
// pairs.
class CMGlobalKnobDeassign : public TplKnobDeassign<0x1D, CMolecule::kDestinationPerformance>
{
public:
    using TplKnobDeassign::TplKnobDeassign;

    void UseOnPerformance(CPerformance& performance) const override;
};

// Builds the received form of CMGlobalKnobDeassign; its bubbles go to the
// performance.
using CMBGlobalKnobDeassign =
    TplMoleculeBuilder<CMGlobalKnobDeassign, CMGlobalKnobDeassign::kCommand,
                       CMoleculeBuilder::kPerformance>;
