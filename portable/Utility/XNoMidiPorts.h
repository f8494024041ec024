#pragma once

#include "portable/Utility/XDrovakBase.h"

// A MIDI synth port was asked for while no MIDI input or output is
// registered (or none at the index asked for).
class XNoMidiPorts : public XDrovakBase
{
public:
    XNoMidiPorts() : XDrovakBase("No MIDI ports installed") {}
};
