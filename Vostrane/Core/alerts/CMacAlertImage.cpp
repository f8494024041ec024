/*
 * Decodes the fixed 12-byte alert template into its public fields, rejecting null or short data
 * before any byte is read.
 */
#include "Vostrane/Core/alerts/CMacAlertImage.h"

#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

namespace
{

s16 Little16(const u8* p)
{
    return static_cast<s16>(p[0] | (p[1] << 8));
}

} // namespace

void CMacAlertImage::Unpack(const u8* data, s32 size)
{
    if (data == nullptr || size < kSize)
        throw XBadFormat();
    // The offsets are swapped in pairs because the data stores top before left.
    fRect =
        CGlobalRect(Little16(data + 2), Little16(data + 0), Little16(data + 6), Little16(data + 4));
    fItemsID = Little16(data + 8);
    fStages = static_cast<u16>(Little16(data + 10));
}

} // namespace NSVostrane
