#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

// Reads a dialog template ("DLOG"). Values are little-endian: the content
// rectangle (top, left, bottom, right), the window definition id (16 bits,
// of which the low byte is kept), the visible flag, a spare byte, the
// close-box flag, a spare byte, the reference constant (32 bits), the item
// list id (16 bits), then the title as a length byte and its characters.
namespace NSVostrane
{

class CMacDialogImage
{
public:
    static constexpr int kMaxTitleLength = 255;

    CMacDialogImage() = default;

    // XBadFormat when the template or its title passes the end of the
    // resource (size bytes).
    void Unpack(const u8* data, s32 size);

    CGlobalRect fRect;
    u8 fProcID = 0;
    bool fVisible = false;
    bool fGoAway = false;
    u32 fRefCon = 0;
    s16 fItemsID = 0;
    char fTitle[kMaxTitleLength + 1] = {};
};

} // namespace NSVostrane
