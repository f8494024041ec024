/*
 * Gives sequences that do not override GetFrameRect an empty rectangle, whatever the frame.
 */
#include "Vostrane/Core/images/CABCBitmapSequence.h"

namespace NSVostrane
{

CLocalRect CABCBitmapSequence::GetFrameRect(s16, s16, u16) const
{
    return CLocalRect(0, 0, 0, 0);
}

} // namespace NSVostrane
