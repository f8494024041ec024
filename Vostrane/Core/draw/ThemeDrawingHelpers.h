#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

// Platform theme parts drawn through a canvas: the canvas's port is made
// current and its drawing state is saved around the platform's drawing, so
// the canvas's own state cache stays true. Nothing is drawn by a canvas
// without a port. Main thread only.
namespace NSVostrane
{

class CABCCanvas;

// The primary group frame along the rectangle, active or inactive.
void MacDrawPrimaryGroup(CABCCanvas& canvas, const CLocalRect& rect, bool active);

} // namespace NSVostrane
