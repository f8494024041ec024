#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the patch's note text; answered by the text pad dump.
class CMTextpadRequest final
    : public TplCommandMolecule<0x6E, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
