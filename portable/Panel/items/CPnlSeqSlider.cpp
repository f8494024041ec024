/*
 * Maps clicks on a vertical slider to notes within the window that the drawing part shows. The
 * window lives in fSeqGUI: SetZoom and SetOffset change it there, and ClickStep reads its low
 * limit, range and row height back to find the note. After the jump, a click on the body carries
 * on as a vertical drag, which IdleHandler keeps going.
 */
#include "portable/Panel/items/CPnlSeqSlider.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/SliderValue.h"
#include "portable/Panel/parts/CSeqSliderGUI.h"

using NSVostrane::s8;
using NSVostrane::u8;

CPnlSeqSlider::CPnlSeqSlider(NSVostrane::CGroupView* container, int x, int y)
    : CPnlKnobSliderABC(container, x, y, true)
{
    auto gui = std::make_unique<CSeqSliderGUI>(this);
    // The plain pointer must be taken before the move, which empties gui; the base owns the object
    // from then on.
    fSeqGUI = gui.get();
    SetGUI(std::move(gui));
    SetSize(CSeqSliderGUI::kWidth, CSeqSliderGUI::kHeight);
}

int CPnlSeqSlider::MapToTargetArea(short x, short y) const
{
    NSVostrane::CLocalRect body = GetRect();
    body.SetHeight(CSeqSliderGUI::kHeight);
    // A point outside the body counts as the decrement area, for which ClickStep neither requests
    // a value nor starts a drag.
    return body.IsPointIn(x, y) ? kAreaBody : kAreaDecrement;
}

bool CPnlSeqSlider::ClickStep(short x, short y)
{
    if (TryKnobAssign())
        return true;
    TakeArea(x, y);
    CControlContainerInterface* c = GetContainer();
    const u8 max = GetMaxVal();
    if (TargetArea() == kAreaBody && max != 0)
    {
        const int low = fSeqGUI->GetLowLimit();
        const int n = fSeqGUI->GetRange();
        // k counts note rows from the top, while notes rise from the bottom. With low 36, n 24 and
        // 3 pixels a row, a click 10 pixels down gives k = 3, i = 20 and v = 56.
        const int k = (y - fSeqGUI->GetTopCorr() - GetRect().fTop) / fSeqGUI->GetResolution();
        int i = static_cast<s8>(n - k - 1);
        if (i < 0)
            i = 0;
        int v = low + i;
        // The low limit is signed, so a window may begin below note 0; its rows down there ask for
        // 0.
        if (v < 0)
            v = 0;
        const u8 note = SliderValue::InRange(v, max);
        const int value = c->CtrlGetParamValue(this);
        if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
        {
            // The morph change is the distance from the value to its end point: value 60 and note
            // 72 ask for 12, unless the delta is 12 already.
            if (note != value + c->CtrlGetMorphDelta(this))
                c->CtrlRequestMorphChange(this, static_cast<char>(note - value));
        }
        else if (note != value)
            c->CtrlRequestParamChange(this, note);
    }
    fClickedUpDown = PanelTypes::kNotClicked;
    // The drag starts only after the jump has been requested.
    if (TargetArea() == kAreaBody)
        ClickDragOnClickHandler(x, y);
    return true;
}

void CPnlSeqSlider::IdleHandler()
{
    if (TargetArea() == kAreaBody)
        ClickDragIdleHandler(kVertical);
}

void CPnlSeqSlider::SetZoom(u8 zoom)
{
    fSeqGUI->SetZoom(zoom);
    Reshow();
}

void CPnlSeqSlider::SetOffset(u8 octave)
{
    fSeqGUI->SetOffset(octave);
    Reshow();
}

void CPnlSeqSlider::Reshow()
{
    // Without a panel that itself sits in a parent view there is nothing to repaint; the new
    // window is kept in fSeqGUI for the next draw.
    NSVostrane::CGroupView* panel = GetSuperView();
    if (panel != nullptr && panel->GetSuperView() != nullptr)
        Invalidate(true);
}

s8 CPnlSeqSlider::GetLowLimit() const
{
    // Answers 0 as long as the constructor has not yet set fSeqGUI.
    return fSeqGUI != nullptr ? fSeqGUI->GetLowLimit() : s8{0};
}

u8 CPnlSeqSlider::GetRange() const
{
    return fSeqGUI != nullptr ? fSeqGUI->GetRange() : u8{0};
}
