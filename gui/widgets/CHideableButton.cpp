/*
 * Separates what the owner wants, held in the public fields, from what is on screen, held by the
 * drawing part and the view's position. UpdateGraphics compares the two and calls Show only when
 * they differ. A click changes neither; it records a request and starts the cycle in which the
 * owner may answer it.
 */
#include "gui/widgets/CHideableButton.h"

CHideableButton::CHideableButton(NSVostrane::CGroupView* parent, std::string const& caption,
                                 std::string const& tooltip)
    : NSVostrane::CControlView(parent), fGUI(this, caption)
{
    if (!tooltip.empty())
        SetToolTipText(tooltip.c_str());
}

bool CHideableButton::GetRequestedChange(bool* state)
{
    if (!fClicked)
        return false;
    fClicked = false;
    *state = fRequestedState;
    return true;
}

bool CHideableButton::TakeClick()
{
    if (!BeginMouseCapture())
        return false;
    // Derived from the owner's field, so a second click before the owner has applied the first
    // asks for the same state again.
    fRequestedState = !fCheckState;
    fClicked = true;
    return true;
}

void CHideableButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (TakeClick())
        ForceSetup();
    NSVostrane::CControlView::Click(spec);
}

void CHideableButton::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    NSVostrane::CControlView::Release();
}

void CHideableButton::Draw()
{
    fGUI.Draw(GetRect());
}

void CHideableButton::PositionChanged(NSVostrane::CLocalRect const* oldRect,
                                      NSVostrane::CLocalRect const* newRect)
{
    // Hiding stores the visible rectangle. The move back starts at the hidden place and is
    // skipped, as is a repeated hide, so the stored rectangle survives.
    if (oldRect->fLeft != kHiddenPlace)
        fRememberedRect = *oldRect;
    NSVostrane::CControlView::PositionChanged(oldRect, newRect);
}

bool CHideableButton::IsShown() const
{
    return fGUI.IsUp() == !fCheckState && fGUI.IsFocused() == fFocused &&
           IsAtHiddenPlace() == fHidden;
}

void CHideableButton::Show()
{
    if (fHidden)
        PositionXY(kHiddenPlace, kHiddenPlace);
    else if (IsAtHiddenPlace())
        // A button moved while visible stays where it was put: only the
        // way back from the hidden place uses the remembered rectangle.
        Position(&fRememberedRect);
    fGUI.SetUpDownState(!fCheckState);
    fGUI.SetFocused(fFocused);
    Invalidate(true);
}

void CHideableButton::UpdateGraphics()
{
    if (IsShown())
        return;
    Show();
}
