#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{

class CABCBitmap;
class CBitmapDest;

// One libjpeg decompressor over JPEG data in memory, driven through the
// library's decompression calls. The library's errors do not end the
// process: its error exit jumps back into the decoding call, which then
// throws XBadFormat; so does an image that decodes only with warnings (a
// truncated or damaged one), or one too large for the decoders. No exception
// passes through the library's frames. The data is the caller's and must
// outlive the decoder. Uses the shared row buffer: main thread only.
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
    struct SState;
    bool RunTo8Bit(const CBitmapDest* dest, std::unique_ptr<CABCBitmap>* out);
    bool RunToDirectPixel(u8 depth, std::unique_ptr<CABCBitmap>* out);

    std::unique_ptr<SState> fState;
};

} // namespace NSVostrane
