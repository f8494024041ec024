/*
 * Checks reading and writing of 24-bit BMP data through CBMPUtils, and of the header alone through
 * CBMPHeader. The reading tests build a file in memory with BMP, in some cases damage or shorten
 * it, and pass it to Unpack, which wraps it in a CMemoryMedia and returns a 32-bit bitmap. Pixel
 * then reads the result back, so colour order, row order and row padding are checked together. The
 * writing tests look at the packed bytes themselves, or rewind the media and unpack it again.
 */
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPHeader.h"
#include "Vostrane/Core/images/CBitmap16.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmap8.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/draw/CColorTable.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace NSVostrane;
using namespace NSImageFixtures;

namespace
{

// Spare, red, green, blue of a 32-bit pixel.
std::array<u8, 4> Pixel(const CABCBitmap& bitmap, int x, int y)
{
    // Steps by GetRowBytes and not by 4 x width, so the address holds even where a row is longer
    // than its pixels.
    const u8* p = bitmap.GetPixelPtr() + std::size_t(y) * bitmap.GetRowBytes() + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// Takes the bytes by value: the media gets a writable buffer that outlives it, and a test can go
// on using its own const copy. Reading starts at the given offset, not necessarily at the first
// byte.
std::unique_ptr<CBitmap32> Unpack(Bytes bytes, s32 at = 0)
{
    CMemoryMedia media(static_cast<TMediaPos>(bytes.size()), bytes.data());
    media.SetPos(at);
    return CBMPUtils::UnpackBMPTo32Bit(&media);
}

} // namespace

TEST(CBMPUtils, TwoByTwoWithPaddedRowsBottomRowFirst)
{
    // Top row: (0x10 0x20 0x30) (1 2 3); bottom row: (4 5 6) (7 8 9).
    const Bytes bmp = BMP(2, 2, {0x10, 0x20, 0x30, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(bmp.size(), 54u + 2 * 8); // rows of 6 bytes padded to 8
    const auto bitmap = Unpack(bmp);
    ASSERT_EQ(bitmap->GetWidth(), 2);
    ASSERT_EQ(bitmap->GetHeight(), 2);
    EXPECT_EQ(Pixel(*bitmap, 0, 0), (std::array<u8, 4>{0, 0x30, 0x20, 0x10}));
    EXPECT_EQ(Pixel(*bitmap, 1, 0), (std::array<u8, 4>{0, 3, 2, 1}));
    // The first stored row is the bitmap's bottom row.
    EXPECT_EQ(Pixel(*bitmap, 0, 1), (std::array<u8, 4>{0, 6, 5, 4}));
    EXPECT_EQ(Pixel(*bitmap, 1, 1), (std::array<u8, 4>{0, 9, 8, 7}));
    EXPECT_EQ(bitmap->GetOpenEditCount(), 0);
}

TEST(CBMPUtils, ReadsFromTheMediasPosition)
{
    // Five bytes that are no BMP signature stand in front, so a reader that went back to position
    // 0 would fail.
    Bytes bytes(5, 0xEE);
    const Bytes bmp = BMP(1, 1, {0x10, 0x20, 0x30});
    bytes.insert(bytes.end(), bmp.begin(), bmp.end());
    const auto bitmap = Unpack(bytes, 5);
    EXPECT_EQ(Pixel(*bitmap, 0, 0), (std::array<u8, 4>{0, 0x30, 0x20, 0x10}));
}

TEST(CBMPUtils, RefusesHeadersItCannotRead)
{
    // One field of an otherwise good 70-byte file is overwritten: the low count bytes of value go
    // in at offset at, lowest byte first.
    struct SCase
    {
        const char* name;
        std::size_t at;
        u32 value;
        int count;
    };
    // 0x10002 is 65538, whose low 16 bits are 2, so a height check made after narrowing would let
    // it through. Offset 55 leaves 15 bytes where two padded rows need 16, and a height of 3 needs
    // 24 where 16 are stored.
    const SCase cases[] = {
        {"signature", 0, 'X', 1},
        {"16 bits per pixel", 28, 16, 2},
        {"compressed", 30, 1, 4},
        {"width 0", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFF, 4},
        {"width 4097", 18, 4097, 4},
        {"height 0", 22, 0, 4},
        {"top-down rows", 22, 0xFFFFFFFE, 4},
        {"height 32768", 22, 32768, 4},
        {"height wraps to 2 when narrowed", 22, 0x10002, 4},
        {"data offset past the end", 10, 55, 4},
        {"huge data offset", 10, 0xFFFFFFF0, 4},
        {"more rows than stored", 22, 3, 4},
    };
    for (const SCase& c : cases)
    {
        Bytes bmp = BMP(2, 2, Bytes(12, 0x55));
        PutLittle(bmp, c.at, c.value, c.count);
        EXPECT_THROW(Unpack(bmp), XBadFormat) << c.name;
    }
}

TEST(CBMPUtils, TruncatedDataThrows)
{
    // Rows of 9 bytes are padded to 12, so the whole file has 54 + 3 x 12 = 90 bytes. The lengths
    // tried end before the header, inside it, one byte short of it, right after it with no rows,
    // and one byte short of the last row's end.
    const Bytes bmp = BMP(3, 3, Bytes(27, 0x55));
    for (std::size_t size :
         {std::size_t(0), std::size_t(10), std::size_t(53), std::size_t(54), bmp.size() - 1})
        EXPECT_THROW(Unpack(Bytes(bmp.begin(), bmp.begin() + long(size))), XBadFormat) << size;
    EXPECT_NO_THROW(Unpack(bmp));
}

TEST(CBMPUtils, WidestAndTallestAccepted)
{
    // The largest sizes that pass; 4097 and 32768 are refused above, so both sides of each limit
    // are pinned.
    EXPECT_EQ(Unpack(BMP(4096, 1, Bytes(4096 * 3, 1)))->GetWidth(), 4096);
    EXPECT_EQ(Unpack(BMP(1, 32767, Bytes(32767 * 3, 1)))->GetHeight(), 32767);
}

TEST(CBMPUtils, PackThenUnpackKeepsDirectPixels)
{
    CBitmap32 source(3, 2);
    u8* p = source.OpenEdit();
    for (int i = 0; i < 2 * source.GetRowBytes(); ++i)
        p[i] = static_cast<u8>(i * 7 + 1);
    // A 24-bit file has no room for the spare byte and unpacking sets it to 0, so it must be 0
    // here too or the comparison of whole pixels below would fail.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            p[y * source.GetRowBytes() + 4 * x] = 0; // spare
    source.CloseEdit(&p);

    CMemoryMedia media(200);
    CBMPUtils::PackTo24BitBMP(&media, &source);
    // Three pixels take 9 bytes, padded to 12, for each of two rows; the position is left just
    // behind the last one.
    ASSERT_EQ(media.GetPos(), 54 + 2 * 12);
    const u8* written = media.GetBufferPtr();
    EXPECT_EQ(written[0], 'B');
    EXPECT_EQ(written[1], 'M');
    EXPECT_EQ(written[2], 54 + 24); // file size
    EXPECT_EQ(written[10], 54);
    EXPECT_EQ(written[14], 40);
    EXPECT_EQ(written[28], 24);
    EXPECT_EQ(written[38] | written[39] << 8, 1000);
    // Bytes 54 to 62 hold the first stored row's three pixels, so byte 63 is the first of its
    // three filler bytes.
    EXPECT_EQ(written[54 + 9], 0); // filler

    media.SetPos(0);
    const auto back = CBMPUtils::UnpackBMPTo32Bit(&media);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Pixel(*back, x, y), Pixel(source, x, y)) << x << "," << y;
}

TEST(CBMPUtils, PacksSixteenAndEightBitPixels)
{
    CBitmap16 sixteen(1, 1);
    u8* p = sixteen.OpenEdit();
    // The word is put together as a number and copied in the machine's own byte order. Five-bit
    // values are widened by a plain shift, so full red comes out as 31 x 8 = 248, not 255.
    const u16 word = (31 << 10) | (1 << 5) | 16; // red 31, green 1, blue 16
    std::memcpy(p, &word, 2);
    sixteen.CloseEdit(&p);
    CMemoryMedia media(100);
    CBMPUtils::PackTo24BitBMP(&media, &sixteen);
    EXPECT_EQ(media.GetBufferPtr()[54], 16 << 3); // blue
    EXPECT_EQ(media.GetBufferPtr()[55], 1 << 3);  // green
    EXPECT_EQ(media.GetBufferPtr()[56], 31 << 3); // red

    // Pixel value 1 selects the second entry, and the high byte of each 16-bit component is what
    // reaches the file: 0x5600 gives 0x56.
    NSPlatform::CColorTable table(
        {NSPlatform::SColor{0xFFFF, 0xFFFF, 0xFFFF}, NSPlatform::SColor{0x1200, 0x3400, 0x5600}});
    CBitmap8 eight(1, 1, table);
    p = eight.OpenEdit();
    p[0] = 1;
    eight.CloseEdit(&p);
    // The media is used again, so it has to be rewound for the new file to land on offsets 54 to
    // 56.
    media.SetPos(0);
    CBMPUtils::PackTo24BitBMP(&media, &eight);
    EXPECT_EQ(media.GetBufferPtr()[54], 0x56);
    EXPECT_EQ(media.GetBufferPtr()[55], 0x34);
    EXPECT_EQ(media.GetBufferPtr()[56], 0x12);
}

TEST(CBMPHeader, PackWritesTheSignatureAndUnpackKeepsTheFields)
{
    CBMPHeader header;
    // Pack writes its own signature whatever the field holds, so this X must not reach the raw
    // bytes.
    header.fSignature[0] = 'X';
    header.fWidth = 300;
    header.fHeight = -2;
    header.fDataOffset = 0x01020304;
    u8 raw[CBMPHeader::kSize] = {};
    header.Pack(raw);
    EXPECT_EQ(raw[0], 'B');
    // The data offset lies in bytes 10 to 13, lowest first, which puts its top byte 0x01 last.
    EXPECT_EQ(raw[13], 0x01);
    CBMPHeader back;
    back.Unpack(raw);
    EXPECT_EQ(back.fWidth, 300);
    // The header carries a negative height through unchanged, although UnpackBMPTo32Bit refuses a
    // file that has one.
    EXPECT_EQ(back.fHeight, -2);
    EXPECT_EQ(back.fStoredHeight, -2);
    EXPECT_EQ(back.fDataOffset, 0x01020304u);
}
