/*
 * Adds the choice of mouse mode to the common knob and slider handling. A click first runs the
 * shared steps, which settle the target area, and then CircularExtras, which prepares the gesture
 * for following the pointer by angle. Later idle passes go by that area and by gMouseMode to the
 * circular, the drag or the step handler. In circular mode the angle is turned into a value or a
 * morph amount, depending on the gesture's lock mode.
 */
#include "portable/Panel/items/CPnlKnobABC.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CMouse.h"
#include "portable/Panel/CControlContainerInterface.h"

#include <cmath>
#include <numbers>

using NSVostrane::s16;
using NSVostrane::u8;

CPnlKnobABC::EMouseMode CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;

CPnlKnobABC::CPnlKnobABC(NSVostrane::CGroupView* container, int x, int y, bool flag)
    : CPnlKnobSliderABC(container, x, y, flag)
{
}

int CPnlKnobABC::MapToTargetArea(short x, short y) const
{
    const NSVostrane::CLocalRect r = GetRect();
    if (y < r.fTop + GetTopOfUpDown())
        return kAreaBody;
    if (x < r.fLeft + r.GetWidth() / 2 && y < r.fTop + GetKnobHeight())
        return kAreaDecrement;
    return kAreaIncrement;
}

void CPnlKnobABC::SetMouseStartPos()
{
    const NSVostrane::CMouse::CLocalState state = GetMouseState();
    Gesture().fGrabPos = TPixel{state.fX, state.fY};
}

void CPnlKnobABC::CircularExtras(bool withDragCopyKey)
{
    if (gMouseMode != kCircular)
        return;
    if (CControlGesture* g = FindGesture())
        g->fHideMouse = false;
    // The area is set by the click step, so this method has to run after it.
    if (TargetArea() != kAreaBody)
        return;
    // The circular mode follows the pointer's position, which the relative
    // tracking started by the drag handlers would hold still.
    NSVostrane::CMouse::EndMouseTracking();
    if (withDragCopyKey)
        GetContainer()->CtrlAutoAssignMorph(this, 0);
    SetMouseStartPos();
}

bool CPnlKnobABC::ClickStep(short x, short y)
{
    if (TryKnobAssign())
        return true;
    const bool taken = ClickInArea(x, y);
    // A parameter without a range never asks for a morph group.
    CircularExtras(GetMaxVal() != 0 &&
                   NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown());
    return taken;
}

bool CPnlKnobABC::SecondClickStep(short x, short y)
{
    const bool taken = CPnlKnobSliderABC::SecondClickStep(x, y);
    // Unlike the single click, a double click asks for the morph group without the drag-copy key.
    CircularExtras(GetMaxVal() != 0);
    return taken;
}

void CPnlKnobABC::IdleHandler()
{
    // The area is the one the gesture began in, not the one now under the pointer, so a drag that
    // strays over the step row goes on turning the knob.
    switch (static_cast<ETargetArea>(TargetArea()))
    {
    case kAreaBody:
        switch (gMouseMode)
        {
        case kCircular:
            CircularIdleHandler();
            return;
        case kHorizontalDrag:
            ClickDragIdleHandler(kHorizontal);
            return;
        case kVerticalDrag:
            ClickDragIdleHandler(kVertical);
            return;
        }
        return;
    case kAreaIncrement:
    case kAreaDecrement:
        UpDownIdleHandler();
        return;
    case kAreaNone:
    case kAreaReset:
        return;
    }
}

void CPnlKnobABC::CircularIdleHandler()
{
    const NSVostrane::CMouse::CLocalState state = GetMouseState();
    const TPixel p{state.fX, state.fY};
    CControlGesture const* g = FindGesture();
    // The knob ignores the mouse until it has moved from where it was clicked.
    if (g == nullptr || p == g->fGrabPos)
        return;
    const u8 max = GetMaxVal();
    if (max == 0)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    const TPixel c = GetCenter();
    // Offsets from the knob's centre; y grows downwards, so dy is negative above it.
    const auto dx = static_cast<s16>(p.x - r.fLeft - c.x);
    const auto dy = static_cast<s16>(p.y - r.fTop - c.y);
    constexpr double pi = std::numbers::pi;
    double a = 0.0;
    // The angle runs clockwise from 0 at the lower left to 1.5 pi at the lower right. For maximum
    // 127, straight left gives 0.25 pi and the value 21, straight right 1.25 pi and 106. In the
    // gap at the bottom the left side falls below 0 and the right side goes past the maximum, so
    // the limits below pull them to the nearer end.
    if (dx == 0)
        a = dy >= 0 ? 2.75 * pi : 0.75 * pi;
    else if (dx > 0)
        a = std::atan(static_cast<double>(dy) / dx) + 0.75 * pi + 0.5 * pi;
    else
        a = std::atan(static_cast<double>(dy) / dx) + 0.75 * pi - 0.5 * pi;
    // The sweep's fraction first: straight above is exactly the middle
    // (63.5 + 0.5 = 64 for maximum 127).
    int v = static_cast<s16>(static_cast<int>(a / (1.5 * pi) * max + 0.5));
    CControlContainerInterface* container = GetContainer();
    switch (g->fLockMode)
    {
    case kLockValue:
        if (v < 0)
            v = 0;
        if (v > max)
            v = max;
        // Asks only for a real change, so a resting pointer sends no repeated requests.
        if (v != container->CtrlGetParamValue(this))
            container->CtrlRequestParamChange(this, static_cast<u8>(v));
        return;
    case kLockMorph:
    {
        // The knob's angle sets the morph end point directly.
        const int value = container->CtrlGetParamValue(this);
        // The amount is limited so that value plus amount stays within 0 and the maximum: with
        // value 100, maximum 127 and an angle worth 140, 40 is cut to 27.
        int m = v - value;
        if (value + m < 0)
            m = -value;
        if (value + m > max)
            m = max - value;
        if (m != container->CtrlGetMorphDelta(this))
            container->CtrlRequestMorphChange(this, static_cast<char>(m));
        return;
    }
    case kLockNothing:
        return;
    }
}
