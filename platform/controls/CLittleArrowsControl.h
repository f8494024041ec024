#pragma once

#include "platform/controls/CControl.h"

namespace NSPlatform
{

// Little arrows (definition 96): an up and a down arrow stacked in the
// bounds (13 by 24 is the usual size), parts kControlUpButtonPart (upper
// half) and kControlDownButtonPart (lower half). Holding an arrow repeats
// the tracking action (see `CControlTracker`). The value is the owner's: the
// arrows never change it.
class CLittleArrowsControl : public CControl
{
public:
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CLittleArrowsControl(CControlList& owner, const SControlSpec& spec);

protected:
    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    bool AutoRepeats(ControlPart part) const override;

private:
    // The row between the two arrows.
    int Middle() const;
};

} // namespace NSPlatform
