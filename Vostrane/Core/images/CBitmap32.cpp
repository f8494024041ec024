/*
 * Builds a 32-bit bitmap by handing a newly made surface to the base class.
 */
#include "Vostrane/Core/images/CBitmap32.h"

#include "platform/draw/CSurface.h"

namespace NSVostrane
{

CBitmap32::CBitmap32(s16 width, s16 height) : CABCBitmap(MakeSurface(width, height, 32)) {}

CBitmap32::~CBitmap32() = default;

} // namespace NSVostrane
