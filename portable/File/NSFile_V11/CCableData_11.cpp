/*
 * Keeps one area's cable list in step when a connector disappears, and carries the list to and
 * from the bit stream. Writer and reader must agree on field order and widths, since nothing in
 * the body names a field. The helpers for an end move only module and connector; the direction
 * travels apart from them, as a single bit for the first end.
 */
#include "portable/File/NSFile_V11/CCableData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V11
{
namespace
{
// 3 colour bits, 8 + 6 bits for each of two ends and 1 link bit: 3 + 14 + 14 + 1 = 32.
constexpr std::uint64_t kCableBits = 32;

void PutEnd(CBitStream& stream, const NSFile_V7::CConnector& end)
{
    stream.PutUBits(8, end.fModuleId);
    stream.PutUBits(6, end.fConnector);
}

NSFile_V7::CConnector GetEnd(CBitStream& stream)
{
    NSFile_V7::CConnector end;
    end.fModuleId = stream.GetUBits(8);
    end.fConnector = stream.GetUBits(6);
    return end;
}

// For an end at the removed connector's module and direction: a connector
// number equal to the removed one asks for erasing, a greater one is lowered.
void Renumber(NSFile_V7::CConnector& end, const NSFile_V7::CConnector& removed, bool& erase)
{
    // Inputs and outputs are numbered separately: removing output 2 of a module turns its output 3
    // into output 2 but leaves its input 3 alone.
    if (end.fModuleId != removed.fModuleId || end.fIsOutput != removed.fIsOutput)
    {
        return;
    }
    if (end.fConnector == removed.fConnector)
    {
        erase = true;
    }
    else if (end.fConnector > removed.fConnector)
    {
        --end.fConnector;
    }
}
} // namespace

void CCableData_11::Erase(CIterator& it)
{
    it.fIt = fCables.erase(it.fIt);
}

void CCableData_11::RemoveConnector(const NSFile_V7::CConnector& connector)
{
    for (auto it = fCables.begin(); it != fCables.end();)
    {
        bool erase = false;
        Renumber(it->fEndA, connector, erase);
        if (!erase)
        {
            Renumber(it->fEndB, connector, erase);
        }
        // erase returns the following cable, so stepping again after it would skip one.
        it = erase ? fCables.erase(it) : std::next(it);
    }
}

void CCableData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    // Keeps the count within its 16-bit word; cables past the cap, at the end of the list, are not
    // written.
    const std::size_t count = std::min(fCables.size(), kMaxCables);
    stream.PutUWord(static_cast<unsigned short>(count));
    auto it = fCables.begin();
    for (std::size_t i = 0; i < count; ++i, ++it)
    {
        const CCableSegmentSpec& cable = *it;
        stream.PutUBits(3, static_cast<unsigned char>(cable.fColor));
        // Only a cable from an input to an output is turned round. With end A at input 2 of module
        // 4 and end B at output 0 of module 7, the wire carries 7, 0, link bit 1, then 4, 2.
        const bool bFirst = !cable.fEndA.fIsOutput && cable.fEndB.fIsOutput;
        const NSFile_V7::CConnector& first = bFirst ? cable.fEndB : cable.fEndA;
        const NSFile_V7::CConnector& second = bFirst ? cable.fEndA : cable.fEndB;
        PutEnd(stream, first);
        stream.PutBit(first.fIsOutput);
        PutEnd(stream, second);
    }
    sizer.WriteSizeAtTag();
}

void CCableData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
    const unsigned count = stream.GetUWord();
    // Tested before the loop, so that a wrong count is met before it can fill the list.
    sizer.CheckFits(count, kCableBits);
    for (unsigned i = 0; i < count; ++i)
    {
        CCableSegmentSpec cable;
        cable.fColor = static_cast<ECableColor>(CLimit::Clamp(stream.GetUBits(3), kCableColor6));
        cable.fEndA = GetEnd(stream);
        cable.fEndA.fIsOutput = stream.GetBit();
        cable.fEndB = GetEnd(stream);
        cable.fEndB.fIsOutput = false;
        fCables.push_back(cable);
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11
