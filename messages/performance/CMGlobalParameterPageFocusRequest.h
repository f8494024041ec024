#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the focused global parameter page; answered by
// CMGlobalParameterPageFocus.
class CMGlobalParameterPageFocusRequest final
    : public TplCommandMolecule<0x59, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
