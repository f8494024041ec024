/*
 * Gives the check box a round mark area; the rest of its behaviour is inherited.
 */
#include "platform/controls/CRadioButtonControl.h"

#include "platform/controls/CControlLook.h"

namespace NSPlatform
{

std::unique_ptr<CControl> CRadioButtonControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CRadioButtonControl>(owner, spec);
}

CRadioButtonControl::CRadioButtonControl(CControlList& owner, const SControlSpec& spec)
    : CCheckBoxControl(owner, spec)
{
}

void CRadioButtonControl::DrawBox(CPort& port, const SPixelRect& box, bool pressed, bool active)
{
    // The smaller oval laid over the first leaves a one-pixel ring as the frame.
    CControlLook::FillOval(port, box, CControlLook::Frame(active));
    CControlLook::FillOval(port, box.Inset(1),
                           pressed ? CControlLook::PressedFace() : CControlLook::Well());
    const SColor ink = CControlLook::Ink(active);
    // Values other than 1 and 2 leave the circle empty. The dash fills rows 5 and 6, the middle of
    // a box 12 high.
    if (Value() == 1)
        CControlLook::FillOval(port, box.Inset(3), ink);
    else if (Value() == 2)
        CControlLook::Fill(port, SPixelRect{box.left + 3, box.top + 5, box.right - 3, box.top + 7},
                           ink);
}

} // namespace NSPlatform
