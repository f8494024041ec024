/*
 * Checks a dialog template's size, then copies its fields out from fixed offsets.
 */
#include "Vostrane/Core/dialogs/CMacDialogImage.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr s32 kFixedSize = 21;

s16 Little16(const u8* p)
{
    return static_cast<s16>(p[0] | (p[1] << 8));
}

} // namespace

void CMacDialogImage::Unpack(const u8* data, s32 size)
{
    // The order matters: the title length at offset 20 is read only once 21 bytes are known to
    // exist. A 10-character title needs 31.
    if (size < kFixedSize || kFixedSize + data[20] > size)
        throw XBadFormat();
    // The data has top before left; the rectangle takes left first.
    fRect =
        CGlobalRect(Little16(data + 2), Little16(data + 0), Little16(data + 6), Little16(data + 4));
    fProcID = data[8];
    fVisible = data[10] != 0;
    fGoAway = data[12] != 0;
    fRefCon = static_cast<u32>(data[14]) | (static_cast<u32>(data[15]) << 8) |
              (static_cast<u32>(data[16]) << 16) | (static_cast<u32>(data[17]) << 24);
    fItemsID = Little16(data + 18);
    std::memcpy(fTitle, data + kFixedSize, data[20]);
    fTitle[data[20]] = 0;
}

} // namespace NSVostrane
