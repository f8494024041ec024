#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

// Reads an alert template ("ALRT"). Values are little-endian, as in the
// dialog template: the content rectangle (top, left, bottom, right), the item
// list id (16 bits) and the stages word (16 bits, kept for the record; every
// stage shows the alert).
namespace NSVostrane
{

class CMacAlertImage
{
public:
    static constexpr s32 kSize = 12;

    // XBadFormat when the resource (size bytes) is shorter than a template.
    void Unpack(const u8* data, s32 size);

    CGlobalRect fRect;
    s16 fItemsID = 0;
    u16 fStages = 0;
};

} // namespace NSVostrane
