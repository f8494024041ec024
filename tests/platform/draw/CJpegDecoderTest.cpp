/*
 * Runs a JPEG decoder through its call order: ReadHeader, then StartRgb or StartMapped, then
 * ReadRow until NextRow reaches OutputHeight, then Finish. Images are compressed in memory by the
 * helpers, and good ones are compared with what the JPEG library itself decodes from the same
 * bytes. Damaged data and calls out of order must end in XDrawError, after which the decoder is
 * spent and refuses further calls. The damage test also pins down the stage at which a failure
 * shows.
 */
#include "platform/draw/CJpegDecoder.h"
#include "platform/draw/XDrawError.h"
#include "tests/support/EncodeJpeg.h"

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace NSPlatform;

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Compresses rows of `components` bytes a pixel (3: RGB, 1: grey), in one
// scan or, progressive, in several.
Bytes Compress(int width, int height, const Bytes& samples, int components, int quality,
               bool progressive = false)
{
    return NSTestSupport::EncodeJpeg(width, height, samples, components, quality, progressive);
}

// Flat vertical bands of the colours, each `band` pixels wide.
Bytes Bands(const std::vector<std::array<std::uint8_t, 3>>& colours, int band, int height)
{
    // Column x belongs to colour x / band, so the width is an exact multiple of the band.
    const int width = band * int(colours.size());
    Bytes rgb(std::size_t(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[std::size_t((y * width + x) * 3 + c)] = colours[std::size_t(x / band)][c];
    return rgb;
}

// A smooth pattern with sharp edges, for a picture with real detail.
Bytes Pattern(int width, int height)
{
    Bytes rgb(std::size_t(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            std::uint8_t* p = &rgb[std::size_t((y * width + x) * 3)];
            // Red runs from 0 at the left to 255 in the last column, and green does the same
            // downwards. The division needs a width and height of at least 2.
            p[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
            // Squares of 4 by 4 pixels alternate between two blue levels, which gives the sharp
            // edges.
            p[2] = (x / 4 + y / 4) % 2 ? 230 : 20;
        }
    return rgb;
}

// The library's own decoding to RGB through its own memory source.
Bytes Reference(const Bytes& jpeg)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    // The library's standard error handler ends the process on a fatal error, so this function is
    // only for data known to be good.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    // The output colour space has to be chosen after the header is read, which sets a default, and
    // before decompression starts.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    Bytes rgb(std::size_t(cinfo.output_width) * cinfo.output_height * 3);
    while (cinfo.output_scanline < cinfo.output_height)
    {
        // The library advances output_scanline with each row read, so the target address is worked
        // out again every time.
        JSAMPROW row = &rgb[std::size_t(cinfo.output_scanline) * cinfo.output_width * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return rgb;
}

// Every row of the decoder, started by `start`, one after another.
Bytes DecodeAll(CJpegDecoder& decoder, const std::function<void()>& start)
{
    // The start comes first because the row size depends on it: three components a pixel for RGB,
    // one for mapped output. Passing it in lets both kinds share the loop.
    start();
    const std::size_t rowBytes = std::size_t(decoder.OutputWidth()) * decoder.OutputComponents();
    Bytes pixels(rowBytes * decoder.OutputHeight());
    // NextRow is both the loop counter and the write position; ReadRow moves it on.
    while (decoder.NextRow() < decoder.OutputHeight())
        decoder.ReadRow(std::span(pixels.data() + decoder.NextRow() * rowBytes, rowBytes));
    // Allowed only now: finishing before the last row has been read is an error.
    decoder.Finish();
    return pixels;
}

// Uses a fresh decoder for one image, since a decoder serves a single pass.
Bytes DecodeRgb(const Bytes& jpeg)
{
    CJpegDecoder decoder(jpeg.data(), jpeg.size());
    decoder.ReadHeader();
    return DecodeAll(decoder, [&] { decoder.StartRgb(); });
}

} // namespace

TEST(CJpegDecoder, AGoodImageDecodesToItsSizeAndTheLibrarysPixels)
{
    const Bytes jpeg = Compress(37, 21, Pattern(37, 21), 3, 90);
    CJpegDecoder decoder(jpeg.data(), jpeg.size());
    // The size is zero until the header has been read.
    EXPECT_EQ(decoder.ImageWidth(), 0u);
    decoder.ReadHeader();
    EXPECT_EQ(decoder.ImageWidth(), 37u);
    EXPECT_EQ(decoder.ImageHeight(), 21u);
    const Bytes pixels = DecodeAll(decoder, [&] { decoder.StartRgb(); });
    EXPECT_EQ(decoder.OutputWidth(), 37u);
    EXPECT_EQ(decoder.OutputHeight(), 21u);
    EXPECT_EQ(decoder.OutputComponents(), 3);
    EXPECT_EQ(decoder.NextRow(), 21u);
    // JPEG is lossy, so the pixels are compared with the library's result for the same bytes and
    // not with the pattern.
    EXPECT_EQ(pixels, Reference(jpeg));
}

TEST(CJpegDecoder, FlatColoursComeBackAsGiven)
{
    struct SCase
    {
        const char* name;
        int components;
        std::array<std::uint8_t, 3> colour;
    };
    const SCase cases[] = {
        {"red", 3, {255, 0, 0}},       {"green", 3, {0, 255, 0}},    {"blue", 3, {0, 0, 255}},
        {"white", 3, {255, 255, 255}}, {"grey", 1, {128, 128, 128}}, {"black", 1, {0, 0, 0}},
    };
    for (const SCase& c : cases)
    {
        // A grey source has one byte a pixel, so 16 * 8 bytes are enough.
        const Bytes source =
            c.components == 3 ? Bands({c.colour}, 16, 8) : Bytes(16 * 8, c.colour[0]);
        const Bytes pixels = DecodeRgb(Compress(16, 8, source, c.components, 100));
        // Grey images also come out as three bytes a pixel, with the grey value in each of them.
        ASSERT_EQ(pixels.size(), 16u * 8u * 3u) << c.name;
        // The remainder i % 3 picks the channel. A difference of 2 is allowed for rounding in the
        // colour conversion and the transform.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            ASSERT_NEAR(pixels[i], c.colour[i % 3], 2) << c.name << " byte " << i;
    }
}

TEST(CJpegDecoder, MappedDecodingGivesIndexesIntoTheCallersMap)
{
    // Map entries 0..3: red, green, blue, black.
    const std::uint8_t red[4] = {255, 0, 0, 0};
    const std::uint8_t green[4] = {0, 255, 0, 0};
    const std::uint8_t blue[4] = {0, 0, 255, 0};
    // The bands are blue, red and green from left to right, which are the map entries 2, 0 and 1.
    const Bytes jpeg =
        Compress(24, 8, Bands({{0, 0, 255}, {255, 0, 0}, {0, 255, 0}}, 8, 8), 3, 100);
    CJpegDecoder decoder(jpeg.data(), jpeg.size());
    decoder.ReadHeader();
    // The output is one byte a pixel, an index into the map, so 24 * 8 bytes are expected below.
    const Bytes indexes = DecodeAll(decoder, [&] { decoder.StartMapped({red, green, blue}, 4); });
    EXPECT_EQ(decoder.OutputComponents(), 1);
    ASSERT_EQ(indexes.size(), 24u * 8u);
    // Away from the band edges, where dithering spreads the ringing.
    for (int y = 0; y < 8; ++y)
    {
        // The columns 3, 11 and 20 lie in the bands 0, 1 and 2, as each band is 8 pixels wide.
        EXPECT_EQ(indexes[std::size_t(y * 24 + 3)], 2) << y;
        EXPECT_EQ(indexes[std::size_t(y * 24 + 11)], 0) << y;
        EXPECT_EQ(indexes[std::size_t(y * 24 + 20)], 1) << y;
    }
}

TEST(CJpegDecoder, MalformedDataFailsWithTheDrawError)
{
    const Bytes good = Compress(32, 32, Pattern(32, 32), 3, 90);
    // The position of the first marker of the kind (its 0xFF byte).
    const auto markerAt = [&](std::uint8_t kind)
    {
        // The search starts behind the two bytes of the start marker.
        for (std::size_t i = 2; i + 1 < good.size(); ++i)
            if (good[i] == 0xFF && good[i + 1] == kind)
                return i;
        return good.size();
    };
    // 0xC0 marks the frame header of a baseline image and 0xDA the header of a scan.
    const std::size_t frame = markerAt(0xC0);
    const std::size_t scan = markerAt(0xDA);
    // A marker that is not found gives the size of the data, so these checks must pass before the
    // positions are used as indexes.
    ASSERT_LT(frame, good.size());
    ASSERT_LT(scan, good.size());
    // Every third byte from `from` on, up to the end marker, flipped.
    const auto scrambled = [](Bytes bytes, std::size_t from)
    {
        for (std::size_t i = from; i + 2 < bytes.size(); i += 3)
            bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ 0xA5);
        return bytes;
    };
    // The entropy-coded data follows the scan header, whose length follows
    // its marker.
    const std::size_t entropy = scan + 2 + (std::size_t(good[scan + 2]) << 8) + good[scan + 3];
    // A progressive image is read whole when its decoding starts.
    const Bytes progressive = Compress(32, 32, Pattern(32, 32), 3, 90, true);
    // Byte 3 is the kind byte of the first marker after the start marker.
    Bytes damagedMarker = good;
    damagedMarker[3] = 0;
    Bytes zeroWidth = good;
    // The frame header's width: after its marker, length, precision, height.
    zeroWidth[frame + 7] = 0;
    zeroWidth[frame + 8] = 0;

    // The stage a case has reached when it throws. kStart covers both StartRgb and the reading of
    // rows; kFinish means that all rows came out and only Finish reported the damage.
    enum class EStep
    {
        kReadHeader,
        kStart,
        kFinish
    };
    struct SCase
    {
        const char* name;
        Bytes data;
        EStep failsAt;
    };
    // The segment past the end declares a length of 0x7FFF, 32767 bytes, but only three bytes
    // follow. Data cut in the scan or lacking the end marker still yields its full number of rows,
    // so the error is expected from Finish. Scrambled later scans of a progressive image show up
    // earlier, in the kStart stage.
    const SCase cases[] = {
        {"empty", Bytes(), EStep::kReadHeader},
        {"not a JPEG", Bytes(100, 0x42), EStep::kReadHeader},
        {"start marker only", Bytes{0xFF, 0xD8}, EStep::kReadHeader},
        {"header cut short", Bytes(good.begin(), good.begin() + 20), EStep::kReadHeader},
        {"segment past the end", Bytes{0xFF, 0xD8, 0xFF, 0xE1, 0x7F, 0xFF, 1, 2, 3},
         EStep::kReadHeader},
        {"damaged first marker", damagedMarker, EStep::kFinish},
        {"zero width", zeroWidth, EStep::kReadHeader},
        {"cut in the scan", Bytes(good.begin(), good.begin() + long(good.size() * 2 / 3)),
         EStep::kFinish},
        {"end marker missing", Bytes(good.begin(), good.end() - 2), EStep::kFinish},
        {"scrambled tables", scrambled(good, frame), EStep::kReadHeader},
        {"scrambled scan", scrambled(good, entropy + 1), EStep::kFinish},
        {"progressive, later scans scrambled", scrambled(progressive, progressive.size() / 2),
         EStep::kStart},
        {"progressive, cut",
         Bytes(progressive.begin(), progressive.begin() + long(progressive.size() / 2)),
         EStep::kFinish},
    };
    for (const SCase& c : cases)
    {
        CJpegDecoder decoder(c.data.data(), c.data.size());
        // Moved on just before each stage begins, so in the handler it names the stage that threw.
        EStep reached = EStep::kReadHeader;
        try
        {
            decoder.ReadHeader();
            reached = EStep::kStart;
            decoder.StartRgb();
            Bytes row(std::size_t(decoder.OutputWidth()) * 3);
            while (decoder.NextRow() < decoder.OutputHeight())
                decoder.ReadRow(row);
            reached = EStep::kFinish;
            decoder.Finish();
            ADD_FAILURE() << c.name << " decoded";
        }
        catch (const XDrawError& e)
        {
            EXPECT_EQ(int(reached), int(c.failsAt)) << c.name << ": " << e.what();
            // Searching backwards from position 0 can only match at the very start, so this tests
            // the prefix of the message.
            EXPECT_EQ(std::string(e.what()).rfind("JPEG: ", 0), 0u) << e.what();
        }
        // Spent: no call reaches the library again.
        EXPECT_THROW(decoder.ReadHeader(), XDrawError) << c.name;
        EXPECT_THROW(decoder.Finish(), XDrawError) << c.name;
    }
    // The undamaged images must still decode correctly after the failures, so the errors above
    // come from the damage and nothing carries over between decoders.
    EXPECT_EQ(DecodeRgb(good), Reference(good));
    EXPECT_EQ(DecodeRgb(progressive), Reference(progressive));
}

TEST(CJpegDecoder, NoDataIsEmptyData)
{
    // The size says 64 bytes but there is no pointer; the decoder must not read through it.
    CJpegDecoder decoder(nullptr, 64);
    EXPECT_THROW(decoder.ReadHeader(), XDrawError);
}

TEST(CJpegDecoder, CallsOutOfOrderOrWithTooLittleRoomFail)
{
    const Bytes jpeg = Compress(8, 4, Pattern(8, 4), 3, 90);
    // Only two entries exist. The map of 257 colours therefore has to be refused by its count,
    // before its rows are read.
    const std::uint8_t entries[2] = {0, 255};
    struct SCase
    {
        const char* name;
        std::function<void(CJpegDecoder&)> calls;
    };
    const SCase cases[] = {
        {"start before the header", [](CJpegDecoder& d) { d.StartRgb(); }},
        {"row before the start",
         [](CJpegDecoder& d)
         {
             d.ReadHeader();
             Bytes row(64);
             d.ReadRow(row);
         }},
        {"finish before every row",
         [](CJpegDecoder& d)
         {
             d.ReadHeader();
             d.StartRgb();
             d.Finish();
         }},
        {"row past the last",
         [](CJpegDecoder& d)
         {
             d.ReadHeader();
             d.StartRgb();
             Bytes row(8 * 3);
             // The image has four rows, so the fifth read is the one that must fail.
             for (int y = 0; y < 5; ++y)
                 d.ReadRow(row);
         }},
        {"row buffer too small",
         [](CJpegDecoder& d)
         {
             d.ReadHeader();
             d.StartRgb();
             // A row needs 8 * 3 = 24 bytes; this buffer has 23.
             Bytes row(8 * 3 - 1);
             d.ReadRow(row);
         }},
        {"header twice",
         [](CJpegDecoder& d)
         {
             d.ReadHeader();
             d.StartRgb();
             d.ReadHeader();
         }},
        {"map without a row",
         [&](CJpegDecoder& d)
         {
             d.ReadHeader();
             // The second of the three rows, the green one, is null.
             d.StartMapped({entries, nullptr, entries}, 2);
         }},
        {"map of no colours",
         [&](CJpegDecoder& d)
         {
             d.ReadHeader();
             d.StartMapped({entries, entries, entries}, 0);
         }},
        {"map of 257 colours",
         [&](CJpegDecoder& d)
         {
             d.ReadHeader();
             d.StartMapped({entries, entries, entries}, 257);
         }},
    };
    for (const SCase& c : cases)
    {
        CJpegDecoder decoder(jpeg.data(), jpeg.size());
        EXPECT_THROW(c.calls(decoder), XDrawError) << c.name;
        // A wrong call spends the decoder just as damaged data does, so even the first call of the
        // normal order is refused.
        EXPECT_THROW(decoder.ReadHeader(), XDrawError) << c.name;
    }
}

TEST(CJpegDecoder, ADecoderLeftHalfWayReleasesTheLibrary)
{
    const Bytes jpeg = Compress(16, 16, Pattern(16, 16), 3, 90);
    CJpegDecoder decoder(jpeg.data(), jpeg.size());
    decoder.ReadHeader();
    decoder.StartRgb();
    Bytes row(16 * 3);
    // One row of 16 is read and Finish is not called, so the library still holds its working
    // memory when the scope ends.
    decoder.ReadRow(row);
    EXPECT_EQ(decoder.NextRow(), 1u);
    // Its destructor frees the library's memory: the leak checker sees none.
}
