/*
 * Turns the row of a click into a value and requests it at once, then hands the press to the base
 * through ClickInArea. While the press lasts, IdleHandler carries it on as a drag or as stepping,
 * depending on the area that was hit.
 */
#include "portable/Panel/items/CPnlSimpleSlider.h"

#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/SliderValue.h"
#include "portable/Panel/parts/CSimpleSliderGUI.h"

using NSVostrane::s8;
using NSVostrane::u8;

CPnlSimpleSlider::CPnlSimpleSlider(NSVostrane::CGroupView* container, int x, int y)
    : CPnlKnobSliderABC(container, x, y, true)
{
    SetGUI(std::make_unique<CSimpleSliderGUI>(this));
    SetSize(CSimpleSliderGUI::kWidth, CSimpleSliderGUI::kHeight);
}

int CPnlSimpleSlider::MapToTargetArea(short x, short y) const
{
    return GetRect().IsPointIn(x, y) ? kAreaBody : kAreaDecrement;
}

bool CPnlSimpleSlider::ClickStep(short x, short y)
{
    if (TryKnobAssign())
        return true;
    // Each row is worth 3. Row 42 gives 1; row 43 gives -2, which is stored as 254 and read back
    // as -2 by the signed test below, so it requests nothing.
    const auto v = static_cast<u8>(127 - 3 * (y - GetRect().fTop));
    CControlContainerInterface* c = GetContainer();
    if (GetMaxVal() != 0 && static_cast<s8>(v) >= 0)
    {
        const u8 jump = SliderValue::InRange(v, GetMaxVal());
        if (jump != c->CtrlGetParamValue(this))
            c->CtrlRequestParamChange(this, jump);
    }
    // Comes after the jump so that the drag goes on from the clicked row.
    return ClickInArea(x, y);
}

void CPnlSimpleSlider::IdleHandler()
{
    switch (static_cast<ETargetArea>(TargetArea()))
    {
    case kAreaBody:
        ClickDragIdleHandler(kVertical);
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
