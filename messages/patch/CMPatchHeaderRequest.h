#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the patch header; answered by the patch header dump.
class CMPatchHeaderRequest final
    : public TplCommandMolecule<0x20, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
