#pragma once

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

class CPalette;

// The size and layout of a bitmap; all zero by default.
class CBitmapInfo
{
public:
    s16 fWidth = 0;
    s16 fHeight = 0;
    s32 fRowBytes = 0;
    u8 fBitDepth = 0;
    const CPalette* fPalette = nullptr; // bitmaps keep a colour table, never a palette object
};

} // namespace NSVostrane
