// framework-bitmaps DIR: writes every image of the framework's resources as
// DIR/JPEG-<id>.jpg and the resource source that names them,
// DIR/framework-bitmaps.rdef. The output depends only on this program.
//
// 254: the tile of a canvas that has no tile picture of its own, a quiet
// 200 x 200 grey with a faint grid every 50 pixels, so that tiles join
// without a seam.

#include "platform/draw/CJpegEncoder.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

void Write(std::string const& path, std::vector<std::uint8_t> const& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<char const*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> Tile()
{
    constexpr int kSize = 200;
    constexpr int kGrid = 50;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(kSize * kSize * 3);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const std::uint8_t v = (x % kGrid == 0 || y % kGrid == 0) ? 92 : 100;
            rgb.insert(rgb.end(), {v, v, v});
        }
    return rgb;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: framework-bitmaps DIR\n");
        return 2;
    }
    try
    {
        const std::string dir = argv[1];
        Write(dir + "/JPEG-254.jpg", NSPlatform::CJpegEncoder::EncodeRgb(200, 200, Tile(), 90));
        const std::string rdef = "# Made by tools/framework-bitmaps: the framework's own images.\n"
                                 "JPEG 254 \"canvas tile\" {\n    file \"JPEG-254.jpg\"\n}\n";
        Write(dir + "/framework-bitmaps.rdef", std::vector<std::uint8_t>(rdef.begin(), rdef.end()));
        return 0;
    }
    catch (std::exception const& e)
    {
        std::fprintf(stderr, "framework-bitmaps: %s\n", e.what());
        return 1;
    }
}
