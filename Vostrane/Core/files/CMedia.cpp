/*
 * Builds the helper operations of a stream on the few a subclass must supply: Read, Write, GetPos
 * and SetPos. The typed reads and writes each make one call to the virtual Read or Write, so the
 * subclass's checks and exceptions apply to them too. The subclass's position is the only state
 * they share.
 */
#include "Vostrane/Core/files/CMedia.h"

#include <algorithm>
#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr TMediaPos kFillPiece = 100;

} // namespace

void CMedia::Peek(TMediaPos count, void* buffer)
{
    Read(count, buffer);
    // Reached only when Read did not throw; after a failure the position stays where Read left it.
    SetRelativePos(-count);
}

void CMedia::SetRelativePos(TMediaPos distance)
{
    if (distance != 0)
        SetPos(GetPos() + distance);
}

void CMedia::WriteByte(u8 value)
{
    Write(1, &value);
}

u8 CMedia::ReadByte()
{
    u8 value = 0;
    Read(1, &value);
    return value;
}

u8 CMedia::PeekByte()
{
    const u8 value = ReadByte();
    SetRelativePos(-1);
    return value;
}

u16 CMedia::Read16Bit()
{
    u8 bytes[2] = {};
    Read(2, bytes);
    return static_cast<u16>((bytes[0] << 8) | bytes[1]);
}

void CMedia::Write16Bit(u16 value)
{
    const u8 bytes[2] = {static_cast<u8>(value >> 8), static_cast<u8>(value)};
    Write(2, bytes);
}

u32 CMedia::Read32Bit()
{
    u8 bytes[4] = {};
    Read(4, bytes);
    // Each byte is widened to u32 before its shift, since a first byte of 0x80 or more shifted by
    // 24 would overflow a signed int.
    return (static_cast<u32>(bytes[0]) << 24) | (static_cast<u32>(bytes[1]) << 16) |
           (static_cast<u32>(bytes[2]) << 8) | bytes[3];
}

void CMedia::Write32Bit(u32 value)
{
    const u8 bytes[4] = {static_cast<u8>(value >> 24), static_cast<u8>(value >> 16),
                         static_cast<u8>(value >> 8), static_cast<u8>(value)};
    Write(4, bytes);
}

void CMedia::ReadRange(TMediaPos position, TMediaPos count, void* buffer)
{
    SetPos(position);
    Read(count, buffer);
}

void CMedia::WriteRange(TMediaPos position, TMediaPos count, const void* buffer)
{
    if (GetPos() != position)
        SetPos(position);
    Write(count, buffer);
}

void CMedia::Fill(u8 value, TMediaPos count)
{
    u8 piece[kFillPiece];
    std::memset(piece, value, sizeof piece);
    // A count of 250 goes out as 100, 100 and 50. A zero or negative count writes nothing.
    while (count > 0)
    {
        const TMediaPos now = std::min(count, kFillPiece);
        Write(now, piece);
        count -= now;
    }
}

void CMedia::WriteZeros(TMediaPos count)
{
    Fill(0, count);
}

void CMedia::CopyRange(CMedia*, TMediaPos, TMediaPos, TMediaPos) {}

} // namespace NSVostrane
