#pragma once

#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

// Types shared by the panel items, their drawing parts and their containers.
namespace PanelTypes
{

// Which half of a stepper is clicked or held.
enum EClickedUpDown : int
{
    kNotClicked = 0,
    kClickedUp = 1,  // up or right: increment
    kClickedDown = 2 // down or left: decrement
};

// A morph group 0..7 (groups 1 to 8), or 8 for none.
using TMorphGroup = CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup>;

} // namespace PanelTypes

// The height of a panel button in pixels: the layouts give 14, or 12 for the
// slim style. Other heights pass through as numbers.
enum EButtonHeight : int
{
    kSlimButtonHeight = 12,
    kNormalButtonHeight = 14
};
