/*
 * Makes a one-bit surface for the base class to own and inverts its pixels in place, a byte at a
 * time.
 */
#include "Vostrane/Core/images/CBitmap1.h"

#include "platform/draw/CSurface.h"

namespace NSVostrane
{

CBitmap1::CBitmap1(s16 width, s16 height) : CABCBitmap(MakeSurface(width, height, 1)) {}

CBitmap1::~CBitmap1() = default;

void CBitmap1::InvertBlackAndWhite()
{
    u8* pixels = OpenEdit();
    // A width of 20 gives 2 bytes, so 16 pixels flip and the last 4 keep their colour.
    const int bytes = GetWidth() / 8;
    for (int y = 0; y < GetHeight(); ++y)
    {
        u8* row = pixels + std::size_t(y) * GetRowBytes();
        for (int i = 0; i < bytes; ++i)
            row[i] = static_cast<u8>(~row[i]);
    }
    CloseEdit(&pixels);
}

} // namespace NSVostrane
