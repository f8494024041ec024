#pragma once

#include "Vostrane/Core/geometry/CPoint.h"

namespace NSVostrane
{

// A point in window-local coordinates: origin at the top-left corner of a window's content.
// Converting to the other system is the canvas's job.
class CLocalPoint : public CPoint
{
public:
    using CPoint::CPoint;
};

} // namespace NSVostrane
