#pragma once

#include "portable/Utility/XDrovakBase.h"

#include <string>

// The instrument reported an error (the exception byte of a received
// message); fErrorCode is the byte that followed it.
class XMHostMidi : public XDrovakBase
{
public:
    unsigned char fErrorCode = 0;

    explicit XMHostMidi(unsigned char code) : XDrovakBase("Synth MIDI in error"), fErrorCode(code)
    {
    }

    // The text shown to the user for the code; empty for codes without one.
    std::string GetErrorDescription() const;
};
