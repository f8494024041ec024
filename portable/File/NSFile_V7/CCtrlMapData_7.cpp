/*
 * Packs the controller assignments into 23 bits each, and reads them back through AddCtrl so that
 * the map's uniqueness rules also apply to file contents.
 */
#include "portable/File/NSFile_V7/CCtrlMapData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <algorithm>

namespace NSFile_V7
{
void CCtrlMapData_7::WriteStream(CBitStream& stream) const
{
    // 127 is the most a 7-bit count can express; beyond that, the entries with the highest
    // parameters are left out.
    const std::size_t count = std::min(size(), kMaxAssignments);
    stream.PutUByte(kTag);
    stream.PutUBits(7, static_cast<unsigned char>(count));
    auto it = begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        stream.PutUBits(7, it->second);
        stream.PutUBits(2, static_cast<unsigned char>(it->first.fContext));
        stream.PutUBits(7, it->first.fModuleId);
        stream.PutUBits(7, it->first.fParamNumber);
    }
    EndChunk(stream);
}

void CCtrlMapData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    const unsigned count = stream.GetUBits(7);
    for (unsigned i = 0; i < count; ++i)
    {
        const unsigned char controller = stream.GetUBits(7);
        const EContext context = GetContext2(stream);
        const unsigned char module = stream.GetUBits(7);
        const unsigned char param = stream.GetUBits(7);
        // The result is ignored: a repeated controller or parameter is dropped, and the earlier
        // assignment stays, including one held before the read.
        AddCtrl(CParamSpec(context, module, param), controller);
    }
}
} // namespace NSFile_V7
