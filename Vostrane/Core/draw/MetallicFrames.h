#pragma once

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"

// The metallic look drawn on a window canvas: highlight white, background
// grey 0xDE00, shadow grey 0xAAAA; sunken frames have the shadow on the top
// and left edges, raised frames on the bottom and right.
namespace NSVostrane
{

// The metallic frames: in each pair the first colour is that of the top and
// left edges, the second that of the bottom and right edges.
void DrawMetallicFrame(CCanvas* canvas, const CLocalRect* rect, const CRGBColor& topLeft,
                       const CRGBColor& bottomRight);
void DrawInwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect);
void DrawOutwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect);
void DrawThickInwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect);
void DrawThickOutwardMetallicFrame(CCanvas* canvas, const CLocalRect* rect);
void DrawInwardButtonStyleMetallicFrame(CCanvas* canvas, const CLocalRect* rect);
void DrawOutwardButtonStyleMetallicFrame(CCanvas* canvas, const CLocalRect* rect);
// The first coordinate is the one across the line.
void DrawEtchedVerticalLine(CCanvas* canvas, s16 x, s16 y1, s16 y2);
void DrawEtchedHorizontalLine(CCanvas* canvas, s16 y, s16 x1, s16 x2);

} // namespace NSVostrane
