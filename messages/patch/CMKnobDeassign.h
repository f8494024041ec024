#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplKnobDeassign.h"
#include "messages/TplMoleculeBuilder.h"

// Frees a knob of the patch's knob map: 0x26. Sent and received.
class CMKnobDeassign : public TplKnobDeassign<0x26, CMolecule::kDestinationNone>
{
public:
    using TplKnobDeassign::TplKnobDeassign;

    // Applied by CPatch::HandleKnobDeassign.
    void UseOnPatch(CPatch& patch) const override;
};

// Builds the received form of CMKnobDeassign; its bubbles go to the patch.
using CMBKnobDeassign =
    TplMoleculeBuilder<CMKnobDeassign, CMKnobDeassign::kCommand, CMoleculeBuilder::kPatch>;
