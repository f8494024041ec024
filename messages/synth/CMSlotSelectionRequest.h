#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the performance's slot selection; the answer is a
// CMSlotSelectionDump.
class CMSlotSelectionRequest final
    : public TplCommandMolecule<0x06, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
