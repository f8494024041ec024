/*
 * Turns a press into a one-time click flag and an up or down face. The flag is set on the press,
 * not the release, and only if the mouse capture was obtained.
 */
#include "gui/widgets/CBitmapPushButton.h"

CBitmapPushButton::CBitmapPushButton(NSVostrane::CGroupView* parent, unsigned long bitmapId,
                                     std::string const& tooltip)
    : NSVostrane::CControlView(parent), fGUI(this, static_cast<NSVostrane::s16>(bitmapId), true)
{
    if (!tooltip.empty())
        SetToolTipText(tooltip.c_str());
}

bool CBitmapPushButton::GetRequestedChange()
{
    // Reading clears the flag, so several presses before one read count as a single click.
    const bool clicked = fClicked;
    fClicked = false;
    return clicked;
}

void CBitmapPushButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (BeginMouseCapture())
    {
        fUp = false;
        fClicked = true;
        ForceSetup();
    }
    NSVostrane::CControlView::Click(spec);
}

void CBitmapPushButton::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    fUp = true;
    ForceSetup();
    NSVostrane::CControlView::Release();
}

void CBitmapPushButton::Draw()
{
    fGUI.Draw(GetRect());
}

void CBitmapPushButton::UpdateGraphics()
{
    // Compares with the face's own state, so an unchanged button is not repainted.
    if (fGUI.IsUp() == fUp)
        return;
    fGUI.SetUpDownState(fUp);
    Invalidate(true);
}
