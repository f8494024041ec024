/*
 * Keeps a 32-bit image and a 1-bit mask of the same size that says which of its pixels are drawn.
 * A constructor fills the image, then makes the mask, then either derives the mask's bits from the
 * key colour or takes them from a given mask. The 8-bit rendering is a cache made from the image
 * on demand and does not follow later changes to it. After disposal the size and pixel calls have
 * no image to read and must not be used.
 */
#include "Vostrane/Core/images/CTransparentBitmap.h"

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CPalette.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap1.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmap8.h"
#include "Vostrane/Core/images/TBitmapID.h"

#include <vector>

namespace NSVostrane
{

CTransparentBitmap::CTransparentBitmap(const CBitmap32* source, s16 srcX, s16 srcY, s16 width,
                                       s16 height)
    : fBitmap(std::make_unique<CBitmap32>(width, height))
{
    source->DrawBitmapToCanvas(fBitmap.get(), 0, 0, srcX, srcY, width, height);
    MakeMask();
    PrepareAndBuildMask();
}

CTransparentBitmap::CTransparentBitmap(const CBitmap32* source, const CBitmap1* mask, s16 srcX,
                                       s16 srcY, s16 width, s16 height)
    : fBitmap(std::make_unique<CBitmap32>(width, height))
{
    source->DrawBitmapToCanvas(fBitmap.get(), 0, 0, srcX, srcY, width, height);
    // The given mask is drawn into this object's own mask, which must exist first. The key colour
    // is not consulted here, so even the bottom-left pixel can be a drawn one.
    MakeMask();
    mask->DrawBitmapToCanvas(fMask.get(), 0, 0, srcX, srcY, width, height);
    Prepare();
}

CTransparentBitmap::CTransparentBitmap(const TBitmapID& id, s16 srcX, s16 srcY, s16 width,
                                       s16 height)
    : fBitmap(std::make_unique<CBitmap32>(width, height))
{
    // One colour first: if the bitmap cannot be had, every pixel is the key.
    fBitmap->Erase(CRGBColor::kWhite);
    fBitmap->DrawBitmap(0, 0, id, srcX, srcY, width, height);
    MakeMask();
    PrepareAndBuildMask();
}

CTransparentBitmap::CTransparentBitmap(s16 resID)
{
    std::unique_ptr<CMemoryMedia> media = ReadApplicationResource("BMP ", resID);
    fBitmap = CBMPUtils::UnpackBMPTo32Bit(media.get());
    // The mask takes its size from the image, and this constructor has none until the resource is
    // decoded.
    MakeMask();
    PrepareAndBuildMask();
}

CTransparentBitmap::~CTransparentBitmap()
{
    Dispose();
}

void CTransparentBitmap::MakeMask()
{
    fMask = std::make_unique<CBitmap1>(fBitmap->GetWidth(), fBitmap->GetHeight());
}

s16 CTransparentBitmap::GetWidth() const
{
    return fBitmap->GetWidth();
}

s16 CTransparentBitmap::GetHeight() const
{
    return fBitmap->GetHeight();
}

void CTransparentBitmap::PrepareAndBuildMask()
{
    const CRGBColor key = fBitmap->GetTransparentColor();
    // Colour components have 16 bits and pixel bytes 8, so the high byte is compared: 0xFFFF
    // becomes 0xFF.
    const u8 red = static_cast<u8>(key.fRed >> 8);
    const u8 green = static_cast<u8>(key.fGreen >> 8);
    const u8 blue = static_cast<u8>(key.fBlue >> 8);
    const u8* image = fBitmap->OpenRead();
    u8* mask = fMask->OpenEdit();
    for (s32 y = 0; y < fBitmap->GetHeight(); ++y)
    {
        const u8* from = image + std::size_t(y) * fBitmap->GetRowBytes();
        u8* to = mask + std::size_t(y) * fMask->GetRowBytes();
        for (s32 x = 0; x < fBitmap->GetWidth(); ++x)
        {
            const u8* p = from + 4 * x;
            // Pixel 10 lies in mask byte 1 (10 / 8), at bit 0x80 >> 2 = 0x20.
            const u8 bit = static_cast<u8>(0x80 >> (x % 8));
            if (p[1] == red && p[2] == green && p[3] == blue)
                to[x / 8] = CBitmap1::SetBitWhite(to[x / 8], bit);
            else
                to[x / 8] = CBitmap1::SetBitBlack(to[x / 8], bit);
        }
    }
    fMask->CloseEdit(&mask);
    fBitmap->CloseRead(&image);
}

// Keeps the top three bits of red and the top two of blue and green. Red 255, green 128 and blue
// 64 give 5 + 112 + 4 + 2 = 123. Less the 5, this is the index into the colour table of
// GetBitmap8, so the two must change together.
u8 CTransparentBitmap::Calc8BitEntry(u8 red, u8 green, u8 blue)
{
    return static_cast<u8>(5 + (red / 32) * 16 + (blue / 64) * 4 + green / 64);
}

CBitmap8* CTransparentBitmap::GetBitmap8() const
{
    if (fBitmap8)
        return fBitmap8.get();
    std::vector<CRGBColor> colours(CPalette::kGivenColors);
    // Reverses the packing of Calc8BitEntry: index 118 has red level 7 (65535), green level 2
    // (43690) and blue level 1 (21845).
    for (u32 i = 0; i < 128; ++i)
        colours[i] =
            CRGBColor(static_cast<u16>(((i / 16) % 8) * 65535u / 7u),
                      static_cast<u16>((i % 4) * 21845u), static_cast<u16>(((i / 4) % 4) * 21845u));
    auto bitmap8 = std::make_unique<CBitmap8>(GetWidth(), GetHeight(),
                                              std::make_unique<CPalette>(colours.data()).get());
    const u8* image = fBitmap->OpenRead();
    u8* pixels = bitmap8->OpenEdit();
    for (s32 y = 0; y < GetHeight(); ++y)
    {
        const u8* from = image + std::size_t(y) * fBitmap->GetRowBytes();
        u8* to = pixels + std::size_t(y) * bitmap8->GetRowBytes();
        for (s32 x = 0; x < GetWidth(); ++x)
            to[x] = Calc8BitEntry(from[4 * x + 1], from[4 * x + 2], from[4 * x + 3]);
    }
    bitmap8->CloseEdit(&pixels);
    fBitmap->CloseRead(&image);
    // Set only once the rendering is complete, so an exception above leaves the cache empty and
    // the next call starts again.
    fBitmap8 = std::move(bitmap8);
    return fBitmap8.get();
}

void CTransparentBitmap::Dispose()
{
    fBitmap8.reset();
    fBitmap.reset();
    fMask.reset();
}

} // namespace NSVostrane
