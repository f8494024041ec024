#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the next MIDI controller the instrument receives; the answer is a
// CMMidiLearn. A command byte of 0x80 or above: its message may use the top
// bit.
class CMMidiLearnRequest final
    : public TplCommandMolecule<0x81, CMolecule::kRequest, CMolecule::kMSBUsed>
{
};
