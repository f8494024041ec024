#pragma once

#include "portable/File/EKnobMouseMode.h"
#include "portable/Panel/items/CPnlKnobSliderABC.h"
#include "portable/Patch/content/TPixel.h"

// The base of the knobs: a body turned by the mouse in one of three modes,
// over a row of two step areas (decrement left, increment right).
class CPnlKnobABC : public CPnlKnobSliderABC
{
public:
    using EMouseMode = EKnobMouseMode;
    using enum EKnobMouseMode;

    CPnlKnobABC(NSVostrane::CGroupView* container, int x, int y, bool flag);

    void IdleHandler() override;
    // The body rows, then the step row's halves.
    int MapToTargetArea(short x, short y) const override;

    // The knob's centre relative to the control's top-left corner, and its
    // radius.
    virtual TPixel GetCenter() const = 0;
    virtual short GetDiameter() const = 0;

    // The knob's value from the angle of the mouse around the centre: a
    // 270-degree sweep from the lower left (0) over the top to the lower
    // right (maximum).
    void CircularIdleHandler();

    // The knobs' mouse mode; the preferences set it. A preference that
    // outlives drags, not part of any gesture.
    static EMouseMode gMouseMode;

protected:
    // In circular mode a click on the body also remembers where it was, so
    // that the knob follows only once the mouse moved; with the drag-copy
    // key it first asks for a morph group.
    bool ClickStep(short x, short y) override;
    bool SecondClickStep(short x, short y) override;
    // The first row of the step areas and the knob's height, by size.
    virtual short GetTopOfUpDown() const = 0;
    virtual short GetKnobHeight() const = 0;
    // Stores the window-local mouse position as the gesture's grab point.
    void SetMouseStartPos();

private:
    void CircularExtras(bool withDragCopyKey);
};
