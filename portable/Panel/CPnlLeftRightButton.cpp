#include "portable/Panel/CPnlLeftRightButton.h"

#include "portable/Panel/CControlContainerInterface.h"

CPnlLeftRightButton::CPnlLeftRightButton(NSVostrane::CGroupView* parent, int x, int y)
    : CPnlControl(parent, x, y), fGui(std::make_unique<CLeftRightButtonGUI>(this))
{
    SetSize(CLeftRightButtonGUI::kWidth, CLeftRightButtonGUI::kHeight);
}

CPnlLeftRightButton::~CPnlLeftRightButton() = default;

bool CPnlLeftRightButton::IgnoresClicks() const
{
    return GetContainer()->CtrlGetMorphGroup(this).fValue != PanelTypes::TMorphGroup::kNone &&
           GetMaxVal() != 127;
}

bool CPnlLeftRightButton::OnClick(short x, short)
{
    if (TryKnobAssign() || IgnoresClicks())
        return true;
    GetContainer()->CtrlClick(this);
    ClickHandler(x);
    return true;
}

bool CPnlLeftRightButton::OnSecondClick(short x, short)
{
    if (IgnoresClicks())
        return true;
    GetContainer()->CtrlSecondClick(this);
    ClickHandler(x);
    return true;
}

void CPnlLeftRightButton::ClickHandler(short coordinate)
{
    fGui->SetActive(false);
    fClicked =
        coordinate <= GetRect().fLeft + 10 ? PanelTypes::kClickedDown : PanelTypes::kClickedUp;
    UpDownOnClickHandler(fClicked == PanelTypes::kClickedUp ? kUp : kDown);
}

void CPnlLeftRightButton::Idle()
{
    if (DoesViewHaveMouseCapture())
        UpDownIdleHandler();
}

void CPnlLeftRightButton::Release()
{
    fClicked = PanelTypes::kNotClicked;
    UpDownReleaseHandler();
    GetContainer()->CtrlRelease(this);
    UpdateGraphics();
}

void CPnlLeftRightButton::MouseEntered()
{
    CPnlControl::MouseEntered();
    fGui->SetActive(true);
    Invalidate(true);
}

void CPnlLeftRightButton::MouseExited()
{
    CPnlControl::MouseExited();
    fGui->SetActive(false);
    Invalidate(true);
}

void CPnlLeftRightButton::Draw()
{
    fGui->Draw(GetRect());
}

void CPnlLeftRightButton::UpdateGraphics()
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
