// The decoder's size limit: a header that declares an image above 4,096
// pixels a side is refused when the header is read, before any pixel memory
// is asked for, however few bytes carry it.
#include "platform/draw/CJpegDecoder.h"
#include "platform/draw/XDrawError.h"
#include "tests/support/EncodeJpeg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using NSPlatform::CJpegDecoder;
using NSPlatform::XDrawError;
using Bytes = std::vector<std::uint8_t>;

// An 8 x 8 grey baseline image whose frame header is made to declare
// `width` x `height` pixels: the whole file stays a few hundred bytes.
Bytes Declaring(std::uint16_t width, std::uint16_t height)
{
    Bytes jpeg = NSTestSupport::EncodeJpeg(8, 8, Bytes(64, 0x80), 1, 50);
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i)
    {
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0)
            continue;
        // After the marker: length (2), precision (1), height (2), width (2).
        jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
        jpeg[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
        jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
        jpeg[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
        return jpeg;
    }
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

TEST(JpegSizeLimitTest, AHeaderDeclaringMoreThan4096PixelsASideIsRefused)
{
    struct SCase
    {
        const char* fName;
        std::uint16_t fWidth;
        std::uint16_t fHeight;
        bool fRefused;
    };
    const SCase cases[] = {
        {"the image as made", 8, 8, false},
        {"the largest square", 4096, 4096, false},
        {"the widest strip", 4096, 1, false},
        {"the tallest strip", 1, 4096, false},
        {"one pixel too wide", 4097, 1, true},
        {"one pixel too tall", 1, 4097, true},
        {"both sides one pixel too long", 4097, 4097, true},
        {"the fuzzer's 159-byte image", 29696, 23304, true},
        {"the largest the format declares", 65535, 65535, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        const Bytes jpeg = Declaring(c.fWidth, c.fHeight);
        ASSERT_LT(jpeg.size(), 400u);
        CJpegDecoder decoder(jpeg.data(), jpeg.size());
        if (!c.fRefused)
        {
            decoder.ReadHeader();
            EXPECT_EQ(decoder.ImageWidth(), c.fWidth);
            EXPECT_EQ(decoder.ImageHeight(), c.fHeight);
            continue;
        }
        try
        {
            decoder.ReadHeader();
            ADD_FAILURE() << "read as " << decoder.ImageWidth() << " x " << decoder.ImageHeight();
        }
        catch (XDrawError const& e)
        {
            EXPECT_EQ(std::string(e.what()).rfind("JPEG: ", 0), 0u) << e.what();
        }
        // Spent, as after any refusal: nothing is decoded afterwards.
        EXPECT_THROW(decoder.StartRgb(), XDrawError);
        EXPECT_EQ(decoder.OutputWidth(), 0u);
    }
}

TEST(JpegSizeLimitTest, AnImageAtTheLimitDecodesWhole)
{
    struct SCase
    {
        const char* fName;
        int fWidth;
        int fHeight;
    };
    const SCase cases[] = {
        {"4096 pixels wide", 4096, 8},
        {"4096 pixels tall", 8, 4096},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        const Bytes samples(std::size_t(c.fWidth) * std::size_t(c.fHeight), 0x40);
        const Bytes jpeg = NSTestSupport::EncodeJpeg(c.fWidth, c.fHeight, samples, 1, 75);
        CJpegDecoder decoder(jpeg.data(), jpeg.size());
        decoder.ReadHeader();
        decoder.StartRgb();
        Bytes row(std::size_t(decoder.OutputWidth()) * 3);
        while (decoder.NextRow() < decoder.OutputHeight())
            decoder.ReadRow(row);
        decoder.Finish();
        EXPECT_EQ(decoder.NextRow(), std::uint32_t(c.fHeight));
        EXPECT_EQ(decoder.OutputWidth(), std::uint32_t(c.fWidth));
    }
}

} // namespace
