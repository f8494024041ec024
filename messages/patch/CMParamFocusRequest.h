#pragma once

#include "messages/TplCommandMolecule.h"

// Asks which parameter has the focus; answered by the parameter focus dump.
class CMParamFocusRequest final
    : public TplCommandMolecule<0x2E, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
