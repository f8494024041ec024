/*
 * Carries a press from the mouse to the owner and the resulting up or down state to the screen.
 * Click and Release set the state and then call Notify, which picks the request route by form;
 * UpdateGraphics brings the drawing part into line with fUp.
 */
#include "gui/widgets/CTextPushButton.h"

#include "portable/Panel/customs/CPnlCustom.h"

CTextPushButton::CTextPushButton(CPnlCustom* parent, std::string const& caption)
    : NSVostrane::CControlView(parent), fGUI(this, caption), fEmbedded(true)
{
    SetInvalidateMode(kInvalidateNothing);
}

CTextPushButton::CTextPushButton(NSVostrane::CGroupView* parent, std::string const& caption,
                                 std::string const& tooltip)
    : NSVostrane::CControlView(parent), fGUI(this, caption), fEmbedded(false)
{
    if (!tooltip.empty())
        SetToolTipText(tooltip.c_str());
}

CTextPushButton::~CTextPushButton()
{
    if (fEmbedded && GetSuperView() != nullptr)
        GetSuperView()->RemoveSubView(this);
}

bool CTextPushButton::GetRequestedChange()
{
    const bool clicked = fClicked;
    fClicked = false;
    return clicked;
}

void CTextPushButton::Notify()
{
    if (!fEmbedded)
    {
        ForceSetup();
        return;
    }
    if (NSVostrane::CGroupView* parent = GetSuperView())
        parent->HandleChangeRequests();
    // Called directly, because this form does not go through ForceSetup.
    UpdateGraphics();
}

void CTextPushButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (BeginMouseCapture())
    {
        fUp = false;
        // Set before Notify, since the owner polls inside the cycle it runs.
        fClicked = true;
        Notify();
    }
    NSVostrane::CControlView::Click(spec);
}

void CTextPushButton::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    // Reset even without the capture, so a lost capture cannot leave the button down.
    fUp = true;
    Notify();
    NSVostrane::CControlView::Release();
}

void CTextPushButton::CaptureLost()
{
    Release();
}

void CTextPushButton::Draw()
{
    fGUI.Draw(GetRect());
}

void CTextPushButton::UpdateGraphics()
{
    if (fGUI.IsUp() == fUp)
        return;
    fGUI.SetUpDownState(fUp);
    Invalidate(true);
}
