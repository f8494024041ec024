#pragma once

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

// Reads one item of an item list ("DITL"). Values are little-endian; an item
// is 4 reserved bytes, the rectangle (top, left, bottom, right), a type byte
// (bit 7 set: disabled; bits 0-6 the type), the data length L and L data
// bytes, padded to an even length.
namespace NSVostrane
{

class CMacDialogItemInfo
{
public:
    CMacDialogItemInfo();

    // Fills the fields from the item at data, of which available bytes lie
    // inside the resource, numbering it index + 1. Answers the bytes the
    // item takes (14 + L, plus 1 when L is odd). XBadFormat when the item
    // passes the end of the resource. Texts are cut to 240 characters.
    u16 Unpack(const u8* data, s32 available, u16 index);

    CLocalRect fRect;
    CDialogItemInfo::EType fType = CDialogItemInfo::kUnknown;
    u16 fItemID = 0;
    bool fEnableFlag = true;
    char fString[CDialogItemInfo::kMaxTextLength + 1] = {};
    s16 fContentsResourceID = -1;
};

} // namespace NSVostrane
