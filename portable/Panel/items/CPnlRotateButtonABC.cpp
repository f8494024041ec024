/*
 * Handles clicks, hovering and colouring for buttons that step through their values. ClickHandler
 * asks the container for the next value or for a morph assignment and stores no value itself; a
 * descendant's UpdateGraphics calls the one here and then reads the value back to choose the face.
 * Clicking, releasing and hovering move the frame between fClickState, fOverState and fRestState.
 */
#include "portable/Panel/items/CPnlRotateButtonABC.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/support/ArithmeticHelpers.h"
#include "gui/Color.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Utility/NamedRanges.h"

CPnlRotateButtonABC::CPnlRotateButtonABC(NSVostrane::CGroupView* parent, int x, int y)
    : CPnlControl(parent, x, y),
      fGui(std::make_unique<CFrameButtonGUI>(this, CFrameButtonGUI::kFrameNarrow))
{
    // The descendant's constructor still has to set the size and the first caption or bitmap.
    fGui->SetState(fRestState);
    fGui->SetFaceColor(Color::kBtnFaceMulti);
}

CPnlRotateButtonABC::~CPnlRotateButtonABC() = default;

bool CPnlRotateButtonABC::OnClick(short, short)
{
    if (TryKnobAssign())
        return true;
    GetContainer()->CtrlClick(this);
    ClickHandler();
    return true;
}

bool CPnlRotateButtonABC::OnSecondClick(short, short)
{
    GetContainer()->CtrlSecondClick(this);
    ClickHandler();
    return true;
}

void CPnlRotateButtonABC::ClickHandler()
{
    // The capture comes first in the test, so it is begun even when the maximum is 0, and
    // OnRelease gives it back.
    if (BeginMouseCapture() && GetMaxVal() != 0)
    {
        CControlContainerInterface* c = GetContainer();
        const int max = GetMaxVal();
        if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
            c->CtrlAutoAssignMorph(this, static_cast<char>(static_cast<NSVostrane::s8>(max)));
        else
        {
            // The upper bound is given as max + 1 so that max itself can be reached: with max 3,
            // value 2 leads to 3, and value 3 leads to 4, which wraps to 0.
            const int next = NSVostrane::WrapValue(c->CtrlGetParamValue(this) + 1, 0, max + 1);
            c->CtrlRequestParamChange(this, static_cast<unsigned char>(next));
            // Set only when a value is requested; a morph assignment leaves the frame as it was.
            fGui->SetState(fClickState);
        }
    }
    Invalidate(true);
}

void CPnlRotateButtonABC::OnRelease()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    GetContainer()->CtrlRelease(this);
    // With the mouse captured, the button may be released outside the view, so the frame depends
    // on where the mouse is now.
    fGui->SetState(IsMouseInsideView() ? fOverState : fRestState);
    Invalidate(true);
}

void CPnlRotateButtonABC::MouseEntered()
{
    CPnlControl::MouseEntered();
    fGui->SetState(fOverState);
    Invalidate(true);
}

void CPnlRotateButtonABC::MouseExited()
{
    CPnlControl::MouseExited();
    fGui->SetState(fRestState);
    Invalidate(true);
}

void CPnlRotateButtonABC::Draw()
{
    fGui->Draw();
}

void CPnlRotateButtonABC::UpdateGraphics()
{
    CControlContainerInterface* c = GetContainer();
    const NSVostrane::u8 focus = c->CtrlGetFocus(this) ? 1 : 0;
    if (focus != fFocus)
    {
        fFocus = focus;
        fGui->SetFrameFocused(focus != 0);
        Invalidate(true);
    }
    const NSVostrane::u8 group = c->CtrlGetMorphGroup(this).fValue;
    // fMorphGroup starts as kNone, which matches the face colour set in the constructor, so
    // nothing is repainted here until the group changes.
    if (group != fMorphGroup)
    {
        if (group == PanelTypes::TMorphGroup::kNone)
            fGui->SetFaceColor(Color::kBtnFaceMulti);
        else if (group == Morph::kGrp1.fValue)
            fGui->SetFaceColor(Color::kBtnFaceGroup1);
        else if (group == Morph::kGrp3.fValue)
            fGui->SetFaceColor(Color::kBtnFaceGroup3);
        fMorphGroup = group;
        Invalidate(true);
    }
}
