/*
 * Runs a two-arrow stepper. A press is announced to the container, the held arrow is kept in
 * fClicked, and the inherited up/down handlers do the stepping while the mouse is held.
 * UpdateGraphics compares the drawing part with the present state and redraws only on a
 * difference.
 */
#include "portable/Panel/CPnlUpDownButton.h"

#include "portable/Panel/CControlContainerInterface.h"

CPnlUpDownButton::CPnlUpDownButton(NSVostrane::CGroupView* parent, int x, int y)
    : CPnlControl(parent, x, y), fGui(std::make_unique<CUpDownButtonGUI>(this))
{
    SetSize(CUpDownButtonGUI::kWidth, CUpDownButtonGUI::kHeight);
}

CPnlUpDownButton::~CPnlUpDownButton() = default;

bool CPnlUpDownButton::IgnoresClicks() const
{
    return GetContainer()->CtrlGetMorphGroup(this).fValue != PanelTypes::TMorphGroup::kNone &&
           GetMaxVal() != 127;
}

bool CPnlUpDownButton::OnClick(short, short y)
{
    // Either case uses up the click: nothing steps and the container is not told, so no undo
    // gesture starts.
    if (TryKnobAssign() || IgnoresClicks())
        return true;
    // Must come before the first step, since the container records the value to go back to here.
    GetContainer()->CtrlClick(this);
    ClickHandler(y);
    return true;
}

bool CPnlUpDownButton::OnSecondClick(short, short y)
{
    if (IgnoresClicks())
        return true;
    GetContainer()->CtrlSecondClick(this);
    ClickHandler(y);
    return true;
}

void CPnlUpDownButton::ClickHandler(short coordinate)
{
    fGui->SetActive(false);
    // With fTop 100, y 109 is the upper arrow and y 110 the lower one.
    fClicked = coordinate < GetRect().fTop + 10 ? PanelTypes::kClickedUp : PanelTypes::kClickedDown;
    UpDownOnClickHandler(fClicked == PanelTypes::kClickedUp ? kUp : kDown);
}

void CPnlUpDownButton::Idle()
{
    if (DoesViewHaveMouseCapture())
        UpDownIdleHandler();
}

void CPnlUpDownButton::Release()
{
    // Cleared before UpdateGraphics below, which then finds the drawn arrow out of date and
    // redraws it.
    fClicked = PanelTypes::kNotClicked;
    UpDownReleaseHandler();
    GetContainer()->CtrlRelease(this);
    UpdateGraphics();
}

void CPnlUpDownButton::MouseEntered()
{
    CPnlControl::MouseEntered();
    fGui->SetActive(true);
    Invalidate(true);
}

void CPnlUpDownButton::MouseExited()
{
    CPnlControl::MouseExited();
    fGui->SetActive(false);
    Invalidate(true);
}

void CPnlUpDownButton::Draw()
{
    fGui->Draw(GetRect());
}

void CPnlUpDownButton::UpdateGraphics()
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
