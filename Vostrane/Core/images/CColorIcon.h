#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/draw/CColorTable.h"

#include <vector>

namespace NSVostrane
{

// A colour icon: width x height pixels, each an index into the icon's colour
// table (the desktop's standard 8-bit table), and a mask with a bit set for
// each pixel the icon covers, the leftmost pixel in the most significant bit.
// Rows are stored top first; each row of pixels and of the mask is taken up
// to an even number of bytes, the filler 0.
class CColorIcon
{
public:
    // Every pixel index 0 and no pixel covered. width and height are at
    // least 0.
    CColorIcon(s16 width, s16 height);

    s16 GetWidth() const { return fWidth; }
    s16 GetHeight() const { return fHeight; }
    u16 GetPixelRowBytes() const { return fPixelRowBytes; }
    u16 GetMaskRowBytes() const { return fMaskRowBytes; }
    const NSPlatform::CColorTable& GetColorTable() const { return fColorTable; }

    // GetPixelRowBytes() x height bytes and GetMaskRowBytes() x height bytes.
    u8* GetPixels() { return fPixels.data(); }
    const u8* GetPixels() const { return fPixels.data(); }
    u8* GetMask() { return fMask.data(); }
    const u8* GetMask() const { return fMask.data(); }

    // The pixel's index, and whether the mask covers it; x and y inside the
    // icon.
    u8 GetPixel(s16 x, s16 y) const;
    bool IsCovered(s16 x, s16 y) const;

private:
    s16 fWidth;
    s16 fHeight;
    u16 fPixelRowBytes;
    u16 fMaskRowBytes;
    NSPlatform::CColorTable fColorTable;
    std::vector<u8> fPixels;
    std::vector<u8> fMask;
};

} // namespace NSVostrane
