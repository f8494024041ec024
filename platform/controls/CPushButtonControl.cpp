/*
 * Draws a titled button and answers for its single part in clicks and focus. The pressed look
 * follows the highlighted part, and the default look follows a flag read and written through the
 * control's data tag. Changing that flag redraws the button; tags not known here go to the base
 * class.
 */
#include "platform/controls/CPushButtonControl.h"

#include "platform/controls/CControlLook.h"
#include "platform/controls/ControlData.h"
#include "platform/draw/CRaster.h"

namespace NSPlatform
{

std::unique_ptr<CControl> CPushButtonControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CPushButtonControl>(owner, spec);
}

CPushButtonControl::CPushButtonControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec)
{
}

void CPushButtonControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    const bool active = IsActive();
    const bool pressed = Hilite() == kControlButtonPart;
    CControlLook::Fill(port, r, pressed ? CControlLook::PressedFace() : CControlLook::Face());
    if (fDefault)
    {
        // Two nested outlines make a ring two pixels thick, where an ordinary button has a
        // one-pixel frame.
        CControlLook::Outline(port, r, CControlLook::Accent(active));
        CControlLook::Outline(port, r.Inset(1), CControlLook::Accent(active));
    }
    else
        CControlLook::Outline(port, r, CControlLook::Frame(active));
    // Rounded corners: the corner pixels show what lies behind.
    for (const SPixelRect corner : {SPixelRect{r.left, r.top, r.left + 1, r.top + 1},
                                    SPixelRect{r.right - 1, r.top, r.right, r.top + 1},
                                    SPixelRect{r.left, r.bottom - 1, r.left + 1, r.bottom},
                                    SPixelRect{r.right - 1, r.bottom - 1, r.right, r.bottom}})
        CRaster::EraseRect(port, corner);
    CControlLook::UseFont(port, Font());
    // An inset of 3 clears the two-pixel ring, and as it is the same for both looks the title does
    // not shift when the default flag changes.
    CControlLook::DrawLabel(port, r.Inset(3), 0, Title(), active, true);
}

ControlPart CPushButtonControl::TakeFocus(ControlPart)
{
    // The requested part is ignored, there being just one; a hidden or inactive button declines
    // with kControlNoPart.
    return IsVisible() && IsActive() ? kControlButtonPart : kControlNoPart;
}

ControlPart CPushButtonControl::PartAt(SPoint local) const
{
    return PixelBounds().Contains(local.h, local.v) ? kControlButtonPart : kControlNoPart;
}

EControlStatus CPushButtonControl::GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                                               std::size_t& size) const
{
    if (tag == kControlPushButtonDefaultTag)
        return ControlData::GetFlag(fDefault, buffer, size);
    return CControl::GetKindData(tag, buffer, size);
}

EControlStatus CPushButtonControl::SetKindData(FourCharCode tag, std::span<const std::uint8_t> data)
{
    if (tag != kControlPushButtonDefaultTag)
        return CControl::SetKindData(tag, data);
    const bool was = fDefault;
    const EControlStatus status = ControlData::SetFlag(fDefault, data);
    // Setting the flag to what it already was costs no redraw.
    if (fDefault != was)
        Redraw();
    return status;
}

} // namespace NSPlatform
