#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{

class CBitmap1;
class CBitmap32;
class CBitmap8;
class TBitmapID;

// A 32-bit image with a 1-bit mask of its drawn pixels, drawn by a canvas
// through the mask. Transparency is by key colour: the image's bottom-left
// pixel marks the pixels that are not drawn (red, green and blue compared;
// the spare byte takes no part). Mask bits: 1 drawn, 0 transparent, the
// leftmost pixel in the most significant bit. Owns all its bitmaps. Main
// thread only.
class CTransparentBitmap
{
public:
    // The source rectangle copied into a new image; the mask by the key.
    CTransparentBitmap(const CBitmap32* source, s16 srcX, s16 srcY, s16 width, s16 height);
    // As above, with the same rectangle of the given mask as the mask.
    CTransparentBitmap(const CBitmap32* source, const CBitmap1* mask, s16 srcX, s16 srcY, s16 width,
                       s16 height);
    // The rectangle of the cached bitmap of the id, converted from the cached
    // depth. When that bitmap cannot be had, the image is cleared to one
    // colour, so that its mask draws nothing.
    CTransparentBitmap(const TBitmapID& id, s16 srcX, s16 srcY, s16 width, s16 height);
    // The application's "BMP " resource of the id; its exceptions (a missing
    // resource, XBadFormat) pass on.
    explicit CTransparentBitmap(s16 resID);
    virtual ~CTransparentBitmap();
    CTransparentBitmap(const CTransparentBitmap&) = delete;
    CTransparentBitmap& operator=(const CTransparentBitmap&) = delete;

    CBitmap32* GetBitmap() const { return fBitmap.get(); }
    CBitmap1* GetMask() const { return fMask.get(); }
    s16 GetWidth() const;
    s16 GetHeight() const;
    // An 8-bit rendering with 8 levels of red and 4 of green and blue, made on
    // the first request and kept; exceptions pass on and leave none.
    CBitmap8* GetBitmap8() const;

    // Fills the mask from the image by the key colour rule.
    void PrepareAndBuildMask();
    // The step taken instead when the mask was given: nothing.
    void Prepare() {}
    void Dispose();

    // The palette entry of GetBitmap8 for a 32-bit pixel's bytes.
    static u8 Calc8BitEntry(u8 red, u8 green, u8 blue);

private:
    void MakeMask();

    std::unique_ptr<CBitmap32> fBitmap;
    std::unique_ptr<CBitmap1> fMask;
    mutable std::unique_ptr<CBitmap8> fBitmap8;
};

} // namespace NSVostrane
