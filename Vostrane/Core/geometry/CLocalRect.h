#pragma once

#include "Vostrane/Core/geometry/CRect.h"

namespace NSVostrane
{

// A rectangle in window-local coordinates: origin at the top-left corner of a window's content.
// Every view of a window uses them, whatever its depth in the view tree. Converting to the other
// system is the canvas's job.
class CLocalRect : public CRect
{
public:
    using CRect::CRect;
    // Compares with a value of the same coordinate system only.
    bool IsEqual(const CLocalRect& other) const { return CRect::IsEqual(other); }
};

} // namespace NSVostrane
