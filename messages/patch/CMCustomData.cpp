#include "messages/patch/CMCustomData.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIOutStream.h"

#include "portable/Patch/document/CPatch.h"
#include <algorithm>

void CMCustomData::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    const std::vector<unsigned char>& bytes = fData.GetData();
    const std::size_t count = std::min(bytes.size(), kMaxLength);
    stream.PutUByte(static_cast<unsigned char>(count));
    for (std::size_t i = 0; i < count; ++i)
    {
        stream.PutUByte(bytes[i]);
    }
}

void CMCustomData::UseOnPatch(CPatch& patch) const
{
    patch.HandleCustomData(*this);
}
