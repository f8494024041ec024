/*
 * Checks that JPEG data is decoded into bitmaps of 32, 16 and 8 bits, the depth being chosen by a
 * CBitmapDest. Decode wraps the bytes in a media and calls UnpackJPEG; Row finds a line of the
 * result. The 32-bit pixels are compared with the fixtures' Reference decoding, and the 16-bit
 * ones with Dithered, a second implementation of the dither rule fed from that same reference. The
 * last tests feed damaged or oversized images and expect XBadFormat.
 */
#include "Vostrane/Core/draw/CPalette.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmapDest.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/images/CJPEGDecoder.h"
#include "Vostrane/Core/support/Exceptions.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace NSVostrane;
using namespace NSImageFixtures;

namespace
{

std::unique_ptr<CABCBitmap> Decode(Bytes jpeg, const CBitmapDest& dest)
{
    CMemoryMedia media(static_cast<TMediaPos>(jpeg.size()), jpeg.data());
    return CBitmapUtils::UnpackJPEG(&dest, &media);
}

const u8* Row(const CABCBitmap& bitmap, int y)
{
    return bitmap.GetPixelPtr() + std::size_t(y) * bitmap.GetRowBytes();
}

// The 16-bit rule computed independently from the decoded RGB.
std::vector<u16> Dithered(const SRGBImage& image)
{
    // Each component keeps two errors: carried comes from the pixel before, below from the pixel
    // above in the same column. Carried is set to 0 once, not at each row, so a row's last pixel
    // still affects the next row's first. The order of the loops is therefore part of the result.
    std::vector<u16> words;
    std::vector<int> below(std::size_t(image.width) * 3, 0);
    int carried[3] = {0, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            int five[3];
            for (int c = 0; c < 3; ++c)
            {
                const int v = image.rgb[(std::size_t(y) * image.width + x) * 3 + c] + carried[c] +
                              below[std::size_t(x) * 3 + c];
                // Half the remainder goes to the right and half down: a sum of 207 gives 25,
                // remainder 7 and error 3. A sum over 255, at most 255 + 3 + 3 = 261, is held at
                // 31 with a fixed error of 3, as 261 / 8 would need a sixth bit.
                five[c] = v > 255 ? 31 : v / 8;
                carried[c] = below[std::size_t(x) * 3 + c] = v > 255 ? 3 : (v % 8) / 2;
            }
            words.push_back(static_cast<u16>(five[0] * 1024 + five[1] * 32 + five[2]));
        }
    return words;
}

} // namespace

TEST(CJPEGDecoding, ThirtyTwoBitsMatchTheLibrarysDecoding)
{
    // Neither side is a multiple of JPEG's 8-pixel block, so the right and bottom edges come from
    // partly used blocks.
    const Bytes jpeg = CompressPattern(37, 21);
    const SRGBImage reference = Reference(jpeg);
    const CBitmapDest dest(32, nullptr);
    const auto bitmap = Decode(jpeg, dest);
    ASSERT_EQ(bitmap->GetBitDepth(), 32);
    ASSERT_EQ(bitmap->GetWidth(), 37);
    ASSERT_EQ(bitmap->GetHeight(), 21);
    EXPECT_EQ(bitmap->GetOpenEditCount(), 0);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
        {
            const u8* p = Row(*bitmap, y) + 4 * x;
            const u8* r = &reference.rgb[(std::size_t(y) * 37 + x) * 3];
            ASSERT_EQ(p[0], 0);
            ASSERT_EQ(p[1], r[0]) << x << "," << y;
            ASSERT_EQ(p[2], r[1]);
            ASSERT_EQ(p[3], r[2]);
        }
}

TEST(CJPEGDecoding, SixteenBitsDitherWithCarriedAndRowErrors)
{
    const Bytes jpeg = CompressPattern(29, 13);
    // The expected words start from the reference pixels, so a mismatch here points to the
    // dithering if the 32-bit test passes.
    const std::vector<u16> expected = Dithered(Reference(jpeg));
    const CBitmapDest dest(16, nullptr);
    const auto bitmap = Decode(jpeg, dest);
    ASSERT_EQ(bitmap->GetBitDepth(), 16);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 29; ++x)
        {
            u16 word;
            // Copied out as bytes because a pixel's address need not be treated as an aligned u16.
            std::memcpy(&word, Row(*bitmap, y) + 2 * x, 2);
            ASSERT_EQ(word, expected[std::size_t(y) * 29 + x]) << x << "," << y;
        }
}

TEST(CJPEGDecoding, DitherComponentEdges)
{
    struct SCase
    {
        u8 value, carried, term, result, error;
    };
    // Value, incoming carried error, incoming row error, five-bit result, outgoing error. In the
    // fourth case only both errors together pass the limit: 250 + 3 + 3 = 256, so the result is
    // held at 31.
    const SCase cases[] = {
        {200, 0, 0, 25, 0}, // 200 mod 8 = 0
        {255, 3, 0, 31, 3}, // over 255
        {7, 0, 0, 0, 3},    {250, 3, 3, 31, 3},
        {252, 3, 0, 31, 3}, // exactly 255: 31, error (255 mod 8) / 2 = 3
    };
    for (const SCase& c : cases)
    {
        // Both errors are read and then overwritten through the pointers, so each case works on
        // its own copies.
        u8 carried = c.carried;
        u8 term = c.term;
        EXPECT_EQ(CJPEGDecoder::DitherComponent(c.value, &carried, &term), c.result)
            << int(c.value);
        EXPECT_EQ(carried, c.error);
        EXPECT_EQ(term, c.error);
    }
}

TEST(CJPEGDecoding, EightBitsQuantiseToTheTargetsColours)
{
    // A palette whose given colours are pure red, green, blue and greys.
    std::vector<CRGBColor> colours(CPalette::kGivenColors);
    // The given colours start at entry 5 of the target's table, so these three are expected back
    // as 5, 6 and 7.
    colours[0] = CRGBColor(0xFF00, 0, 0);
    colours[1] = CRGBColor(0, 0xFF00, 0);
    colours[2] = CRGBColor(0, 0, 0xFF00);
    const CPalette palette(colours.data());
    const CBitmapDest dest(8, &palette);

    // Three flat bands: red, green, blue.
    const int width = 24, height = 8;
    // The band number x / 8 doubles as the component to set: columns 0 to 7 get red, 8 to 15
    // green, 16 to 23 blue.
    Bytes rgb(std::size_t(width) * height * 3, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgb[(std::size_t(y) * width + x) * 3 + std::size_t(x / 8)] = 255;
    const auto bitmap = Decode(Compress(width, height, rgb, 3, 100), dest);
    ASSERT_EQ(bitmap->GetBitDepth(), 8);
    ASSERT_EQ(bitmap->GetWidth(), width);
    // Equal seeds show that the bitmap's indexes refer to the colour table of the target.
    EXPECT_EQ(bitmap->MacGetPaletteSeed(), dest.GetColorTable()->Seed());
    // Only inner rows and a column inside each band are looked at, since lossy coding may shift
    // colours near an edge.
    for (int y = 2; y < height - 2; ++y)
    {
        EXPECT_EQ(Row(*bitmap, y)[3], 5) << y;  // red
        EXPECT_EQ(Row(*bitmap, y)[11], 6) << y; // green
        EXPECT_EQ(Row(*bitmap, y)[20], 7) << y; // blue
    }
}

TEST(CJPEGDecoding, GreyImagesComeOutAsColour)
{
    // One byte a pixel here, against three in the colour images.
    Bytes grey(16 * 4, 0x80);
    const Bytes jpeg = Compress(16, 4, grey, 1, 100);
    const CBitmapDest dest(32, nullptr);
    const auto bitmap = Decode(jpeg, dest);
    const u8* p = Row(*bitmap, 1) + 4 * 5;
    // Compression may move the level by one, but the three components must still be exactly equal.
    EXPECT_NEAR(p[1], 0x80, 1);
    EXPECT_EQ(p[1], p[2]);
    EXPECT_EQ(p[2], p[3]);
}

TEST(CJPEGDecoding, CorruptAndTruncatedDataThrowOnEveryPath)
{
    const Bytes good = CompressPattern(32, 32);
    std::vector<std::pair<const char*, Bytes>> bad;
    bad.push_back({"empty", Bytes()});
    bad.push_back({"not a JPEG", Bytes(100, 0x42)});
    bad.push_back({"header only", Bytes(good.begin(), good.begin() + 20)});
    bad.push_back(
        {"cut in the scan", Bytes(good.begin(), good.begin() + long(good.size() * 2 / 3))});
    // Drops just the closing marker, two bytes long; the picture data is complete, yet this must
    // throw too.
    bad.push_back({"end marker missing", Bytes(good.begin(), good.end() - 2)});
    Bytes scrambled = good;
    // Changes every third byte from the middle on and stops before the closing marker, so the
    // damage lies in the data and not in a missing end.
    for (std::size_t i = good.size() / 2; i < good.size() - 2; i += 3)
        scrambled[i] = static_cast<u8>(scrambled[i] ^ 0xA5);
    bad.push_back({"scrambled scan", scrambled});
    // The segment claims 0x7FFF = 32767 bytes, but only three follow its length.
    Bytes marker = {0xFF, 0xD8, 0xFF, 0xE1, 0x7F, 0xFF, 1, 2, 3}; // segment runs past the end
    bad.push_back({"segment past the end", marker});
    Bytes noSOF = good;
    noSOF[3] = 0; // first segment's marker damaged
    bad.push_back({"damaged marker", noSOF});

    const CPalette palette(std::vector<CRGBColor>(CPalette::kGivenColors).data());
    // Each depth is tried with each broken input, because an error must come out as XBadFormat
    // whichever kind of pixel is being made.
    const CBitmapDest d32(32, nullptr), d16(16, nullptr), d8(8, &palette);
    for (const auto& [name, bytes] : bad)
        for (const CBitmapDest* dest : {&d32, &d16, &d8})
            EXPECT_THROW(Decode(bytes, *dest), XBadFormat)
                << name << " depth " << int(dest->GetBitDepth());
    EXPECT_NO_THROW(Decode(good, d32));
}

TEST(CJPEGDecoding, ImagesTooLargeForTheRowBufferThrow)
{
    // The width limit depends on the depth: 16 bits accept 2048 and refuse 2049, while 32 bits
    // still take 2049 and refuse 4097.
    const CBitmapDest d32(32, nullptr), d16(16, nullptr);
    const Bytes wide2049 = Compress(2049, 1, Bytes(2049 * 3, 9));
    EXPECT_THROW(Decode(wide2049, d16), XBadFormat);
    EXPECT_EQ(Decode(wide2049, d32)->GetWidth(), 2049);
    const Bytes wide2048 = Compress(2048, 1, Bytes(2048 * 3, 9));
    EXPECT_EQ(Decode(wide2048, d16)->GetWidth(), 2048);
    const Bytes wide4097 = Compress(4097, 1, Bytes(4097 * 3, 9));
    EXPECT_THROW(Decode(wide4097, d32), XBadFormat);
}

TEST(CJPEGDecoding, TooTallThrows)
{
    // One row more than 32767, the largest value a signed 16-bit height can hold.
    const Bytes tall = Compress(1, 32768, Bytes(32768 * 3, 9));
    const CBitmapDest d32(32, nullptr);
    EXPECT_THROW(Decode(tall, d32), XBadFormat);
}
