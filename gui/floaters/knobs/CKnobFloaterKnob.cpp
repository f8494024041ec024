/*
 * Builds a medium panel knob and switches it to all-transparent drawing.
 */
#include "gui/floaters/knobs/CKnobFloaterKnob.h"

CKnobFloaterKnob::CKnobFloaterKnob(NSVostrane::CGroupView* container, int x, int y)
    : CPnlMediumKnob(container, x, y)
{
    SetTransparentMode(kViewRectAllTransparent);
}
