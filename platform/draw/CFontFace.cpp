/*
 * Opens one font file through FreeType and turns characters into coverage bitmaps. The constructor
 * sizes the face and derives whole-pixel metrics; the two lookups fill an empty cache slot through
 * Render and return what it holds. Cached glyphs keep their address until the face is destroyed.
 */
#include "platform/draw/CFontFace.h"

#include "platform/draw/CMacRoman.h"
#include "platform/draw/XDrawError.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

namespace NSPlatform
{

CFontFace::CFontFace(FT_LibraryRec_* library, const std::string& file, int pixelSize, bool bold,
                     bool italic)
    : fBold(bold), fItalic(italic)
{
    if (FT_New_Face(library, file.c_str(), 0, &fFace) != 0)
    {
        fFace = nullptr;
        throw XDrawError("cannot open font file " + file);
    }
    if (FT_Set_Pixel_Sizes(fFace, 0, FT_UInt(pixelSize)) != 0)
    {
        // The destructor does not run when the constructor throws, so the face is released here.
        FT_Done_Face(fFace);
        throw XDrawError("cannot size font " + file);
    }
    const FT_Size_Metrics& m = fFace->size->metrics;
    // FreeType gives 1/64 pixels; adding 63 rounds up, so 641 becomes 11. The descender is
    // normally negative, hence the sign change.
    fMetrics.ascent = int((m.ascender + 63) >> 6);
    fMetrics.descent = int((-m.descender + 63) >> 6);
    fMetrics.widMax = int((m.max_advance + 63) >> 6) + (bold ? 1 : 0);
    const int height = int((m.height + 63) >> 6);
    fMetrics.leading = height > fMetrics.ascent + fMetrics.descent
                           ? height - fMetrics.ascent - fMetrics.descent
                           : 0;
}

CFontFace::~CFontFace()
{
    if (fFace)
        FT_Done_Face(fFace);
}

const CFontFace::SGlyph& CFontFace::Glyph(std::uint8_t macRoman)
{
    std::unique_ptr<SGlyph>& slot = fGlyphs[macRoman];
    if (!slot)
    {
        slot = std::make_unique<SGlyph>();
        Render(CMacRoman::ToUnicode(macRoman), *slot);
    }
    return *slot;
}

const CFontFace::SGlyph& CFontFace::CodePointGlyph(char32_t c)
{
    // ASCII is the same in Mac Roman, so both lookups share one slot.
    if (c < 0x80)
        return Glyph(static_cast<std::uint8_t>(c));
    std::unique_ptr<SGlyph>& slot = fOtherGlyphs[c];
    if (!slot)
    {
        slot = std::make_unique<SGlyph>();
        Render(c, *slot);
    }
    return *slot;
}

void CFontFace::Render(char32_t c, SGlyph& glyph)
{
    const FT_UInt index = FT_Get_Char_Index(fFace, FT_ULong(c));
    // A failed load leaves the glyph blank with no advance, and the cache keeps it, so it is not
    // tried again.
    if (FT_Load_Glyph(fFace, index, FT_LOAD_DEFAULT) != 0)
        return;
    FT_GlyphSlot g = fFace->glyph;
    if (fBold)
        FT_GlyphSlot_Embolden(g);
    if (fItalic)
        FT_GlyphSlot_Oblique(g);
    // Read after emboldening, which can widen it, and rounded to nearest: 600 becomes 9.
    glyph.advance = int((g->advance.x + 32) >> 6);
    if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap& b = g->bitmap;
    glyph.left = g->bitmap_left;
    glyph.top = g->bitmap_top;
    glyph.width = int(b.width);
    glyph.rows = int(b.rows);
    // The next load overwrites FreeType's bitmap, so the rows are copied, packed without any
    // padding.
    glyph.coverage.resize(std::size_t(b.width) * b.rows);
    for (unsigned y = 0; y < b.rows; ++y)
        for (unsigned x = 0; x < b.width; ++x)
            glyph.coverage[std::size_t(y) * b.width + x] = b.buffer[long(y) * b.pitch + x];
}

} // namespace NSPlatform
