#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the instrument's focused slot; the answer is a CMSlotFocusDump.
class CMSlotFocusRequest final
    : public TplCommandMolecule<0x08, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
