#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "platform/draw/CThemeParts.h"

// Platform theme parts drawn through a canvas: the canvas's port is made
// current and its drawing state is saved around the platform's drawing, so
// the canvas's own state cache stays true. Nothing is drawn by a canvas
// without a port. Main thread only.
namespace NSVostrane
{

class CABCCanvas;

// The primary group frame along the rectangle, active or inactive.
void MacDrawPrimaryGroup(CABCCanvas& canvas, const CLocalRect& rect, bool active);
// The list-box frame just outside the rectangle, active or inactive.
void MacDrawListBoxFrame(CABCCanvas& canvas, const CLocalRect& rect, bool active);
// The focus ring 2 to 3 pixels outside the rectangle; off erases those
// pixels with the back colour.
void MacDrawFocusRing(CABCCanvas& canvas, const CLocalRect& rect, bool on,
                      const CRGBColor& backColour);
// A list-view header cell, active or inactive.
void MacDrawListHeaderCell(CABCCanvas& canvas, const CLocalRect& rect, bool active);
// A small icon of the desktop's files and volumes, 16 x 16 from the
// rectangle's top-left corner and cut to it; darkened when selected.
void MacDrawSystemIcon(CABCCanvas& canvas, const CLocalRect& rect,
                       NSPlatform::CThemeParts::ESystemIcon icon, bool selected);

} // namespace NSVostrane
