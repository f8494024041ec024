#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the patch's controller map; answered by the controller map dump.
class CMCtrlMapRequest final
    : public TplCommandMolecule<0x61, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
