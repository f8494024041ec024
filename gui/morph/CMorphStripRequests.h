#pragma once

#include "portable/Panel/CControlContainerInterface.h"

class CMorphContainer;

// The container the morph strip hands its controls: the panel's own
// requests, with the strip's hooks around a control's click and release
// (CMorphContainer::CtrlClick, CtrlRelease). The strip owns it and lives as
// long as it. Main thread only.
class CMorphStripRequests final : public CControlContainerInterface
{
public:
    // panel: the strip's own panel requests, which every other call goes to.
    CMorphStripRequests(CMorphContainer& strip, CControlContainerInterface& panel);

    void AddControl(CPnlControl* ctrl) override;
    void AddCustomDataItem(CCustomDataInterface* item) override;
    void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const override;
    void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const override;
    // The strip's CtrlClick, which then runs the panel's.
    void CtrlClick(CPnlControl const* ctrl) const override;
    void CtrlSecondClick(CPnlControl const* ctrl) const override;
    // The strip's CtrlRelease, which first runs the panel's.
    void CtrlRelease(CPnlControl const* ctrl) const override;
    void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const override;
    bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const override;
    void CtrlMouseEntered(CPnlControl const* ctrl) const override;
    void CtrlMouseExited(CPnlControl const* ctrl) const override;
    void CtrlForceUpdateGraphics(CPnlControl* ctrl) override;
    void CustomDataItemRequestChange() const override;
    unsigned char CtrlGetParamValue(CPnlControl const* ctrl) const override;
    signed char CtrlGetMorphDelta(CPnlControl const* ctrl) const override;
    PanelTypes::TMorphGroup CtrlGetMorphGroup(CPnlControl const* ctrl) const override;
    bool CtrlGetFocus(CPnlControl const* ctrl) const override;
    NSFile_V7::CParamSpec CtrlGetParamSpec(CPnlControl const* ctrl) const override;
    void CtrlGetModuleName(std::string& name) const override;
    void CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const override;
    void CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const override;
    unsigned char CtrlGetDefaultValue(CPnlControl const* ctrl) const override;
    bool CtrlIsMorphable(CPnlControl const* ctrl) const override;
    bool CtrlIsMidiAssignable(CPnlControl const* ctrl) const override;

    // The panel's own requests, for the strip's hooks.
    CControlContainerInterface& GetPanelRequests() const { return fPanel; }

private:
    CMorphContainer& fStrip;
    CControlContainerInterface& fPanel;
};
