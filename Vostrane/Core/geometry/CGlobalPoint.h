#pragma once

#include "Vostrane/Core/geometry/CPoint.h"

namespace NSVostrane
{

// A point in global (screen) coordinates.
// Converting to the other system is the canvas's job.
class CGlobalPoint : public CPoint
{
public:
    using CPoint::CPoint;
};

} // namespace NSVostrane
