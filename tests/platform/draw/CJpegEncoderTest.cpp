/*
 * Encodes flat RGB images in memory and checks them by decoding them again with CJpegDecoder. One
 * test compares the size and, within a small tolerance, the colours; the other passes sizes,
 * sample counts and qualities that must be refused with XDrawError.
 */
#include "platform/draw/CJpegEncoder.h"
#include "platform/draw/CJpegDecoder.h"
#include "platform/draw/XDrawError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

using NSPlatform::CJpegDecoder;
using NSPlatform::CJpegEncoder;
using Bytes = std::vector<std::uint8_t>;

// Three bytes a pixel in the order r, g, b, rows without padding.
Bytes Flat(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    Bytes rgb;
    for (int i = 0; i < width * height; ++i)
        rgb.insert(rgb.end(), {r, g, b});
    return rgb;
}

TEST(CJpegEncoderTest, AnImageComesBackFromTheDecoderAtItsSizeAndNearItsColours)
{
    // 37 x 23: sizes that are no multiple of the library's blocks.
    const Bytes jpeg = CJpegEncoder::EncodeRgb(37, 23, Flat(37, 23, 96, 100, 108), 95);
    CJpegDecoder decoder(jpeg.data(), jpeg.size());
    decoder.ReadHeader();
    ASSERT_EQ(decoder.ImageWidth(), 37u);
    ASSERT_EQ(decoder.ImageHeight(), 23u);
    decoder.StartRgb();
    Bytes row(37 * 3);
    for (std::uint32_t y = 0; y < 23; ++y)
    {
        decoder.ReadRow(row);
        for (std::size_t x = 0; x < 37; ++x)
        {
            // The encoding is lossy even at quality 95, so each channel may be off by up to 2.
            EXPECT_LE(std::abs(int(row[x * 3]) - 96), 2) << x << "," << y;
            EXPECT_LE(std::abs(int(row[x * 3 + 1]) - 100), 2) << x << "," << y;
            EXPECT_LE(std::abs(int(row[x * 3 + 2]) - 108), 2) << x << "," << y;
        }
    }
    decoder.Finish();
}

TEST(CJpegEncoderTest, WrongArgumentsAreRefused)
{
    // Two by two pixels of three bytes make 12 bytes, the number a correct call needs.
    const Bytes four = Flat(2, 2, 1, 2, 3);
    struct SCase
    {
        int width, height;
        std::size_t samples;
        int quality;
    };
    // 11 samples are one short for 2 by 2, 65501 is one above the library's usual size limit of
    // 65500, and the qualities 0 and 101 lie just outside 1 to 100.
    const SCase cases[] = {
        {0, 2, 12, 90}, {2, 0, 12, 90}, {65501, 1, 12, 90},
        {2, 2, 11, 90}, {2, 2, 12, 0},  {2, 2, 12, 101},
    };
    for (SCase const& c : cases)
        EXPECT_THROW(CJpegEncoder::EncodeRgb(c.width, c.height,
                                             std::span<const std::uint8_t>(four.data(), c.samples),
                                             c.quality),
                     NSPlatform::XDrawError)
            << c.width << " x " << c.height << ", " << c.samples << " bytes, quality " << c.quality;
}

} // namespace
