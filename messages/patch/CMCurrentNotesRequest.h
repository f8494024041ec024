#pragma once

#include "messages/TplCommandMolecule.h"

// Asks for the notes the patch holds; the current notes dump that answers it
// is not waited for.
class CMCurrentNotesRequest final
    : public TplCommandMolecule<0x68, CMolecule::kOrdinary, CMolecule::kMSBZero>
{
};
