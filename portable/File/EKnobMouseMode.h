#pragma once

// How a drag turns a panel knob (and the small knobs of dialogs and
// floaters): the knob points at the mouse around its centre, or a
// horizontal or vertical drag moves its value. Kept in the preferences by
// number.
enum EKnobMouseMode : int
{
    kCircular = 0,
    kHorizontalDrag = 1,
    kVerticalDrag = 2
};
