/*
 * Provides the storage, zero at start-up, for the row buffer that the BMP code fills.
 */
#include "Vostrane/Core/images/BitmapRow.h"

namespace NSVostrane
{

u8 gBitmapRow[kBitmapRowBytes];

} // namespace NSVostrane
