#pragma once

#include "messages/TplCommandMolecule.h"

// Asks the instrument to send the patch's controller snapshot; what it sends
// lies in the instrument.
class CMSendCtrlSnap final
    : public TplCommandMolecule<0x55, CMolecule::kOrdinary, CMolecule::kMSBZero>
{
};
