#pragma once

#include "messages/CMolecule.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CMIDIOutStream.h"

// A request for the data of one whole patch area: the command byte and the
// context byte. Only sent; the instrument answers with the area's dump.
template <unsigned char kId> class TplAreaRequest : public CMolecule
{
public:
    static constexpr unsigned char kCommand = kId;

    explicit TplAreaRequest(NSFile_V7::EContext context) : fContext(context) {}

    NSFile_V7::EContext GetContext() const { return fContext; }

    void WriteStream(CMIDIOutStream& stream) const override
    {
        stream.Initialize(kId, kRequest, kMSBZero);
        stream.PutUByte(static_cast<unsigned char>(fContext));
    }
    using CMolecule::WriteStream;

private:
    NSFile_V7::EContext fContext;
};
