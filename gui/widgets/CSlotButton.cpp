/*
 * A button with a coloured indicator strip along its top, whose clicks are fetched by polling.
 * Click and DoContextMenu note the click and force a set-up pass, and GetRequestedChange hands it
 * out once.
 */
#include "gui/widgets/CSlotButton.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/Color.h"

CSlotButton::CSlotButton(NSVostrane::CGroupView* parent, std::string const& caption,
                         std::string const& tooltip)
    : CHideableButton(parent, caption, tooltip)
{
}

bool CSlotButton::GetRequestedChange(bool* state, bool* shift, bool* context)
{
    // The outputs are left untouched when there is no click, so callers must test the result
    // first.
    if (!fClicked)
        return false;
    fClicked = false;
    *state = fRequestedState;
    *shift = fShift;
    *context = fContext;
    return true;
}

void CSlotButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (TakeClick())
    {
        const NSVostrane::CModifierKeyStatus keys = spec.GetModifierKeys();
        fShift = keys.IsShiftKeyDown();
        fContext = keys.MacIsControlKeyDown();
        ForceSetup();
    }
    NSVostrane::CControlView::Click(spec);
}

void CSlotButton::DoContextMenu(NSVostrane::CLocalPoint const&)
{
    fClicked = true;
    fContext = true;
    ForceSetup();
}

void CSlotButton::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    {
        NSVostrane::CCanvas canvas(GetCanvasSpec());
        canvas.DrawRect(&r, fDrawnIndicator ? Color::kLedRedOn : Color::kLedRedOff);
    }
    NSVostrane::CLocalRect button = r;
    button.fTop = static_cast<NSVostrane::s16>(button.fTop + kIndicatorHeight);
    GUI().Draw(button);
}

void CSlotButton::UpdateGraphics()
{
    if (IsShown() && fDrawnIndicator == fIndicator)
        return;
    // Draw reads this copy, so it is updated before Show. An unchanged indicator on a shown button
    // causes no redraw.
    fDrawnIndicator = fIndicator;
    Show();
}
