/*
 * Draws a two-part stepper and tells which half a point falls in, without reading or setting the
 * value. Drawing and hit testing take the dividing row from one helper that works from the current
 * bounds, so picture and parts agree at whatever size. The highlighted part decides which half is
 * painted pressed.
 */
#include "platform/controls/CLittleArrowsControl.h"

#include "platform/controls/CControlLook.h"

namespace NSPlatform
{

namespace
{
// A triangle of four rows pointing up or down, centred on (cx, cy).
void DrawArrow(CPort& port, int cx, int cy, bool up, SColor ink)
{
    for (int i = 0; i < 4; ++i)
    {
        // Both directions cover rows cy - 2 to cy + 1. With cy = 10 the up arrow has its one-pixel
        // tip on row 8 and its seven-pixel base on row 11; the down arrow is the reverse.
        const int row = up ? cy - 2 + i : cy + 1 - i;
        CControlLook::Fill(port, SPixelRect{cx - i, row, cx + i + 1, row + 1}, ink);
    }
}
} // namespace

std::unique_ptr<CControl> CLittleArrowsControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CLittleArrowsControl>(owner, spec);
}

CLittleArrowsControl::CLittleArrowsControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec)
{
}

int CLittleArrowsControl::Middle() const
{
    const SPixelRect r = PixelBounds();
    return r.top + r.Height() / 2;
}

void CLittleArrowsControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    const bool active = IsActive();
    const int mid = Middle();
    const SPixelRect up{r.left + 1, r.top + 1, r.right - 1, mid};
    const SPixelRect down{r.left + 1, mid + 1, r.right - 1, r.bottom - 1};
    CControlLook::Fill(port, up,
                       Hilite() == kControlUpButtonPart ? CControlLook::PressedFace()
                                                        : CControlLook::Face());
    CControlLook::Fill(port, down,
                       Hilite() == kControlDownButtonPart ? CControlLook::PressedFace()
                                                          : CControlLook::Face());
    CControlLook::Outline(port, r, CControlLook::Frame(active));
    CControlLook::Fill(port, SPixelRect{r.left, mid, r.right, mid + 1},
                       CControlLook::Frame(active));
    const int cx = r.left + r.Width() / 2;
    const SColor ink = CControlLook::Ink(active);
    DrawArrow(port, cx, up.top + up.Height() / 2, true, ink);
    DrawArrow(port, cx, down.top + down.Height() / 2, false, ink);
}

ControlPart CLittleArrowsControl::PartAt(SPoint local) const
{
    if (!PixelBounds().Contains(local.h, local.v))
        return kControlNoPart;
    // The dividing row counts as the lower half: with top 0 and height 24 the middle is 12, so
    // rows 0 to 11 are the up part and 12 to 23 the down part.
    return local.v < Middle() ? kControlUpButtonPart : kControlDownButtonPart;
}

bool CLittleArrowsControl::AutoRepeats(ControlPart part) const
{
    return part == kControlUpButtonPart || part == kControlDownButtonPart;
}

} // namespace NSPlatform
