#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the instrument's master clock; the answer is a CMSysClockInfo.
class CMClockInfoRequest final
    : public TplCommandMolecule<0x3B, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
