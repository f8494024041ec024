#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <cstddef>

namespace NSVostrane
{

// The one row buffer shared by the image decoders and the BMP writer. It
// bounds the widths they take: a BMP row or a 32-bit JPEG scanline of up to
// kBitmapRowBytes (4096 pixels); on the 16-bit JPEG path the first half holds
// the scanline and the second the error terms (2048 pixels). Main thread only:
// it is not guarded.
inline constexpr std::size_t kBitmapRowBytes = 12288;
inline constexpr s32 kMaxBitmapRowPixels = 4096;
inline constexpr s32 kMaxDitheredRowPixels = 2048;
// Bitmap sizes are signed 16-bit values.
inline constexpr s32 kMaxBitmapHeight = 32767;
extern u8 gBitmapRow[kBitmapRowBytes];

} // namespace NSVostrane
