#pragma once

#include "Vostrane/Core/CRGBColor.h"
#include "Vostrane/Core/IntTypes.h"

#include <memory>

namespace NSVostrane
{

class CABCBitmap;
class CBitmap32;
class CBitmapDest;

// Whole-bitmap helpers. The caller owns every bitmap returned. Colour
// comparisons match the high byte of each 16-bit component against the
// pixel's red, green and blue bytes; written components are those high bytes.
class CBitmapUtils
{
public:
    // An 8-bit bitmap with the target's colour table for a depth-8 target,
    // else a direct-pixel bitmap of the target's depth (none for other depths).
    static std::unique_ptr<CABCBitmap> CreateBitmap(s16 width, s16 height, const CBitmapDest* dest);
    // Depth 16 or 32; none for any other depth.
    static std::unique_ptr<CABCBitmap> CreateDirectPixelBitmap(s16 width, s16 height, u8 depth);
    // width x depth bits in whole bytes, then up to a multiple of alignment.
    static u16 CalcRowBytes(s16 width, u8 depth, s32 alignment);
    // Every pixel equal to wanted takes the replacement colour.
    static void SearchAndReplace32Bit(CBitmap32* bitmap, CRGBColor replacement, CRGBColor wanted);
    // Every pixel not equal to the key becomes the average of itself and the
    // grey (integer halves); the spare byte stays.
    static void GrayOutBitmap(CBitmap32* bitmap, CRGBColor key, CRGBColor grey);
    // Every pixel equal to the transparent colour (the bottom-left pixel)
    // takes the colour.
    static void ChangeBitmapBackground(CBitmap32* bitmap, CRGBColor colour);
};

} // namespace NSVostrane
