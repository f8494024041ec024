/*
 * Adds the shift key to the request of its base, sharing the base's pending flag, so a poll
 * through either class uses up the click.
 */
#include "gui/widgets/CPerfButton.h"

CPerfButton::CPerfButton(NSVostrane::CGroupView* parent, std::string const& caption,
                         std::string const& tooltip)
    : CHideableButton(parent, caption, tooltip)
{
}

bool CPerfButton::GetRequestedChange(bool* state, bool* shift)
{
    if (!fClicked)
        return false;
    fClicked = false;
    *state = fRequestedState;
    *shift = fShift;
    return true;
}

void CPerfButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (TakeClick())
    {
        // Stored before the cycle starts, because the owner may poll it there.
        fShift = spec.GetModifierKeys().IsShiftKeyDown();
        ForceSetup();
    }
    // Skips CHideableButton::Click, which would call TakeClick a second time.
    NSVostrane::CControlView::Click(spec);
}
