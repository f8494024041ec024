#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the performance header; answered by the performance header dump.
class CMPerformanceHeaderRequest final
    : public TplCommandMolecule<0x10, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
