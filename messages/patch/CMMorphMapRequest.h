#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the patch's morph map; answered by the morph map dump.
class CMMorphMapRequest final
    : public TplCommandMolecule<0x66, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
