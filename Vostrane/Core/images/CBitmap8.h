#pragma once

#include "Vostrane/Core/images/CABCBitmap.h"

namespace NSPlatform
{
class CColorTable;
}

namespace NSVostrane
{

class CPalette;

// A bitmap of 8 bits per pixel: an index into the bitmap's own colour table
// (in framework palettes 0 is white and 255 black).
class CBitmap8 : public CABCBitmap
{
public:
    // With a copy of the table; the caller keeps its table.
    CBitmap8(s16 width, s16 height, const NSPlatform::CColorTable& table);
    // With a colour table made from the palette.
    CBitmap8(s16 width, s16 height, const CPalette* palette);
    ~CBitmap8() override;

    // Index 0 becomes 255 and 255 becomes 0; other indexes stay.
    void InvertBlackAndWhite();
};

} // namespace NSVostrane
