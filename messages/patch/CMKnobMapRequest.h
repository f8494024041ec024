#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the patch's knob map; answered by the knob map dump.
class CMKnobMapRequest final
    : public TplCommandMolecule<0x63, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
