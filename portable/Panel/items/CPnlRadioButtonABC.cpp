/*
 * Runs a grid of cells as one control. A click is reported to the container, then ClickHandler
 * maps the point to a cell and requests that cell's number. The selection shown does not change
 * there: UpdateGraphics reads it back from the container. InitSize must run before drawing,
 * hovering or updating, as these use fGui directly.
 */
#include "portable/Panel/items/CPnlRadioButtonABC.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "portable/Panel/CControlContainerInterface.h"

CPnlRadioButtonABC::CPnlRadioButtonABC(NSVostrane::CGroupView* parent, int x, int y)
    : CPnlControl(parent, x, y)
{
}

CPnlRadioButtonABC::~CPnlRadioButtonABC() = default;

void CPnlRadioButtonABC::InitSize(std::unique_ptr<CABCRadioButtonGUI> gui)
{
    fGui = std::move(gui);
    // The size is read through fGui because gui is empty after the move.
    SetSize(fGui->GetTotalWidth(), fGui->GetTotalHeight());
}

bool CPnlRadioButtonABC::OnClick(short x, short y)
{
    // A click taken as a knob assignment ends here: the container gets no CtrlClick and the value
    // stays. A second click has no such step.
    if (TryKnobAssign())
        return true;
    GetContainer()->CtrlClick(this);
    ClickHandler(x, y);
    return true;
}

bool CPnlRadioButtonABC::OnSecondClick(short x, short y)
{
    GetContainer()->CtrlSecondClick(this);
    ClickHandler(x, y);
    return true;
}

void CPnlRadioButtonABC::ClickHandler(short x, short y)
{
    // The capture is begun before the maximum is looked at, so a control with maximum 0 holds it
    // too; OnRelease ends it in either case.
    if (!BeginMouseCapture() || GetMaxVal() == 0)
        return;
    const NSVostrane::u8 n = MapToButton(x, y);
    CControlContainerInterface* c = GetContainer();
    if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
    {
        c->CtrlAutoAssignMorph(this, static_cast<char>(static_cast<NSVostrane::s8>(GetMaxVal())));
        return;
    }
    if (n != c->CtrlGetParamValue(this))
        c->CtrlRequestParamChange(this, n);
}

void CPnlRadioButtonABC::OnRelease()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    GetContainer()->CtrlRelease(this);
}

void CPnlRadioButtonABC::MouseEntered()
{
    CPnlControl::MouseEntered();
    fGui->SetActive(true);
    Invalidate(true);
}

void CPnlRadioButtonABC::MouseExited()
{
    CPnlControl::MouseExited();
    fGui->SetActive(false);
    Invalidate(true);
}

void CPnlRadioButtonABC::Draw()
{
    fGui->Draw(GetRect());
}

void CPnlRadioButtonABC::UpdateGraphics()
{
    CControlContainerInterface* c = GetContainer();
    const NSVostrane::u8 value = c->CtrlGetParamValue(this);
    const bool focus = c->CtrlGetFocus(this);
    const PanelTypes::TMorphGroup group = c->CtrlGetMorphGroup(this);
    // The drawing part is itself the record of what is on screen, so a difference in any one of
    // the three is enough for a repaint.
    if (fGui->GetSelected() == value && fGui->IsFocused() == focus &&
        fGui->GetMorphGroup() == group)
        return;
    fGui->SetSelected(value);
    fGui->SetFocused(focus);
    fGui->SetMorphGroup(group);
    Invalidate(true);
}
