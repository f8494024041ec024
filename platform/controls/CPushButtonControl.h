#pragma once

#include "platform/controls/CControl.h"

namespace NSPlatform
{

// A push button (definition 368): a framed face with its title centred. A
// click on it is part kControlButtonPart; the face darkens while pressed. The
// default button wears a ring of the accent colour (data tag
// kControlPushButtonDefaultTag, one byte 0 or 1). Its value is not used.
// While visible and active it takes the keyboard focus (the part
// kControlButtonPart), shown by the focus ring; the owner pushes it on Space.
class CPushButtonControl : public CControl
{
public:
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CPushButtonControl(CControlList& owner, const SControlSpec& spec);

    bool IsDefault() const { return fDefault; }

protected:
    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    ControlPart TakeFocus(ControlPart request) override;
    EControlStatus GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                               std::size_t& size) const override;
    EControlStatus SetKindData(FourCharCode tag, std::span<const std::uint8_t> data) override;

private:
    bool fDefault = false;
};

} // namespace NSPlatform
