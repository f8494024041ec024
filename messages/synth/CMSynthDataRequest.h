#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the instrument's settings; the answer is a CMSynthDataDump.
class CMSynthDataRequest final
    : public TplCommandMolecule<0x02, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
