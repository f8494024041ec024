#pragma once

// What the cable tests share: reading and painting pixels of a 32-bit
// bitmap, the profile formulas written out independently of the product,
// and the pieces of a shape.

#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CPixel32.h"
#include "gui/PatchWindow/CRender3DSegmentABC.h"
#include "gui/PatchWindow/CRenderSegmentLineABC.h"
#include "gui/PatchWindow/CRenderSlimSegmentABC.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace NSCableTest
{

using NSVostrane::CBitmap32;
using NSVostrane::CLocalRect;
using NSVostrane::CPixel32;
using NSVostrane::u8;

// The pixel at (x, y) of the bitmap's coordinates (its origin counted).
inline CPixel32 PixelAt(const CBitmap32& bitmap, int x, int y)
{
    const CLocalRect r = bitmap.GetRect();
    const u8* p = bitmap.GetPixelPtr() + (y - r.fTop) * bitmap.GetRowBytes() + (x - r.fLeft) * 4;
    CPixel32 pixel;
    std::memcpy(&pixel, p, 4);
    return pixel;
}

// Every pixel set to the value, spare byte included.
inline void Fill(CBitmap32& bitmap, CPixel32 value)
{
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            std::memcpy(bitmap.GetPixelPtr() + y * bitmap.GetRowBytes() + x * 4, &value, 4);
}

inline std::vector<u8> Bytes(const CBitmap32& bitmap)
{
    const u8* p = bitmap.GetPixelPtr();
    return std::vector<u8>(p, p + bitmap.GetRowBytes() * bitmap.GetHeight());
}

// The shading intensity of profile entry i, written out from its formula.
inline double Intensity(int i)
{
    if (i <= 127)
        return i * 78.0 / 128.0;
    if (i <= 255)
        return (i - 128) * 177.0 / 128.0 + 78.0;
    if (i <= 383)
        return 255.0 - (i - 256) * 177.0 / 128.0;
    return 78.0 - (i - 384) * 78.0 / 127.0;
}

inline CPixel32 ProfileEntry(const NSVostrane::CRGBColor& c, int i)
{
    const double v = Intensity(i);
    return CPixel32{0, static_cast<u8>(std::floor(c.fRed / 65535.0 * v)),
                    static_cast<u8>(std::floor(c.fGreen / 65535.0 * v)),
                    static_cast<u8>(std::floor(c.fBlue / 65535.0 * v))};
}

// An edge pixel: the source weighted by 255 - a, the old pixel by a.
inline CPixel32 EdgeBlend(CPixel32 source, CPixel32 old, int a)
{
    return CPixel32{old.fAlpha, static_cast<u8>((source.fRed * (255 - a) + old.fRed * a) >> 8),
                    static_cast<u8>((source.fGreen * (255 - a) + old.fGreen * a) >> 8),
                    static_cast<u8>((source.fBlue * (255 - a) + old.fBlue * a) >> 8)};
}

// The straight pieces of a shape in chain order (joints left out).
inline std::vector<const CRenderLineABC*> Pieces(const CRenderSegmentLineABC& shape)
{
    std::vector<const CRenderLineABC*> pieces;
    for (const auto& part : shape.GetSegments())
    {
        if (const auto* piece = dynamic_cast<const CRenderLineABC*>(part.get()))
            pieces.push_back(piece);
    }
    return pieces;
}

// The scan data of a shaded or slim piece.
inline CSegmentScanData ScanOf(const CRenderLineABC& piece)
{
    if (const auto* shaded = dynamic_cast<const CRender3DSegmentABC*>(&piece))
        return shaded->GetScanData();
    return dynamic_cast<const CRenderSlimSegmentABC&>(piece).GetScanData();
}

} // namespace NSCableTest

namespace NSVostrane
{
inline void PrintTo(const CPixel32& p, std::ostream* os)
{
    *os << "(" << int(p.fAlpha) << ", " << int(p.fRed) << ", " << int(p.fGreen) << ", "
        << int(p.fBlue) << ")";
}
} // namespace NSVostrane
