/*
 * Packs the module list of one area into a chunk and unpacks it again. Both directions take the
 * fields in the same order and widths, so a change to one needs its match in the other.
 */
#include "portable/File/NSFile_V7/CModuleData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <algorithm>

namespace NSFile_V7
{
void CModuleData_7::WriteStream(CBitStream& stream) const
{
    // 127 is the largest count 7 bits hold; of 130 modules the last three in list order are left
    // out.
    const std::size_t count = std::min(fModules.size(), kMaxModules);
    stream.PutUByte(kTag);
    PutAreaBit(stream, fContext);
    stream.PutUBits(7, static_cast<unsigned char>(count));
    auto it = fModules.begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        stream.PutUBits(7, it->fType);
        stream.PutUBits(7, it->fModuleId);
        stream.PutUBits(7, it->fColumn);
        stream.PutUBits(7, it->fRow);
    }
    EndChunk(stream);
}

void CModuleData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    fContext = GetAreaBit(stream);
    const unsigned count = stream.GetUBits(7);
    for (unsigned i = 0; i < count; ++i)
    {
        CModuleDataItem item;
        item.fType = stream.GetUBits(7);
        item.fModuleId = stream.GetUBits(7);
        item.fColumn = stream.GetUBits(7);
        item.fRow = stream.GetUBits(7);
        // A repeated module id stays a separate entry, since nothing is looked up here.
        fModules.push_back(item);
    }
}
} // namespace NSFile_V7
