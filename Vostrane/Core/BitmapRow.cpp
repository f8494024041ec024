/*
 * Defines the single global row buffer of kBitmapRowBytes bytes, zero-filled at program start.
 */
#include "Vostrane/Core/BitmapRow.h"

namespace NSVostrane
{

u8 gBitmapRow[kBitmapRowBytes];

} // namespace NSVostrane
