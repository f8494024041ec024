#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{

class CABCBitmap;
class CBitmap1;
class CBitmap32;
class CBitmapDest;
class CColorIcon;
class CMemoryMedia;
class TBitmapID;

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

    // A 1-bit bitmap of the source's full size whose first height rows mark
    // (bit set) the pixels of the rectangle equal to the key, the opposite
    // sense of a transparent bitmap's mask; the rows below are cleared.
    static std::unique_ptr<CBitmap1> BuildMask(const CBitmap32* source, s16 srcX, s16 srcY,
                                               s16 width, s16 height, CRGBColor key);

    // A colour icon of the bitmap: its pixels drawn into the standard 8-bit
    // table (each colour takes the nearest entry), and the mask covering
    // every pixel that differs from the bitmap's bottom-left pixel. Failures
    // (std::bad_alloc) pass on; nothing is left behind.
    static std::unique_ptr<CColorIcon> MacBuildCIcon(const CBitmap32* bitmap);

    // JPEG data (the whole of the memory media) decoded for the target: an
    // 8-bit bitmap with the target's colour table for depth 8, else a direct
    // pixel bitmap of the target's depth. A corrupt, truncated or too large
    // image throws XBadFormat; nothing is left behind. Main thread only.
    static std::unique_ptr<CABCBitmap> UnpackJPEG(const CBitmapDest* dest, CMemoryMedia* media);
    static std::unique_ptr<CABCBitmap> UnpackJPEGTo8Bit(const CBitmapDest* dest,
                                                        CMemoryMedia* media);
    static std::unique_ptr<CABCBitmap> UnpackJPEGToDirectPixel(const CBitmapDest* dest,
                                                               CMemoryMedia* media);
    // The application's "JPEG" resource whose id is the low 16 bits of the
    // id's resource id, decoded for the target. The resource file's and the
    // decoding's exceptions pass on.
    static std::unique_ptr<CABCBitmap> LoadBitmapFromJPEGResource(const CBitmapDest* dest,
                                                                  const TBitmapID& id);
};

} // namespace NSVostrane
