#pragma once

#include "portable/Panel/items/CPnlMediumKnob.h"

// The knob of a group of the parameter pages floater: a medium panel knob
// drawn over the floater's face (all transparent). It edits through the
// floater's container, which forwards its requests to the bound parameter's
// own panel control.
class CKnobFloaterKnob : public CPnlMediumKnob
{
public:
    CKnobFloaterKnob(NSVostrane::CGroupView* container, int x, int y);
};
