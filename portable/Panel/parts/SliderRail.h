#pragma once

#include "portable/Panel/PanelTypes.h"

namespace NSVostrane
{
class CCanvas;
class CLocalRect;
} // namespace NSVostrane

// The rail and handle of the vertical and simple sliders, assembled from
// 11-pixel strips of the rail ("CBMP" 223: the plain rail at column 0, the
// rail of morph group g at 12 + 12 g, its arc 48 further) and the handle
// ("CBMP" 216). Main thread only.
namespace SliderRail
{

void InitBitmaps();
void DisposeBitmaps();

// Positions 0..63. top and bottom: the bases of the handle's top and bottom
// rows (42 and 47 for the vertical slider, 43 and 46 for the simple one).
// Draws nothing without the bitmaps.
struct SSlider
{
    int fValue;
    int fMorphStart;
    int fMorphEnd;
    PanelTypes::TMorphGroup fGroup;
    int fTopBase;
    int fBottomBase;
};
void Draw(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& r, SSlider const& slider);

} // namespace SliderRail
