/*
 * Turns clicks into requests to the container and draws what the container reports back. A click
 * does not set the pressed look itself: UpdateGraphics later reads the parameter and repaints if
 * it differs.
 */
#include "portable/Panel/items/CPnlButtonABC.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "portable/Panel/CControlContainerInterface.h"

CPnlButtonABC::CPnlButtonABC(NSVostrane::CGroupView* parent, int x, int y, short width,
                             EButtonHeight height)
    : CPnlControl(parent, x, y)
{
    SetSize(width, static_cast<NSVostrane::s16>(height));
}

CPnlButtonABC::~CPnlButtonABC() = default;

bool CPnlButtonABC::OnClick(short, short)
{
    // A click used up by the knob assignment neither reaches the container nor takes the mouse.
    if (TryKnobAssign())
        return true;
    GetContainer()->CtrlClick(this);
    OnClickHandler();
    return true;
}

bool CPnlButtonABC::OnSecondClick(short, short)
{
    GetContainer()->CtrlSecondClick(this);
    OnClickHandler();
    return true;
}

void CPnlButtonABC::OnClickHandler()
{
    GetGui()->SetActive(false);
    // Without the capture nothing is requested.
    if (!BeginMouseCapture())
        return;
    // Tested after the capture, so a button with maximum 0 still holds the mouse until its
    // release.
    if (GetMaxVal() == 0)
        return;
    CControlContainerInterface* c = GetContainer();
    if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
    {
        c->CtrlAutoAssignMorph(this, 1);
        return;
    }
    // Value 0 asks for 1, and any other value, such as 5, asks for 0.
    c->CtrlRequestParamChange(this, c->CtrlGetParamValue(this) == 0 ? 1 : 0);
}

void CPnlButtonABC::OnRelease()
{
    // The capture may already be gone, but the container is told of the release either way.
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    GetContainer()->CtrlRelease(this);
}

void CPnlButtonABC::MouseEntered()
{
    CPnlControl::MouseEntered();
    GetGui()->SetActive(true);
    Invalidate(true);
}

void CPnlButtonABC::MouseExited()
{
    CPnlControl::MouseExited();
    GetGui()->SetActive(false);
    Invalidate(true);
}

void CPnlButtonABC::Draw()
{
    GetGui()->Draw();
}

void CPnlButtonABC::UpdateGraphics()
{
    CControlContainerInterface* c = GetContainer();
    const bool up = c->CtrlGetParamValue(this) == 0;
    const bool focus = c->CtrlGetFocus(this);
    const PanelTypes::TMorphGroup group = c->CtrlGetMorphGroup(this);
    CVelorixButtonGUI* gui = GetGui();
    // All three must match to skip the repaint; a state added to the drawing part needs a test
    // here as well.
    if (gui->IsUp() == up && gui->IsFocused() == focus && gui->GetMorphGroup() == group)
        return;
    gui->SetUpDownState(up);
    gui->SetFocused(focus);
    gui->SetMorphGroup(group);
    Invalidate(true);
}
