#pragma once

#include "platform/draw/CFontFace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace NSPlatform
{

// The program's FreeType library and its open faces, one per font number,
// pixel size and synthesised style; faces live until the program ends. Main
// thread only.
class CFontCache
{
public:
    // The face for a font number (unknown numbers use the system font's file),
    // a size in pixels (below 1 means 12, above 255 means 255) and face bits
    // (bold 1 and italic 2 are synthesised; underline 4 is drawn by the text
    // service). Throws XDrawError when the font file cannot be used.
    static CFontFace& Face(std::int16_t number, int size, std::uint8_t face);

private:
    CFontCache();
    ~CFontCache();
    static CFontCache& Get();

    FT_LibraryRec_* fLibrary = nullptr;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<CFontFace>> fFaces;
};

} // namespace NSPlatform
