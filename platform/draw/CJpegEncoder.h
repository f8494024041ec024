#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace NSPlatform
{

// Compresses an image held in memory into a baseline JPEG with
// libjpeg-turbo, for the build's generators of JPEG resources. Throws
// XDrawError for a size below 1 or above 65500 pixels a side, samples fewer
// than width x height x 3, a quality outside 1 to 100, or a failure of the
// library; no exception crosses the library's frames. Not thread-safe;
// separate calls may run on separate threads.
class CJpegEncoder
{
public:
    // Rows top first, 3 bytes a pixel (red, green, blue).
    static std::vector<std::uint8_t> EncodeRgb(int width, int height,
                                               std::span<const std::uint8_t> rgb, int quality);
};

} // namespace NSPlatform
