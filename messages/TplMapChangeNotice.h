#pragma once

#include "messages/CMolecule.h"
#include "messages/stream/CMIDIInStream.h"

// The instrument changed a knob map on its own: the command byte alone. The
// patch's map and the performance's global one have their own command
// bytes. Only received; the editor then asks for the map again.
template <unsigned char kId> class TplMapChangeNotice : public CMolecule
{
public:
    static constexpr unsigned char kCommand = kId;

    void ReadStream(CMIDIInStream& stream) override { stream.CheckId(kId); }
    using CMolecule::ReadStream;
};
