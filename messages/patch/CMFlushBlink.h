#pragma once

#include "messages/TplCommandMolecule.h"

// Sent once the rest of the patch is clean; what the instrument does with it
// lies in the instrument.
class CMFlushBlink final
    : public TplCommandMolecule<0x70, CMolecule::kOrdinary, CMolecule::kMSBZero>
{
};
