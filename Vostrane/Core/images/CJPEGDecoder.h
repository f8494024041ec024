#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{

class CABCBitmap;
class CBitmapDest;

// Decodes JPEG data in memory into the framework's bitmaps through the
// platform's decoder (NSPlatform::CJpegDecoder). Every failure of the
// decoding throws XBadFormat: data the platform cannot decode, an image that
// decodes only around damage (a truncated or corrupt one), one too large for
// the decoders. The data is the caller's and must outlive the decoder. Uses
// the shared row buffer: main thread only.
class CJPEGDecoder
{
public:
    CJPEGDecoder(const u8* data, s32 length);
    ~CJPEGDecoder();
    CJPEGDecoder(const CJPEGDecoder&) = delete;
    CJPEGDecoder& operator=(const CJPEGDecoder&) = delete;

    // A new CBitmap8 with the target's colour table, quantised to the
    // target's colour map with Floyd-Steinberg dithering. At most 32767
    // pixels each way.
    std::unique_ptr<CABCBitmap> DecodeTo8Bit(const CBitmapDest* dest);
    // A new bitmap of depth 32 (at most 4096 pixels wide) or 16 (at most
    // 2048, dithered by carried error terms); XBadFormat for another depth.
    std::unique_ptr<CABCBitmap> DecodeToDirectPixel(u8 depth);

    // One component of the 16-bit dithering: the component value plus the
    // carried error and the error term of the row above give the 5-bit value;
    // the new error (0 to 3) is both carried on and kept for the row below.
    static u8 DitherComponent(u8 value, u8* carried, u8* term);

private:
    std::unique_ptr<CABCBitmap> RunTo8Bit(const CBitmapDest* dest) const;
    std::unique_ptr<CABCBitmap> RunToDirectPixel(u8 depth) const;

    const u8* fData;
    s32 fLength;
};

} // namespace NSVostrane
