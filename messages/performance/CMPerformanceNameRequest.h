#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the performance name. The editor takes the name from the complete
// performance answers and does not send it.
class CMPerformanceNameRequest final
    : public TplCommandMolecule<0x2C, CMolecule::kOrdinary, CMolecule::kMSBZero>
{
};
