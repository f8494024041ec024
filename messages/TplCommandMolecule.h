#pragma once

#include "messages/CMIDIOutStream.h"
#include "messages/CMolecule.h"

// A message that is its command byte alone: a command or a request without
// fields. Only sent; what the instrument answers arrives as other messages.
template <unsigned char kId, CMolecule::EMessageType kType, CMolecule::EMSBUsage kUsage>
class TplCommandMolecule : public CMolecule
{
public:
    static constexpr unsigned char kCommand = kId;

    void WriteStream(CMIDIOutStream& stream) const override
    {
        stream.Initialize(kId, kType, kUsage);
    }
    using CMolecule::WriteStream;
};
