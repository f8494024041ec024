/*
 * Checks byte streams at three levels: the shared helpers for multi-byte values, peeking and
 * filling, the memory stream with its bounds, and a window that shifts positions onto a parent
 * stream. Reads and writes advance one common position, so tests rewind with SetPos before reading
 * back what they wrote. A recording subclass overrides the virtual calls to show how the helpers
 * use them.
 */
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/files/CPartialMedia.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NSVostrane;

namespace
{

// Records the size of every Write, over a memory stream.
class CRecordingMedia : public CMemoryMedia
{
public:
    explicit CRecordingMedia(TMediaPos size) : CMemoryMedia(size) {}
    // The size is noted before forwarding, so a write that throws is recorded too.
    void Write(TMediaPos count, const void* buffer) override
    {
        fWrites.push_back(count);
        CMemoryMedia::Write(count, buffer);
    }
    void SetPos(TMediaPos position) override
    {
        ++fSetPosCalls;
        CMemoryMedia::SetPos(position);
    }
    std::vector<TMediaPos> fWrites;
    int fSetPosCalls = 0;
};

} // namespace

TEST(CMedia, MultiByteValuesAreBigEndian)
{
    CMemoryMedia media(6);
    media.Write16Bit(0x1234);
    media.Write32Bit(0x01020304);
    const u8* bytes = media.GetBufferPtr();
    EXPECT_EQ(std::vector<u8>(bytes, bytes + 6), (std::vector<u8>{0x12, 0x34, 1, 2, 3, 4}));
    media.SetPos(0);
    EXPECT_EQ(media.Read16Bit(), 0x1234);
    EXPECT_EQ(media.Read32Bit(), 0x01020304u);
}

TEST(CMedia, PeekLeavesThePositionAndZeroDistanceDoesNotSeek)
{
    CRecordingMedia media(4);
    media.Write32Bit(0xA1B2C3D4);
    media.SetPos(1);
    // The SetPos just above was counted as well, so the counter starts afresh.
    media.fSetPosCalls = 0;
    // The bytes are A1 B2 C3 D4, so position 1 holds B2.
    EXPECT_EQ(media.PeekByte(), 0xB2);
    EXPECT_EQ(media.GetPos(), 1);
    media.fSetPosCalls = 0;
    media.SetRelativePos(0);
    EXPECT_EQ(media.fSetPosCalls, 0);
    u8 two[2] = {};
    media.Peek(2, two);
    EXPECT_EQ(two[1], 0xC3);
    EXPECT_EQ(media.GetPos(), 1);
}

TEST(CMedia, FillWritesPiecesOfAtMostAHundred)
{
    CRecordingMedia media(260);
    media.Fill(0xEE, 250);
    EXPECT_EQ(media.fWrites, (std::vector<TMediaPos>{100, 100, 50}));
    EXPECT_EQ(media.GetBufferPtr()[249], 0xEE);
    media.fWrites.clear();
    // A zero count must cause no Write call at all, not a Write of size 0.
    media.WriteZeros(0);
    EXPECT_TRUE(media.fWrites.empty());
}

TEST(CMedia, CopyRangeLeavesBothStreamsAlone)
{
    CRecordingMedia source(8);
    CRecordingMedia target(8);
    // Different fill bytes make a single copied byte visible in the final comparison.
    source.Fill(0x5A, 8);
    target.Fill(0x11, 8);
    source.SetPos(3);
    target.SetPos(5);
    // The preparation itself went through the recorded calls, so the records are emptied before
    // the calls under test.
    source.fWrites.clear();
    target.fWrites.clear();
    source.fSetPosCalls = 0;
    target.fSetPosCalls = 0;
    const TMediaPos ranges[][3] = {{0, 0, 8}, {2, 4, 3}, {-1, 9, -5}};
    for (const auto& range : ranges)
        target.CopyRange(&source, range[0], range[1], range[2]);
    EXPECT_TRUE(source.fWrites.empty());
    EXPECT_TRUE(target.fWrites.empty());
    EXPECT_EQ(source.fSetPosCalls + target.fSetPosCalls, 0);
    EXPECT_EQ(source.GetPos(), 3);
    EXPECT_EQ(target.GetPos(), 5);
    EXPECT_EQ(std::vector<u8>(target.GetBufferPtr(), target.GetBufferPtr() + 8),
              std::vector<u8>(8, 0x11));
}

TEST(CMemoryMedia, RefusesTransfersPastEitherEnd)
{
    CMemoryMedia media(4);
    u8 buffer[8] = {};
    media.SetPos(2);
    // Two bytes remain at position 2. A refused transfer moves nothing, so the position is still 2
    // afterwards.
    EXPECT_THROW(media.Read(3, buffer), XRead);
    EXPECT_THROW(media.Write(3, buffer), XWrite);
    EXPECT_EQ(media.GetPos(), 2);
    // SetPos accepts positions outside the stream; the error comes only with the next transfer.
    media.SetPos(-1);
    EXPECT_THROW(media.ReadByte(), XRead);
    media.SetPos(9);
    EXPECT_THROW(media.WriteByte(1), XWrite);
    media.SetPos(0);
    EXPECT_THROW(media.Read(-1, buffer), XRead);
    // A transfer that ends exactly at the end is allowed.
    media.Read(4, buffer);
    EXPECT_EQ(media.GetPos(), 4);
}

TEST(CMemoryMedia, BorrowsOrCopiesItsBytes)
{
    u8 outside[3] = {7, 8, 9};
    CMemoryMedia borrowed(3, outside);
    // Copying starts at the source's current position. From 1 only two of the three bytes are
    // left, so the source has to be rewound first.
    borrowed.SetPos(1);
    EXPECT_THROW(CMemoryMedia copy(&borrowed), XRead); // one Read of the whole size
    borrowed.SetPos(0);
    CMemoryMedia whole(&borrowed);
    EXPECT_EQ(whole.GetBufferPtr()[2], 9);
    EXPECT_NE(whole.GetBufferPtr(), outside);
}

TEST(CPartialMedia, MapsItsWindowOntoTheParent)
{
    CMemoryMedia parent(20);
    // Each byte equals its own position, so a value read through a window tells the parent
    // position it came from.
    for (u8 i = 0; i < 20; ++i)
        parent.WriteByte(i);

    // The window covers parent positions 5 to 14; window position 8 is parent position 13.
    CPartialMedia window(&parent, 5, 10);
    EXPECT_EQ(window.GetSize(), 10);
    window.SetPos(8);
    EXPECT_EQ(window.GetPos(), 8);
    u8 buffer[4] = {};
    // The parent still has bytes 13 to 16, so it is the window's own end at 10 that refuses this.
    EXPECT_THROW(window.Read(4, buffer), XRead);
    EXPECT_THROW(window.Peek(4, buffer), XRead);
    EXPECT_THROW(window.Write(4, buffer), XWrite);
    window.Read(2, buffer);
    EXPECT_EQ(buffer[0], 13);
    EXPECT_THROW(window.ReadByte(), XRead); // byte reads stay inside too
    EXPECT_THROW(window.SetPos(11), XPosition);
    EXPECT_THROW(window.SetRelativePos(-11), XBase);
    EXPECT_THROW(window.ReadRange(9, 2, buffer), XRead);

    // A length of 0 means everything up to the parent's end: 20 - 5 = 15.
    CPartialMedia rest(&parent, 5, 0);
    EXPECT_EQ(rest.GetSize(), 15);
    rest.SetPos(13);
    rest.Read(2, buffer);
    EXPECT_EQ(buffer[1], 19);
    // Position -6 would be parent position -1.
    EXPECT_THROW(rest.SetPos(-6), XPosition);
}
