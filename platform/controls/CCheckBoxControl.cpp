/*
 * Draws a check box and answers hit tests and focus requests for its single part. DrawControl
 * places the box and title, then leaves the box and its mark to the virtual DrawBox, so a subclass
 * can change the shape and keep the layout. The value is only read here.
 */
#include "platform/controls/CCheckBoxControl.h"

#include "platform/controls/CControlLook.h"
#include "platform/draw/CRaster.h"

namespace NSPlatform
{

std::unique_ptr<CControl> CCheckBoxControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CCheckBoxControl>(owner, spec);
}

CCheckBoxControl::CCheckBoxControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec)
{
}

void CCheckBoxControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    const bool active = IsActive();
    CRaster::EraseRect(port, r);
    // Centres the box vertically: in bounds 16 high it starts 2 pixels down. In bounds lower than
    // 12 it would stick out, hence the Intersect below.
    const int top = r.top + (r.Height() - kBoxSize) / 2;
    const SPixelRect box{r.left, top, r.left + kBoxSize, top + kBoxSize};
    DrawBox(port, box.Intersect(r), Hilite() == kControlCheckBoxPart, active);
    CControlLook::UseFont(port, Font());
    CControlLook::DrawLabel(port, r, r.left + kTitleOffset, Title(), active, false);
}

void CCheckBoxControl::DrawBox(CPort& port, const SPixelRect& box, bool pressed, bool active)
{
    CControlLook::Fill(port, box, pressed ? CControlLook::PressedFace() : CControlLook::Well());
    CControlLook::Outline(port, box, CControlLook::Frame(active));
    const SColor ink = CControlLook::Ink(active);
    port.SetForeColor(ink);
    if (Value() == 1)
    {
        // A tick, two pixels thick: down from the left, then up to the right.
        const int x = box.left + 3, y = box.top + 6;
        // The second pass repeats both strokes one pixel lower. For a box at (0, 0) the first runs
        // (3, 5) to (5, 7) to (10, 2).
        for (int d = 0; d < 2; ++d)
        {
            CRaster::Line(port, x, y + d - 1, x + 2, y + d + 1);
            CRaster::Line(port, x + 2, y + d + 1, x + 7, y + d - 4);
        }
    }
    else if (Value() == 2)
        CControlLook::Fill(port, SPixelRect{box.left + 3, box.top + 5, box.right - 3, box.top + 7},
                           ink);
}

ControlPart CCheckBoxControl::TakeFocus(ControlPart)
{
    return IsVisible() && IsActive() ? kControlCheckBoxPart : kControlNoPart;
}

ControlPart CCheckBoxControl::PartAt(SPoint local) const
{
    return PixelBounds().Contains(local.h, local.v) ? kControlCheckBoxPart : kControlNoPart;
}

} // namespace NSPlatform
