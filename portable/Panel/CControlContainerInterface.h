#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Panel/PanelTypes.h"

#include <string>

class CCustomDataInterface;
class CPnlControl;

// The container of panel controls: a control asks it for everything it
// shows and sends it every change as a request. A control finds it through
// its superview: the container the superview hands out as a
// CControlHostInterface (the module panel's requests object), else the
// superview itself when it implements this interface (a plain group that
// shows controls). No data; the destructor is not virtual (containers are
// never deleted through it). Operations in the interface's slot order.
class CControlContainerInterface
{
public:
    virtual void AddControl(CPnlControl* ctrl) = 0;
    virtual void AddCustomDataItem(CCustomDataInterface*) {}
    virtual void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const = 0;
    virtual void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const = 0;
    // The start of an edit: the container remembers the control, its value and
    // morph amount for the undo step that CtrlRelease records.
    virtual void CtrlClick(CPnlControl const* ctrl) const = 0;
    virtual void CtrlSecondClick(CPnlControl const* ctrl) const = 0;
    virtual void CtrlRelease(CPnlControl const* ctrl) const = 0;
    // x, y: window-local.
    virtual void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const = 0;
    // Puts the parameter into a morph group when it has none, with the amount;
    // true when the parameter is (now) in a morph group.
    virtual bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const = 0;
    virtual void CtrlMouseEntered(CPnlControl const*) const {}
    virtual void CtrlMouseExited(CPnlControl const*) const {}
    virtual void CtrlForceUpdateGraphics(CPnlControl*) {}
    virtual void CustomDataItemRequestChange() const {}
    virtual unsigned char CtrlGetParamValue(CPnlControl const* ctrl) const = 0;
    virtual signed char CtrlGetMorphDelta(CPnlControl const* ctrl) const = 0;
    // 8: the parameter is in no morph group.
    virtual PanelTypes::TMorphGroup CtrlGetMorphGroup(CPnlControl const* ctrl) const = 0;
    virtual bool CtrlGetFocus(CPnlControl const* ctrl) const = 0;
    virtual NSFile_V7::CParamSpec CtrlGetParamSpec(CPnlControl const* ctrl) const = 0;
    virtual void CtrlGetModuleName(std::string& name) const = 0;
    virtual void CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const = 0;
    // The value as display text.
    virtual void CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const = 0;
    virtual unsigned char CtrlGetDefaultValue(CPnlControl const* ctrl) const = 0;
    virtual bool CtrlIsMorphable(CPnlControl const* ctrl) const = 0;
    virtual bool CtrlIsMidiAssignable(CPnlControl const* ctrl) const = 0;

protected:
    CControlContainerInterface() = default;
    ~CControlContainerInterface() = default;
    CControlContainerInterface(CControlContainerInterface const&) = default;
    CControlContainerInterface& operator=(CControlContainerInterface const&) = default;
};
