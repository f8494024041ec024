/*
 * Turns the mouse events on a two-arrow stepper into calls of the up/down handlers and mirrors the
 * result in the drawing part. A click settles the arrow once and keeps it in fClicked until the
 * release, so idle passes go on with the same direction wherever the pointer moves. The derived
 * class must hand over the drawing part before the first click, hover, draw or update, as these
 * use fGui directly.
 */
#include "portable/Panel/items/CPnlIncDecButtonABC.h"

#include "portable/Panel/CControlContainerInterface.h"

CPnlIncDecButtonABC::CPnlIncDecButtonABC(NSVostrane::CGroupView* parent, int x, int y,
                                         NSVostrane::s16 width, NSVostrane::s16 height)
    : CPnlControl(parent, x, y)
{
    SetSize(width, height);
}

CPnlIncDecButtonABC::~CPnlIncDecButtonABC() = default;

bool CPnlIncDecButtonABC::IgnoresClicks() const
{
    // With a maximum of 63 a morphed parameter ignores the click; with 127 it still steps.
    return GetContainer()->CtrlGetMorphGroup(this).fValue != PanelTypes::TMorphGroup::kNone &&
           GetMaxVal() != 127;
}

bool CPnlIncDecButtonABC::OnClick(short x, short y)
{
    // Knob assignment is tried first, so it also works on a parameter that ignores clicks.
    if (TryKnobAssign() || IgnoresClicks())
        return true;
    GetContainer()->CtrlClick(this);
    ClickHandler(x, y);
    return true;
}

bool CPnlIncDecButtonABC::OnSecondClick(short x, short y)
{
    if (IgnoresClicks())
        return true;
    GetContainer()->CtrlSecondClick(this);
    ClickHandler(x, y);
    return true;
}

void CPnlIncDecButtonABC::ClickHandler(short x, short y)
{
    fGui->SetActive(false);
    fClicked = ArrowAt(x, y);
    UpDownOnClickHandler(fClicked == PanelTypes::kClickedUp ? kUp : kDown);
}

void CPnlIncDecButtonABC::Idle()
{
    if (DoesViewHaveMouseCapture())
        UpDownIdleHandler();
}

void CPnlIncDecButtonABC::OnRelease()
{
    // Cleared before UpdateGraphics, which then finds the part still showing a held arrow and
    // redraws it.
    fClicked = PanelTypes::kNotClicked;
    UpDownReleaseHandler();
    GetContainer()->CtrlRelease(this);
    UpdateGraphics();
}

void CPnlIncDecButtonABC::MouseEntered()
{
    CPnlControl::MouseEntered();
    fGui->SetActive(true);
    Invalidate(true);
}

void CPnlIncDecButtonABC::MouseExited()
{
    CPnlControl::MouseExited();
    fGui->SetActive(false);
    Invalidate(true);
}

void CPnlIncDecButtonABC::Draw()
{
    fGui->Draw(GetRect());
}

void CPnlIncDecButtonABC::UpdateGraphics()
{
    CControlContainerInterface* c = GetContainer();
    const PanelTypes::TMorphGroup group = c->CtrlGetMorphGroup(this);
    const bool focus = c->CtrlGetFocus(this);
    if (fGui->GetMorphGroup() == group && fGui->IsFocused() == focus &&
        fGui->GetState() == fClicked)
        return;
    fGui->SetFocused(focus);
    fGui->SetState(fClicked);
    fGui->SetMorphGroup(group);
    Invalidate(true);
}
