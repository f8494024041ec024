#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the focused parameter page of the patch.
class CMParameterPageFocusRequest final
    : public TplCommandMolecule<0x58, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
