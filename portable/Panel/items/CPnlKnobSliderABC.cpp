/*
 * Runs the mouse gestures of knobs and sliders and keeps their drawing part up to date. A click
 * stores the target area both in the gesture and in the control: idle passes and the release read
 * the gesture's copy, while a double click takes the control's copy into its own gesture. The
 * handlers ask the container for changes, and UpdateGraphics reads the state back from it and
 * passes it to the drawing part. The static gMouseView is shared by all instances and marks the
 * one being hovered.
 */
#include "portable/Panel/items/CPnlKnobSliderABC.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "portable/Panel/CControlContainerInterface.h"

using NSVostrane::s8;
using NSVostrane::u8;

CPnlKnobSliderABC* CPnlKnobSliderABC::gMouseView = nullptr;

CPnlKnobSliderABC::CPnlKnobSliderABC(NSVostrane::CGroupView* container, int x, int y, bool flag)
    : CPnlControl(container, x, y), fFlag(flag)
{
}

CPnlKnobSliderABC::~CPnlKnobSliderABC()
{
    // Keeps the shared pointer from outliving the control it points to.
    if (gMouseView == this)
        gMouseView = nullptr;
}

void CPnlKnobSliderABC::Idle()
{
    // Without the capture no drag or repeat is running, and the idle pass does nothing.
    if (DoesViewHaveMouseCapture())
        GestureStep([this] { IdleHandler(); });
}

int CPnlKnobSliderABC::TargetArea() const
{
    CControlGesture const* g = FindGesture();
    return g != nullptr ? g->fTargetArea : kAreaNone;
}

bool CPnlKnobSliderABC::OnClick(short x, short y)
{
    return GestureStep([&] { return ClickStep(x, y); });
}

bool CPnlKnobSliderABC::ClickStep(short x, short y)
{
    // A click used up by knob assignment counts as taken but sets no target area, so no drag or
    // step starts from it.
    if (TryKnobAssign())
        return true;
    return ClickInArea(x, y);
}

bool CPnlKnobSliderABC::ClickInArea(short x, short y)
{
    TakeArea(x, y);
    return StartAreaHandler(x, y);
}

void CPnlKnobSliderABC::TakeArea(short x, short y)
{
    GetContainer()->CtrlClick(this);
    fClickedArea = MapToTargetArea(x, y);
    // Must be set before StartAreaHandler, which reads the area back through TargetArea.
    Gesture().fTargetArea = fClickedArea;
    fClickedUpDown = PanelTypes::kNotClicked;
}

bool CPnlKnobSliderABC::StartAreaHandler(short x, short y)
{
    switch (static_cast<ETargetArea>(TargetArea()))
    {
    case kAreaNone:
        return false;
    case kAreaBody:
        ClickDragOnClickHandler(x, y);
        return true;
    case kAreaIncrement:
        fClickedUpDown = PanelTypes::kClickedUp;
        UpDownOnClickHandler(kUp);
        return true;
    case kAreaDecrement:
        fClickedUpDown = PanelTypes::kClickedDown;
        UpDownOnClickHandler(kDown);
        return true;
    case kAreaReset:
        ResetHandler();
        return true;
    }
    return false;
}

void CPnlKnobSliderABC::ResetHandler()
{
    // Without the capture nothing is reset.
    if (!BeginMouseCapture())
        return;
    if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
        ResetMorphValue();
    else
        ResetParamValue();
}

bool CPnlKnobSliderABC::OnSecondClick(short x, short y)
{
    return GestureStep([&] { return SecondClickStep(x, y); });
}

bool CPnlKnobSliderABC::SecondClickStep(short x, short y)
{
    GetContainer()->CtrlSecondClick(this);
    // The area comes from the first click, not from x and y, so a pointer that slipped between the
    // clicks still acts on the same part.
    Gesture().fTargetArea = fClickedArea;
    switch (static_cast<ETargetArea>(fClickedArea))
    {
    case kAreaNone:
        BeginMouseCapture();
        return false;
    case kAreaBody:
        ClickDragOnSecondClickHandler(x, y);
        return true;
    case kAreaIncrement:
        fClickedUpDown = PanelTypes::kClickedUp;
        UpDownOnSecondClickHandler(kUp);
        return true;
    case kAreaDecrement:
        fClickedUpDown = PanelTypes::kClickedDown;
        UpDownOnSecondClickHandler(kDown);
        return true;
    case kAreaReset:
        ResetHandler();
        return true;
    }
    return false;
}

void CPnlKnobSliderABC::ResetParamValue()
{
    if (GetMaxVal() == 0)
        return;
    // Rounds the middle up for an odd maximum: 127 gives 64, while 10 gives 5.
    GetContainer()->CtrlRequestParamChange(this, static_cast<u8>((GetMaxVal() + 1) / 2));
}

void CPnlKnobSliderABC::ResetMorphValue()
{
    if (GetMaxVal() == 0)
        return;
    if (GetContainer()->CtrlGetMorphGroup(this).fValue != PanelTypes::TMorphGroup::kNone)
        GetContainer()->CtrlRequestMorphChange(this, 0);
}

void CPnlKnobSliderABC::OnRelease()
{
    // Cleared ahead of UpdateGraphics at the end, which compares it with the arrow the part shows
    // as held.
    fClickedUpDown = PanelTypes::kNotClicked;
    switch (static_cast<ETargetArea>(TargetArea()))
    {
    case kAreaBody:
        ClickDragReleaseHandler();
        break;
    case kAreaIncrement:
    case kAreaDecrement:
        UpDownReleaseHandler();
        break;
    case kAreaNone:
    case kAreaReset:
        // These areas have no release handler of their own, so the capture taken by the reset or
        // by a double click outside the areas ends here.
        if (DoesViewHaveMouseCapture())
            EndMouseCapture();
        break;
    }
    GetContainer()->CtrlRelease(this);
    UpdateGraphics();
}

void CPnlKnobSliderABC::ReleaseAllDragOperations()
{
    fClickedUpDown = PanelTypes::kNotClicked;
    CPnlControl::ReleaseAllDragOperations();
}

void CPnlKnobSliderABC::MouseEntered()
{
    // Set before the update is requested, because the hover state shown is derived from this
    // pointer.
    gMouseView = this;
    GetContainer()->CtrlForceUpdateGraphics(this);
    CPnlControl::MouseEntered();
}

void CPnlKnobSliderABC::MouseExited()
{
    gMouseView = nullptr;
    GetContainer()->CtrlForceUpdateGraphics(this);
    CPnlControl::MouseExited();
}

void CPnlKnobSliderABC::Draw()
{
    if (fGUI)
        fGUI->Draw(GetRect());
}

bool CPnlKnobSliderABC::IsShown(PanelTypes::TMorphGroup group, s8 amount, u8 value, bool focus,
                                bool withAmount) const
{
    // fLastMorph and fLastValue hold the unscaled numbers; the part itself gets scaled ones, so
    // they can't be compared with what it holds.
    return group == fGUI->GetMorphGroup() && (!withAmount || amount == fLastMorph) &&
           value == fLastValue && focus == fGUI->IsFocused() &&
           fClickedUpDown == fGUI->GetClickedUpDown() &&
           (gMouseView == this) == fGUI->GetUpDownState();
}

void CPnlKnobSliderABC::ShowState(PanelTypes::TMorphGroup group, bool focus)
{
    fGUI->SetMorphGroup(group);
    fGUI->SetFocused(focus);
    fGUI->SetClickedUpDown(fClickedUpDown);
    fGUI->SetUpDownState(gMouseView == this);
    Invalidate(true);
}

int CPnlKnobSliderABC::Scaled(int value) const
{
    // Without a range there is nothing to scale (and no division).
    if (GetMaxVal() == 0)
        return 0;
    // The integer division drops the fraction: value 31 of maximum 63 becomes 3937 / 63 = 62. With
    // maximum 127 the value comes out unchanged.
    return value * 127 / GetMaxVal();
}

void CPnlKnobSliderABC::UpdateGraphics()
{
    if (!fGUI)
        return;
    CControlContainerInterface* c = GetContainer();
    const PanelTypes::TMorphGroup group = c->CtrlGetMorphGroup(this);
    const s8 amount = c->CtrlGetMorphDelta(this);
    const u8 value = c->CtrlGetParamValue(this);
    const bool focus = c->CtrlGetFocus(this);
    if (IsShown(group, amount, value, focus, true))
        return;
    // Recorded only when something is about to be shown, so that the next call can tell whether
    // anything changed.
    fLastValue = value;
    fLastMorph = amount;
    if (amount != 0 && GetMaxVal() != 127)
    {
        // A parameter of another range shows its morph over the whole sweep.
        fGUI->SetValue(0);
        fGUI->SetMorphStartValue(0);
        fGUI->SetMorphEndValue(127);
    }
    else
    {
        // With maximum 127, value 60 and amount 20 give a morph from 60 to 80. For other ranges
        // the amount is 0 here, so start and end coincide.
        fGUI->SetValue(Scaled(value));
        fGUI->SetMorphStartValue(Scaled(value));
        fGUI->SetMorphEndValue(Scaled(value + amount));
    }
    ShowState(group, focus);
}
