#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// A byte stream with a position. Multi-byte values are always big-endian.
// Positions and counts are signed 32-bit byte counts; a negative count is
// refused by the readers and writers. Failures are XRead, XWrite and
// XPosition (or a stream's own file failures).
namespace NSVostrane
{

using TMediaPos = s32;

class CMedia
{
public:
    CMedia() = default;
    CMedia(const CMedia&) = delete;
    CMedia& operator=(const CMedia&) = delete;
    virtual ~CMedia() = default;

    // Reads count bytes at the position into buffer and advances.
    virtual void Read(TMediaPos count, void* buffer) = 0;
    // Read, then back by the same count.
    virtual void Peek(TMediaPos count, void* buffer);
    // Writes count bytes at the position and advances.
    virtual void Write(TMediaPos count, const void* buffer) = 0;
    virtual TMediaPos GetPos() const = 0;
    virtual void SetPos(TMediaPos position) = 0;
    virtual TMediaPos GetSize() const = 0;
    // Nothing for 0; else SetPos(GetPos() + distance).
    virtual void SetRelativePos(TMediaPos distance);
    virtual void WriteByte(u8 value);
    virtual u8 ReadByte();
    virtual u8 PeekByte();
    virtual u16 Read16Bit();
    virtual void Write16Bit(u16 value);
    virtual u32 Read32Bit();
    virtual void Write32Bit(u32 value);
    // SetPos(position), then Read.
    virtual void ReadRange(TMediaPos position, TMediaPos count, void* buffer);
    // SetPos(position) only when the position differs, then Write.
    virtual void WriteRange(TMediaPos position, TMediaPos count, const void* buffer);

    // Writes count copies of the byte, in pieces of at most 100 bytes.
    void Fill(u8 value, TMediaPos count);
    void WriteZeros(TMediaPos count);
    // Copies nothing and touches neither stream: streams of the framework
    // are copied by reading one and writing the other.
    void CopyRange(CMedia* other, TMediaPos, TMediaPos, TMediaPos);
};

} // namespace NSVostrane
