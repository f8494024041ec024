#pragma once

#include "portable/Panel/CForwardingControlContainer.h"

class CMorphContainer;

// The container the morph strip hands its controls: the panel's own
// requests, with the strip's hooks around a control's click and release
// (CMorphContainer::CtrlClick, CtrlRelease). The strip owns it and lives as
// long as it. Main thread only.
class CMorphStripRequests final : public CForwardingControlContainer
{
public:
    // panel: the strip's own panel requests, which every other call goes to.
    CMorphStripRequests(CMorphContainer& strip, CControlContainerInterface& panel)
        : CForwardingControlContainer(panel), fStrip(strip)
    {
    }

    // The strip's CtrlClick, which then runs the panel's.
    void CtrlClick(CPnlControl const* ctrl) const override;
    // The strip's CtrlRelease, which first runs the panel's.
    void CtrlRelease(CPnlControl const* ctrl) const override;

    // The panel's own requests, for the strip's hooks.
    CControlContainerInterface& GetPanelRequests() const { return GetInner(); }

private:
    CMorphContainer& fStrip;
};
