/*
 * Turns a click on a vertical slider into a value jump, a morph change or a button step, depending
 * on the row hit. ClickStep does the part that happens once; IdleHandler then goes on with the
 * same area, dragging for the body and stepping for the two buttons.
 */
#include "portable/Panel/items/CPnlVerticalSlider.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/SliderValue.h"
#include "portable/Panel/parts/CVerticalSliderGUI.h"

#include <algorithm>

using NSVostrane::s8;
using NSVostrane::u8;

CPnlVerticalSlider::CPnlVerticalSlider(NSVostrane::CGroupView* container, int x, int y)
    : CPnlKnobSliderABC(container, x, y, true)
{
    SetGUI(std::make_unique<CVerticalSliderGUI>(this));
    SetSize(CVerticalSliderGUI::kWidth, CVerticalSliderGUI::kHeight);
}

// Only the row counts. A point above the slider still maps to the body and one below it to the
// decrement button, so kAreaNone is not an answer here.
int CPnlVerticalSlider::MapToTargetArea(short, short y) const
{
    const int row = y - GetRect().fTop;
    if (row < CVerticalSliderGUI::kTopOfUpButton)
        return kAreaBody;
    if (row < CVerticalSliderGUI::kTopOfDownButton)
        return kAreaIncrement;
    return kAreaDecrement;
}

bool CPnlVerticalSlider::ClickStep(short x, short y)
{
    if (TryKnobAssign())
        return true;
    TakeArea(x, y);
    CControlContainerInterface* c = GetContainer();
    const u8 max = GetMaxVal();
    if (TargetArea() == kAreaBody && max != 0)
    {
        const int rTop = GetRect().fTop;
        const u8 value = c->CtrlGetParamValue(this);
        if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
        {
            const u8 v = SliderValue::InRange(
                SliderValue::ValueFromCoord(y, rTop, rTop + CVerticalSliderGUI::kTopOfUpButton),
                max);
            // The morph amount is the clicked value relative to the current one: value 100 and a
            // click worth 40 ask for -60.
            const auto m = static_cast<s8>(v - value);
            if (v != value && m != c->CtrlGetMorphDelta(this))
                c->CtrlRequestMorphChange(this, static_cast<char>(m));
        }
        else
        {
            const int top = rTop + 1;
            const int bottom = rTop + 45;
            // Finds the handle's row, since a click within two rows of it starts a drag without a
            // jump. Value 64 gives 63 / (127 / 44) = 21.8, so the handle is 21 rows below top.
            const int handle = std::clamp(
                static_cast<int>((127 - value) / (127.0 / (bottom - top)) + top), top, bottom);
            if (y < handle - 2 || y > handle + 2)
                c->CtrlRequestParamChange(
                    this, SliderValue::InRange(SliderValue::ValueFromCoord(y, top, bottom), max));
        }
    }
    StartAreaHandler(x, y);
    return true;
}

void CPnlVerticalSlider::IdleHandler()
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
