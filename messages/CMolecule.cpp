#include "messages/CMolecule.h"

// The base is a message without fields and without an effect: a class that is
// only sent, only received or only applied overrides just what it has.

void CMolecule::WriteStream(CMIDIOutStream&) const {}

void CMolecule::ReadStream(CMIDIInStream&) {}

void CMolecule::WriteStream(CBitStream&) const {}

void CMolecule::ReadStream(CBitStream&) {}

void CMolecule::UseOnPatch(CPatch&) const {}

void CMolecule::UseOnSynth(CSynth&) const {}

void CMolecule::UseOnPerformance(CPerformance&) const {}

bool CMolecule::IsTerminatingMolecule() const
{
    return false;
}

bool CMolecule::EditorOnly() const
{
    return false;
}
