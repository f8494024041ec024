#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the whole patch of the bubble's slot; the instrument answers
// with the patch's dump messages.
class CMCompletePatchRequest final
    : public TplCommandMolecule<0x3C, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
