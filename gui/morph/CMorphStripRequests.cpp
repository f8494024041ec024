#include "gui/morph/CMorphStripRequests.h"

#include "gui/morph/CMorphContainer.h"

CMorphStripRequests::CMorphStripRequests(CMorphContainer& strip, CControlContainerInterface& panel)
    : fStrip(strip), fPanel(panel)
{
}

void CMorphStripRequests::AddControl(CPnlControl* ctrl)
{
    fPanel.AddControl(ctrl);
}

void CMorphStripRequests::AddCustomDataItem(CCustomDataInterface* item)
{
    fPanel.AddCustomDataItem(item);
}

void CMorphStripRequests::CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const
{
    fPanel.CtrlRequestParamChange(ctrl, value);
}

void CMorphStripRequests::CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const
{
    fPanel.CtrlRequestMorphChange(ctrl, amount);
}

void CMorphStripRequests::CtrlClick(CPnlControl const* ctrl) const
{
    fStrip.CtrlClick(ctrl);
}

void CMorphStripRequests::CtrlSecondClick(CPnlControl const* ctrl) const
{
    fPanel.CtrlSecondClick(ctrl);
}

void CMorphStripRequests::CtrlRelease(CPnlControl const* ctrl) const
{
    fStrip.CtrlRelease(ctrl);
}

void CMorphStripRequests::CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const
{
    fPanel.CtrlDoContextMenu(ctrl, x, y);
}

bool CMorphStripRequests::CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const
{
    return fPanel.CtrlAutoAssignMorph(ctrl, amount);
}

void CMorphStripRequests::CtrlMouseEntered(CPnlControl const* ctrl) const
{
    fPanel.CtrlMouseEntered(ctrl);
}

void CMorphStripRequests::CtrlMouseExited(CPnlControl const* ctrl) const
{
    fPanel.CtrlMouseExited(ctrl);
}

void CMorphStripRequests::CtrlForceUpdateGraphics(CPnlControl* ctrl)
{
    fPanel.CtrlForceUpdateGraphics(ctrl);
}

void CMorphStripRequests::CustomDataItemRequestChange() const
{
    fPanel.CustomDataItemRequestChange();
}

unsigned char CMorphStripRequests::CtrlGetParamValue(CPnlControl const* ctrl) const
{
    return fPanel.CtrlGetParamValue(ctrl);
}

signed char CMorphStripRequests::CtrlGetMorphDelta(CPnlControl const* ctrl) const
{
    return fPanel.CtrlGetMorphDelta(ctrl);
}

PanelTypes::TMorphGroup CMorphStripRequests::CtrlGetMorphGroup(CPnlControl const* ctrl) const
{
    return fPanel.CtrlGetMorphGroup(ctrl);
}

bool CMorphStripRequests::CtrlGetFocus(CPnlControl const* ctrl) const
{
    return fPanel.CtrlGetFocus(ctrl);
}

NSFile_V7::CParamSpec CMorphStripRequests::CtrlGetParamSpec(CPnlControl const* ctrl) const
{
    return fPanel.CtrlGetParamSpec(ctrl);
}

void CMorphStripRequests::CtrlGetModuleName(std::string& name) const
{
    fPanel.CtrlGetModuleName(name);
}

void CMorphStripRequests::CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const
{
    fPanel.CtrlGetParamName(ctrl, name);
}

void CMorphStripRequests::CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const
{
    fPanel.CtrlGetParamValue(ctrl, text);
}

unsigned char CMorphStripRequests::CtrlGetDefaultValue(CPnlControl const* ctrl) const
{
    return fPanel.CtrlGetDefaultValue(ctrl);
}

bool CMorphStripRequests::CtrlIsMorphable(CPnlControl const* ctrl) const
{
    return fPanel.CtrlIsMorphable(ctrl);
}

bool CMorphStripRequests::CtrlIsMidiAssignable(CPnlControl const* ctrl) const
{
    return fPanel.CtrlIsMidiAssignable(ctrl);
}
