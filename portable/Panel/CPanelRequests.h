#pragma once

#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"

#include <string>

class CCustomDataInterface;
class CPnlControl;

// The container of one panel's controls, which the panel hands out
// (CPanel::GetControlContainer): it registers controls and custom data items
// in the panel's lists, answers from the panel's module and patch, and turns
// the controls' requests into edits of that patch. It keeps no state of its
// own; a running edit is the panel layer's one CControlGesture.
//
// A control's drag streams its values to the patch in real time, one
// molecule per changed value, and files nothing; its mouse-up files one
// real-time undo/redo pair for the whole gesture, without sending it again.
// A custom data change is one user pair, sent, applied and filed at once.
// Edits use the patch's focused variation and morph group. Without a patch
// requests do nothing and questions answer from the module type's
// description.
//
// The panel owns it; it lives exactly as long as the panel. Main thread only.
class CPanel::CRequests final : public CControlContainerInterface
{
public:
    explicit CRequests(CPanel& panel);

    void AddControl(CPnlControl* ctrl) override;
    void AddCustomDataItem(CCustomDataInterface* item) override;
    void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const override;
    void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const override;
    void CtrlClick(CPnlControl const* ctrl) const override;
    void CtrlSecondClick(CPnlControl const* ctrl) const override;
    void CtrlRelease(CPnlControl const* ctrl) const override;
    // The panel's control menu (CPanel::ShowControlMenu).
    void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const override;
    bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const override;
    void CtrlMouseEntered(CPnlControl const* ctrl) const override;
    void CtrlMouseExited(CPnlControl const* ctrl) const override;
    void CtrlForceUpdateGraphics(CPnlControl* ctrl) override;
    // Every custom data item writes its wish; the panel's custom data
    // becomes the wishes as one undoable user edit of the patch.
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

private:
    CPanel& fPanel;
};
