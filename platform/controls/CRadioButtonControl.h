#pragma once

#include "platform/controls/CCheckBoxControl.h"

namespace NSPlatform
{

// A radio button (definition 370): a check box whose box is a circle, with a
// dot when the value is 1 (a dash when 2). Its part is
// kControlRadioButtonPart; the owner checks and unchecks the buttons of a
// group.
class CRadioButtonControl : public CCheckBoxControl
{
public:
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CRadioButtonControl(CControlList& owner, const SControlSpec& spec);

protected:
    void DrawBox(CPort& port, const SPixelRect& box, bool pressed, bool active) override;
};

} // namespace NSPlatform
