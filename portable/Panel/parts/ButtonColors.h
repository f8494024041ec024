#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "portable/Panel/PanelTypes.h"

namespace ButtonColors
{

// The face colours of a button of the morph group: a group (0..7) gives its
// group colour for both states; no group (8, or anything else) gives the
// released and pressed faces of the colour mode. The pointers stay valid
// for the program's life.
void GetColors(PanelTypes::TMorphGroup group, NSVostrane::CRGBColor const** up,
               NSVostrane::CRGBColor const** down);

} // namespace ButtonColors
