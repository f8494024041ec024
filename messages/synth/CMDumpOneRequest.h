#pragma once

#include "messages/TplCommandMolecule.h"

// A menu command of the editor, sent to the focused instrument. A request:
// the port waits for the reply, which is parsed like any other message from
// the instrument.
class CMDumpOneRequest final
    : public TplCommandMolecule<0x3D, CMolecule::kRequest, CMolecule::kMSBZero>
{
};
