/*
 * Converts a surface to rows of RGB bytes and writes them to a file through libpng. Write does the
 * work that needs C++ objects, before and after the library runs; WriteRows makes the library
 * calls and reports failure as false, which Write turns into an exception once the file is closed.
 */
#include "platform/draw/CPngWriter.h"

#include "platform/draw/CPixel.h"
#include "platform/draw/XDrawError.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <vector>

namespace NSPlatform
{

namespace
{
// libpng reports errors by longjmp; nothing with a destructor lives between
// setjmp and the calls that may jump.
bool WriteRows(std::FILE* file, int width, int height, png_bytep* rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng error in the calls below resumes here. Both pointers were set before setjmp and are
    // not changed before such a jump, so they still hold their values and can be destroyed.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

void CPngWriter::Write(const CSurface& surface, const std::string& path)
{
    const int width = surface.Width(), height = surface.Height();
    if (width < 1 || height < 1)
        throw XDrawError("cannot write an empty surface as PNG");
    // Widened before multiplying, so the product is not computed in int.
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 3);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* out = pixels.data() + std::size_t(y) * width * 3;
        // The row pointers point into `pixels`, which must not be resized until WriteRows returns.
        rows[std::size_t(y)] = out;
        for (int x = 0; x < width; ++x)
        {
            const CPixel::SRGB8 c =
                CPixel::Read(surface.Row(y), x, surface.Depth(), surface.Table());
            out[3 * x] = c.r;
            out[3 * x + 1] = c.g;
            out[3 * x + 2] = c.b;
        }
    }
    // Opened only once the pixels are ready, so a failed allocation above leaves no file behind.
    // An existing file at the path is emptied.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw XDrawError("cannot create " + path);
    const bool written = WriteRows(file, width, height, rows.data());
    // Closed whether or not the writing succeeded. Closing flushes buffered bytes, so a full disk
    // may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
    {
        std::remove(path.c_str());
        throw XDrawError("cannot write " + path);
    }
}

} // namespace NSPlatform
