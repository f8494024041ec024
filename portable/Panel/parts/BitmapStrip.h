#pragma once

#include "Vostrane/Core/images/CBitmap32.h"

#include <memory>
#include <vector>

// Image strips of the buttons: frames of one width stacked top to bottom.
namespace BitmapStrip
{

// The strip cut into `count` (at least 1) frames of equal height, top to
// bottom; rows left below the last whole frame are dropped. None for a
// missing or empty strip, or one lower than `count` rows.
std::vector<std::unique_ptr<NSVostrane::CBitmap32>> Slice(NSVostrane::CBitmap32 const* strip,
                                                          int count);

} // namespace BitmapStrip
