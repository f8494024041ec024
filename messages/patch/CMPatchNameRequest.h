#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the patch name; the name dump that answers it is not waited for.
class CMPatchNameRequest final
    : public TplCommandMolecule<0x28, CMolecule::kOrdinary, CMolecule::kMSBZero>
{
};
