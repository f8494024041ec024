/*
 * Passes each call to the same method of the inner container, with the arguments unchanged and the
 * answer handed straight back. A derived wrapper overrides the calls it extends and reaches the
 * plain behaviour through the base method or GetInner. Calls that the inner container makes on
 * itself do not come back through the wrapper.
 */
#pragma once

#include "portable/Panel/CControlContainerInterface.h"

// A container that hands every request and question of its controls on to
// another container: the base of a container that wraps some calls with its
// own steps and leaves the rest as they are. It observes the inner container,
// which outlives it. Main thread only.
class CForwardingControlContainer : public CControlContainerInterface
{
public:
    // Takes a reference, so the calls below need no null check; the inner container has to exist
    // before its wrapper.
    explicit CForwardingControlContainer(CControlContainerInterface& inner) : fInner(inner) {}

    // The control's own pointer goes on, so the inner container gets the control itself and the
    // wrapper keeps no list.
    void AddControl(CPnlControl* ctrl) override { fInner.AddControl(ctrl); }
    void AddCustomDataItem(CCustomDataInterface* item) override { fInner.AddCustomDataItem(item); }
    void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const override
    {
        fInner.CtrlRequestParamChange(ctrl, value);
    }
    void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const override
    {
        fInner.CtrlRequestMorphChange(ctrl, amount);
    }
    void CtrlClick(CPnlControl const* ctrl) const override { fInner.CtrlClick(ctrl); }
    void CtrlSecondClick(CPnlControl const* ctrl) const override { fInner.CtrlSecondClick(ctrl); }
    void CtrlRelease(CPnlControl const* ctrl) const override { fInner.CtrlRelease(ctrl); }
    void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const override
    {
        fInner.CtrlDoContextMenu(ctrl, x, y);
    }
    // The answer goes back to the control, so an override that adds steps has to return it too.
    bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const override
    {
        return fInner.CtrlAutoAssignMorph(ctrl, amount);
    }
    void CtrlMouseEntered(CPnlControl const* ctrl) const override { fInner.CtrlMouseEntered(ctrl); }
    void CtrlMouseExited(CPnlControl const* ctrl) const override { fInner.CtrlMouseExited(ctrl); }
    void CtrlForceUpdateGraphics(CPnlControl* ctrl) override
    {
        fInner.CtrlForceUpdateGraphics(ctrl);
    }
    void CustomDataItemRequestChange() const override { fInner.CustomDataItemRequestChange(); }
    unsigned char CtrlGetParamValue(CPnlControl const* ctrl) const override
    {
        return fInner.CtrlGetParamValue(ctrl);
    }
    // signed char keeps a negative delta on each platform; plain char may be unsigned.
    signed char CtrlGetMorphDelta(CPnlControl const* ctrl) const override
    {
        return fInner.CtrlGetMorphDelta(ctrl);
    }
    PanelTypes::TMorphGroup CtrlGetMorphGroup(CPnlControl const* ctrl) const override
    {
        return fInner.CtrlGetMorphGroup(ctrl);
    }
    bool CtrlGetFocus(CPnlControl const* ctrl) const override { return fInner.CtrlGetFocus(ctrl); }
    NSFile_V7::CParamSpec CtrlGetParamSpec(CPnlControl const* ctrl) const override
    {
        return fInner.CtrlGetParamSpec(ctrl);
    }
    void CtrlGetModuleName(std::string& name) const override { fInner.CtrlGetModuleName(name); }
    void CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const override
    {
        fInner.CtrlGetParamName(ctrl, name);
    }
    // Overload of the numeric CtrlGetParamValue above. A derived class that overrides just one of
    // the two hides the other for calls made through its own type; calls through the interface
    // still reach both.
    void CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const override
    {
        fInner.CtrlGetParamValue(ctrl, text);
    }
    unsigned char CtrlGetDefaultValue(CPnlControl const* ctrl) const override
    {
        return fInner.CtrlGetDefaultValue(ctrl);
    }
    bool CtrlIsMorphable(CPnlControl const* ctrl) const override
    {
        return fInner.CtrlIsMorphable(ctrl);
    }
    bool CtrlIsMidiAssignable(CPnlControl const* ctrl) const override
    {
        return fInner.CtrlIsMidiAssignable(ctrl);
    }

    // The container every call goes on to.
    CControlContainerInterface& GetInner() const { return fInner; }

private:
    // A reference cannot be bound again, so a wrapper keeps one inner container for life and has
    // no copy assignment. It also does not pass constness on, which lets the const GetInner return
    // a container that can be changed.
    CControlContainerInterface& fInner;
};
