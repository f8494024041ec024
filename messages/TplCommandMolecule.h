#pragma once

#include "messages/CMolecule.h"
#include "messages/stream/CMIDIOutStream.h"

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
