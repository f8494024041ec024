#pragma once

#include "Vostrane/Core/geometry/CRect.h"

namespace NSVostrane
{

// A rectangle in global (screen) coordinates.
// Converting to the other system is the canvas's job.
class CGlobalRect : public CRect
{
public:
    using CRect::CRect;
    // Compares with a value of the same coordinate system only.
    bool IsEqual(const CGlobalRect& other) const { return CRect::IsEqual(other); }
};

} // namespace NSVostrane
