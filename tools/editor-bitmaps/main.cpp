// editor-bitmaps DIR: writes every image of the editor's resource file as
// DIR/<type>-<id>.bmp (a "JPEG" one as DIR/JPEG-<id>.jpg), every cursor as DIR/CURS-<id>.cur, and
// the resource source that names them, DIR/editor-bitmaps.rdef. The output depends only on this
// program.

#include "platform/draw/CJpegEncoder.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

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

// At the highest quality, so that flat areas (a key colour) come back
// nearly as drawn.
std::vector<std::uint8_t> Jpeg(NSEditorBitmaps::CImage const& image)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(image.Width()) * image.Height() * 3);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
        {
            const NSEditorBitmaps::SRgb c = image.Pixel(x, y);
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    return NSPlatform::CJpegEncoder::EncodeRgb(image.Width(), image.Height(), rgb, 100);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: editor-bitmaps DIR\n");
        return 2;
    }
    try
    {
        const std::string dir = argv[1];
        const NSEditorBitmaps::CImageSet set = NSEditorBitmaps::MakeAllImages();
        std::string rdef =
            "# Made by tools/editor-bitmaps: the editor's item images and cursors.\n";
        for (NSEditorBitmaps::SEditorImage const& image : set.Images())
        {
            const bool jpeg = image.fType == "JPEG";
            const std::string leaf =
                image.fType + "-" + std::to_string(image.fId) + (jpeg ? ".jpg" : ".bmp");
            Write(dir + "/" + leaf, jpeg ? Jpeg(image.fImage) : image.fImage.ToBMP24());
            rdef += image.fType + " " + std::to_string(image.fId) + " \"" + image.fName +
                    "\" {\n    file \"" + leaf + "\"\n}\n";
        }
        for (NSEditorBitmaps::SEditorCursor const& cursor : set.Cursors())
        {
            const std::string leaf = "CURS-" + std::to_string(cursor.fId) + ".cur";
            Write(dir + "/" + leaf, cursor.fCursor.ToCURS());
            rdef += "CURS " + std::to_string(cursor.fId) + " \"" + cursor.fName +
                    "\" {\n    file \"" + leaf + "\"\n}\n";
        }
        Write(dir + "/editor-bitmaps.rdef", std::vector<std::uint8_t>(rdef.begin(), rdef.end()));
        return 0;
    }
    catch (std::exception const& e)
    {
        std::fprintf(stderr, "editor-bitmaps: %s\n", e.what());
        return 1;
    }
}
