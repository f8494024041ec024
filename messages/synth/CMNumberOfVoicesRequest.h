#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the number of voices of each slot; the answer is a
// CMNumberOfVoicesDump.
class CMNumberOfVoicesRequest final
    : public TplCommandMolecule<0x04, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
