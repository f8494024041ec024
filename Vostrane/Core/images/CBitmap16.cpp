/*
 * Makes a surface of depth 16 and passes its ownership to the base class.
 */
#include "Vostrane/Core/images/CBitmap16.h"

#include "platform/draw/CSurface.h"

namespace NSVostrane
{

CBitmap16::CBitmap16(s16 width, s16 height) : CABCBitmap(MakeSurface(width, height, 16)) {}

CBitmap16::~CBitmap16() = default;

} // namespace NSVostrane
