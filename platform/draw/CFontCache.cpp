/*
 * Opens font faces on demand and hands out the same one for each later request with the same file,
 * size and style.
 */
#include "platform/draw/CFontCache.h"

#include "platform/draw/CFontTable.h"
#include "platform/draw/XDrawError.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace NSPlatform
{

CFontCache::CFontCache()
{
    if (FT_Init_FreeType(&fLibrary) != 0)
        throw XDrawError("cannot start FreeType");
}

CFontCache::~CFontCache()
{
    // Faces must go first: FT_Done_FreeType frees the faces still open, and their destructors
    // would then free them again.
    fFaces.clear();
    FT_Done_FreeType(fLibrary);
}

CFontCache& CFontCache::Get()
{
    static CFontCache cache;
    return cache;
}

CFontFace& CFontCache::Face(std::int16_t number, int size, std::uint8_t face)
{
    CFontCache& cache = Get();
    if (size < 1)
        size = 12;
    if (size > 255)
        size = 255;
    // The key holds the file, not the number, so numbers 0, 1 and 3 share a face at equal size and
    // style.
    const std::string file = CFontTable::FileForNumber(number);
    const int style = face & 3;
    auto key = std::make_tuple(file, size, style);
    auto found = cache.fFaces.find(key);
    if (found != cache.fFaces.end())
        return *found->second;
    auto made =
        std::make_unique<CFontFace>(cache.fLibrary, file, size, (style & 1) != 0, (style & 2) != 0);
    CFontFace& result = *made;
    cache.fFaces.emplace(std::move(key), std::move(made));
    return result;
}

} // namespace NSPlatform
