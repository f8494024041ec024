/*
 * Holds an icon's indexed pixels and its coverage mask in two zero-filled byte arrays, and reads
 * single pixels back from them.
 */
#include "Vostrane/Core/images/CColorIcon.h"

#include "Vostrane/Core/images/CBitmapUtils.h"
#include "platform/draw/CStandardColorTable.h"

#include <cstddef>

namespace NSVostrane
{

// The row sizes are declared, and so initialised, before the arrays sized from them. A width of 9
// gives 10 pixel bytes and 2 mask bytes a row.
CColorIcon::CColorIcon(s16 width, s16 height)
    : fWidth(width), fHeight(height), fPixelRowBytes(CBitmapUtils::CalcRowBytes(width, 8, 2)),
      fMaskRowBytes(CBitmapUtils::CalcRowBytes(width, 1, 2)),
      fColorTable(NSPlatform::CStandardColorTable::Get().Entries()),
      fPixels(std::size_t(fPixelRowBytes) * std::size_t(height), 0),
      fMask(std::size_t(fMaskRowBytes) * std::size_t(height), 0)
{
}

u8 CColorIcon::GetPixel(s16 x, s16 y) const
{
    return fPixels[std::size_t(y) * fPixelRowBytes + std::size_t(x)];
}

bool CColorIcon::IsCovered(s16 x, s16 y) const
{
    // Coordinates are not checked here. For x = 10 the test is bit 0x20 of the row's byte 1.
    const u8 byte = fMask[std::size_t(y) * fMaskRowBytes + std::size_t(x) / 8];
    return (byte & (0x80 >> (x % 8))) != 0;
}

} // namespace NSVostrane
