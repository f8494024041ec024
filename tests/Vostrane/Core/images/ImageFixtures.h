#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "tests/support/EncodeJpeg.h"

#include <cstdio>

#include <cstring>
#include <stdexcept>
#include <vector>

// Test images made in memory: JPEGs through libjpeg's compressor, decoded
// back through libjpeg's own memory source as references, and BMP files.
namespace NSImageFixtures
{

using Bytes = std::vector<NSVostrane::u8>;

struct SRGBImage
{
    int width = 0;
    int height = 0;
    Bytes rgb; // 3 bytes a pixel, rows top first
};

// A smooth test pattern with sharp edges.
inline SRGBImage Pattern(int width, int height)
{
    SRGBImage image{width, height, Bytes(std::size_t(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            NSVostrane::u8* p = &image.rgb[(std::size_t(y) * width + x) * 3];
            p[0] = static_cast<NSVostrane::u8>(x * 255 / (width > 1 ? width - 1 : 1));
            p[1] = static_cast<NSVostrane::u8>(y * 255 / (height > 1 ? height - 1 : 1));
            p[2] = static_cast<NSVostrane::u8>((x / 4 + y / 4) % 2 ? 230 : 20);
        }
    return image;
}

// Compresses 3-component RGB (or 1-component grey) rows.
inline Bytes Compress(int width, int height, const Bytes& samples, int components = 3,
                      int quality = 90)
{
    return NSTestSupport::EncodeJpeg(width, height, samples, components, quality);
}

inline Bytes CompressPattern(int width, int height)
{
    return Compress(width, height, Pattern(width, height).rgb);
}

// libjpeg's own decoding to RGB, the reference for the decoders.
inline SRGBImage Reference(const Bytes& jpeg)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    SRGBImage image{int(cinfo.output_width), int(cinfo.output_height),
                    Bytes(std::size_t(cinfo.output_width) * cinfo.output_height * 3)};
    while (cinfo.output_scanline < cinfo.output_height)
    {
        JSAMPROW row = &image.rgb[std::size_t(cinfo.output_scanline) * image.width * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

inline void PutLittle(Bytes& out, std::size_t at, NSVostrane::u32 value, int count)
{
    for (int i = 0; i < count; ++i)
        out[at + i] = static_cast<NSVostrane::u8>(value >> (8 * i));
}

// A 24-bit BMP: header fields as given, rows bottom first, padded to 4.
// pixels holds blue, green, red bytes per pixel, rows top first.
inline Bytes BMP(NSVostrane::s32 width, NSVostrane::s32 height, const Bytes& bgrTopFirst,
                 NSVostrane::u16 bits = 24, NSVostrane::u32 compression = 0)
{
    const std::size_t padded = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    Bytes out(54 + padded * std::size_t(height), 0);
    out[0] = 'B';
    out[1] = 'M';
    PutLittle(out, 2, NSVostrane::u32(out.size()), 4);
    PutLittle(out, 10, 54, 4);
    PutLittle(out, 14, 40, 4);
    PutLittle(out, 18, NSVostrane::u32(width), 4);
    PutLittle(out, 22, NSVostrane::u32(height), 4);
    PutLittle(out, 26, 1, 2);
    PutLittle(out, 28, bits, 2);
    PutLittle(out, 30, compression, 4);
    for (NSVostrane::s32 stored = 0; stored < height; ++stored)
    {
        const NSVostrane::s32 y = height - 1 - stored;
        std::memcpy(&out[54 + padded * stored], &bgrTopFirst[std::size_t(y) * width * 3],
                    std::size_t(width) * 3);
    }
    return out;
}

} // namespace NSImageFixtures
