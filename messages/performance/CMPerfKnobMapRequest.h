#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the performance's global knob map; answered by the performance
// knob map dump.
class CMPerfKnobMapRequest final
    : public TplCommandMolecule<0x5E, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
