// app-icons DIR: writes the programs' desktop icons as PNG files
// DIR/<size>/q5edit.png and DIR/<size>/q5update.png for each size the
// desktop's icon theme gets (48, 128 and 256 pixels square). The output
// depends only on this program.

#include "tools/editor-bitmaps/icons/CAppIcon.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// Flattens the image into one RGB buffer, top row first, and lets libpng write it in a single
// call. Throws std::runtime_error carrying libpng's message on failure, which main reports before
// it returns 1.
void WritePng(NSEditorBitmaps::CImage const& image, std::string const& path)
{
    std::vector<std::uint8_t> rgb;
    // Three bytes a pixel, so a 48 x 48 icon takes 6,912. The cast makes the whole product
    // std::size_t instead of int.
    rgb.reserve(static_cast<std::size_t>(image.Width()) * image.Height() * 3);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
        {
            const NSEditorBitmaps::SRgb pixel = image.Pixel(x, y);
            rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    png_image png;
    // libpng's simplified API wants this structure zeroed, its opaque pointer null, and the
    // version set before the call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGB;
    // The second 0 is the row stride: it declares rows without padding, as the loop packed them.
    if (png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot write " + path + ": " + png.message);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: app-icons DIR\n");
        return 2;
    }
    try
    {
        using NSEditorBitmaps::CAppIcon;
        const std::filesystem::path dir = argv[1];
        for (int size : {48, 128, 256})
        {
            const std::filesystem::path sizeDir = dir / std::to_string(size);
            // libpng makes no directories, so this comes first; one that already exists is no
            // error.
            std::filesystem::create_directories(sizeDir);
            WritePng(CAppIcon::Draw(CAppIcon::EProgram::kEditor, size), sizeDir / "q5edit.png");
            WritePng(CAppIcon::Draw(CAppIcon::EProgram::kUpdater, size), sizeDir / "q5update.png");
        }
        return 0;
    }
    catch (std::exception const& e)
    {
        std::fprintf(stderr, "app-icons: %s\n", e.what());
        return 1;
    }
}
