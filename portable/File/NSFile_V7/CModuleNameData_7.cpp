/*
 * Packs the module names of one area into a chunk and unpacks them again, in ascending id when
 * writing.
 */
#include "portable/File/NSFile_V7/CModuleNameData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <algorithm>

namespace NSFile_V7
{
void CModuleNameData_7::WriteStream(CBitStream& stream) const
{
    const std::size_t count = std::min(fNames.size(), kMaxNames);
    stream.PutUByte(kTag);
    PutAreaBit(stream, fContext);
    stream.PutUBits(7, static_cast<unsigned char>(count));
    auto it = fNames.begin();
    for (std::size_t n = 0; n < count; ++n, ++it)
    {
        stream.PutUByte(it->first);
        stream.PutString(it->second, kMaxNameLength);
    }
    EndChunk(stream);
}

void CModuleNameData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    fContext = GetAreaBit(stream);
    const unsigned count = stream.GetUBits(7);
    for (unsigned n = 0; n < count; ++n)
    {
        // The id needs its own statement: C++ leaves the evaluation order of arguments open, and
        // the id precedes the string in the chunk.
        const unsigned char id = stream.GetUByte();
        // For an id already present the string is still consumed, which keeps the stream in step.
        AddName(id, stream.GetString(kMaxNameLength));
    }
}
} // namespace NSFile_V7
