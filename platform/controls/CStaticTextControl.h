#pragma once

#include "platform/controls/CControl.h"

#include <string>

namespace NSPlatform
{

// Static text (definition 288): text drawn word-wrapped into the bounds (CR
// breaks lines) in the control's font, over what lies behind (the area is
// erased with the port's back colour first); grey when inactive. The text is
// the data of tag kControlStaticTextTextTag (Mac Roman bytes, no terminating
// zero), at most kMaxText characters: longer text is cut. The title is not
// shown. It has no parts: clicks find no part.
class CStaticTextControl : public CControl
{
public:
    static constexpr std::size_t kMaxText = 1000;

    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CStaticTextControl(CControlList& owner, const SControlSpec& spec);

    const std::string& Text() const { return fText; }

protected:
    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    EControlStatus GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                               std::size_t& size) const override;
    EControlStatus SetKindData(FourCharCode tag, std::span<const std::uint8_t> data) override;

private:
    std::string fText;
};

} // namespace NSPlatform
