/*
 * Keeps a text that is set and read as control data and paints it wrapped into the control's
 * bounds. `SetKindData` stores the bytes and asks for a redraw, and `DrawControl` paints whatever
 * is stored at that time. Tags other than the text tag go on to `CControl`.
 */
#include "platform/controls/CStaticTextControl.h"

#include "platform/controls/CControlLook.h"
#include "platform/controls/ControlData.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"

namespace NSPlatform
{

std::unique_ptr<CControl> CStaticTextControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CStaticTextControl>(owner, spec);
}

CStaticTextControl::CStaticTextControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec)
{
}

void CStaticTextControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    // Erasing comes first, or a shorter new text would leave pieces of the old one showing.
    CRaster::EraseRect(port, r);
    CControlLook::UseFont(port, Font());
    port.SetForeColor(CControlLook::Ink(IsActive()));
    CText::DrawWrapped(port, r, fText);
}

ControlPart CStaticTextControl::PartAt(SPoint) const
{
    return kControlNoPart;
}

EControlStatus CStaticTextControl::GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                                               std::size_t& size) const
{
    if (tag == kControlStaticTextTextTag)
        return ControlData::GetText(fText, buffer, size);
    return CControl::GetKindData(tag, buffer, size);
}

EControlStatus CStaticTextControl::SetKindData(FourCharCode tag, std::span<const std::uint8_t> data)
{
    if (tag != kControlStaticTextTextTag)
        return CControl::SetKindData(tag, data);
    // Text over the limit is cut and still answers kOk, so the caller is not told of the loss.
    ControlData::SetText(fText, data, kMaxText);
    Redraw();
    return EControlStatus::kOk;
}

} // namespace NSPlatform
