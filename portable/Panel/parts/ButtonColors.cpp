/*
 * Maps a morph group to the button's released and pressed face colours, handing out addresses of
 * shared colour objects rather than copies.
 */
#include "portable/Panel/parts/ButtonColors.h"

#include "gui/Color.h"

#include <array>

namespace ButtonColors
{

void GetColors(PanelTypes::TMorphGroup group, NSVostrane::CRGBColor const** up,
               NSVostrane::CRGBColor const** down)
{
    static const std::array<NSVostrane::CRGBColor const*, 8> kGroupFaces = {
        &Color::kBtnFaceGroup1, &Color::kBtnFaceGroup2, &Color::kBtnFaceGroup3,
        &Color::kBtnFaceGroup4, &Color::kBtnFaceGroup5, &Color::kBtnFaceGroup6,
        &Color::kBtnFaceGroup7, &Color::kBtnFaceGroup8};
    // The bound check guards the table index: 7 picks the last entry, while 8 falls through to the
    // ungrouped pair.
    if (group.fValue < kGroupFaces.size())
    {
        *up = kGroupFaces[group.fValue];
        *down = kGroupFaces[group.fValue];
        return;
    }
    *up = &Color::kBtnFaceNoGroupUp;
    *down = &Color::kBtnFaceNoGroupDn;
}

} // namespace ButtonColors
