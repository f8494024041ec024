#pragma once

#include "platform/draw/SFontMetrics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace NSPlatform
{

// One font file at one pixel size and one synthesised style (bold, italic),
// with the rendered glyphs of the 256 Mac Roman characters, and of the other
// code points that names drew, cached on first use. Owned by CFontCache.
// Main thread only.
class CFontFace
{
public:
    struct SGlyph
    {
        int advance = 0; // pixels to the next pen position
        int left = 0;    // ink's left edge from the pen position
        int top = 0;     // ink's top edge above the baseline
        int width = 0;   // ink's size
        int rows = 0;
        std::vector<std::uint8_t> coverage; // width * rows, 0 to 255
    };

    // Throws XDrawError when the file cannot be opened or sized.
    CFontFace(FT_LibraryRec_* library, const std::string& file, int pixelSize, bool bold,
              bool italic);
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    const SFontMetrics& Metrics() const { return fMetrics; }
    // The glyph of a Mac Roman character; a character the font lacks gives
    // the font's missing-glyph box.
    const SGlyph& Glyph(std::uint8_t macRoman);
    // The glyph of a Unicode code point, likewise.
    const SGlyph& CodePointGlyph(char32_t c);

private:
    void Render(char32_t c, SGlyph& glyph);

    FT_FaceRec_* fFace = nullptr;
    bool fBold;
    bool fItalic;
    SFontMetrics fMetrics;
    std::array<std::unique_ptr<SGlyph>, 256> fGlyphs;
    std::unordered_map<char32_t, std::unique_ptr<SGlyph>> fOtherGlyphs;
};

} // namespace NSPlatform
