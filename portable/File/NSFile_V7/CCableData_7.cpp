/*
 * Converts between the cable list and its bit-packed chunk. Direction is stored only for the first
 * end, so the writer puts an output there, and the reader appends to the cables already held.
 */
#include "portable/File/NSFile_V7/CCableData_7.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <algorithm>

namespace NSFile_V7
{
namespace
{
void PutEnd(CBitStream& stream, const CConnector& end)
{
    stream.PutUBits(7, end.fModuleId);
    stream.PutUBits(6, end.fConnector);
}
} // namespace

void CCableData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    fContext = GetAreaBit(stream);
    const unsigned count = stream.GetUByte();
    for (unsigned i = 0; i < count; ++i)
    {
        // Three bits can hold 7, one above the highest colour accepted here, so 7 becomes 6.
        const auto color = static_cast<ECableColor>(CLimit::Clamp(stream.GetUBits(3), 6));
        CConnector first;
        first.fModuleId = stream.GetUBits(7);
        first.fConnector = stream.GetUBits(6);
        first.fIsOutput = stream.GetBit();
        CConnector second;
        second.fModuleId = stream.GetUBits(7);
        second.fConnector = stream.GetUBits(6);
        fCables.emplace_back(first, second, color);
    }
}

void CCableData_7::WriteStream(CBitStream& stream) const
{
    // The count has one byte: without the cap, 300 cables would announce 44.
    const std::size_t count = std::min(fCables.size(), kMaxCables);
    stream.PutUByte(kTag);
    PutAreaBit(stream, fContext);
    stream.PutUByte(static_cast<unsigned char>(count));
    auto it = fCables.begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        stream.PutUBits(3, static_cast<unsigned char>(it->fColor));
        // Swaps only when end A is an input and end B an output. If both ends are outputs, A stays
        // first and B's output flag is not stored.
        const bool secondFirst = !it->fEndA.fIsOutput && it->fEndB.fIsOutput;
        const CConnector& first = secondFirst ? it->fEndB : it->fEndA;
        const CConnector& second = secondFirst ? it->fEndA : it->fEndB;
        PutEnd(stream, first);
        stream.PutBit(first.fIsOutput);
        PutEnd(stream, second);
    }
    EndChunk(stream);
}
} // namespace NSFile_V7
