/*
 * Builds indexed bitmaps over a surface made with a colour table, and swaps the two end indexes in
 * place.
 */
#include "Vostrane/Core/images/CBitmap8.h"

#include "Vostrane/Core/draw/CPalette.h"
#include "platform/draw/CSurface.h"

namespace NSVostrane
{

CBitmap8::CBitmap8(s16 width, s16 height, const NSPlatform::CColorTable& table)
    : CABCBitmap(MakeSurface(width, height, table))
{
}

// The palette is dereferenced at once, so it must not be null; the table made from it lives only
// until the surface has been built.
CBitmap8::CBitmap8(s16 width, s16 height, const CPalette* palette)
    : CABCBitmap(MakeSurface(width, height, *palette->MacCreateColorTable()))
{
}

CBitmap8::~CBitmap8() = default;

void CBitmap8::InvertBlackAndWhite()
{
    u8* pixels = OpenEdit();
    for (int y = 0; y < GetHeight(); ++y)
    {
        u8* row = pixels + std::size_t(y) * GetRowBytes();
        for (int x = 0; x < GetWidth(); ++x)
        {
            // The else matters: without it a 0 just turned into 255 would be turned straight back.
            if (row[x] == 0)
                row[x] = 255;
            else if (row[x] == 255)
                row[x] = 0;
        }
    }
    CloseEdit(&pixels);
}

} // namespace NSVostrane
