#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CHoleContainerInterface.h"
#include "portable/Panel/CSelectorContainerInterface.h"

#include <string>

class CBuildModule;
class CModule;
class CPnlLed;
class CSelectorView;

// The view of one module on a patch canvas: a group 256 pixels wide and a
// whole number of 15-pixel units high that carries the module's items and is
// the only way by which they reach the rest of the editor. It implements the
// four container interfaces; an item finds it by casting its superview to
// the interface of its kind. A panel may exist without a module (previews,
// the settings floater): it then answers from its own ID and context.
// Main thread only.
class CPanel : public NSVostrane::CGroupView,
               public CControlContainerInterface,
               public CCustomContainerInterface,
               public CHoleContainerInterface,
               public CSelectorContainerInterface
{
public:
    // Panel width and column width; height unit and row height (pixels).
    static constexpr int kWidthQuant = 256;
    static constexpr int kHeightQuant = 15;
    static constexpr int kTextWidth = 64;
    static constexpr int kTextHeight = 13;

    // A child of parent, sized from the builder's panel height; the two
    // integers are not used.
    CPanel(NSVostrane::CGroupView* parent, CBuildModule const& builder, int, int);
    ~CPanel() override;

    // ---- Control container
    void AddControl(CPnlControl* ctrl) override;
    void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const override;
    void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const override;
    void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const override;
    void CtrlClick(CPnlControl const* ctrl) const override;
    void CtrlSecondClick(CPnlControl const* ctrl) const override;
    void CtrlRelease(CPnlControl const* ctrl) const override;
    bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const override;
    void CtrlMouseEntered(CPnlControl const* ctrl) const override;
    void CtrlMouseExited(CPnlControl const* ctrl) const override;
    void CtrlForceUpdateGraphics(CPnlControl* ctrl) override;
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

    // ---- Custom container
    void AddCustom(CPnlCustom* custom) override;
    void CustomRequestChange() const override;
    void CustomDependencyRequestChange() const override;
    unsigned char CustomGetParamValue(unsigned char param) const override;
    unsigned char CustomGetParamNo(CPnlControl const* ctrl) const override;
    unsigned char CustomGetSelectorValue(unsigned char selector) const override;
    void CustomGetHintText(unsigned char param, std::string& text) const override;
    CPnlControl* CustomGetControl(unsigned char param) const override;
    CSelectorView* CustomGetSelector(unsigned char selector) const override;
    void AddCustomDataItem(CCustomDataInterface* item) override;
    void CustomDataItemRequestChange() const override;

    // ---- Selector container
    void AddSelector(CSelectorView* selector) override;
    void SelectorRequestChange(CSelectorView const* selector, unsigned char value) const override;
    unsigned char SelectorGetValue(CSelectorView const* selector) const override;
    bool SelectorHasWindow() const override;

    // ---- Hole container
    void AddInHole(CPnlInHole* hole) override;
    void AddOutHole(CPnlOutHole* hole) override;
    void HoleBeginCableMove(CPnlHole* hole) const override;
    void HoleBeginCableDrag(CPnlHole* hole) const override;
    void HoleDoContextMenu(CPnlHole const* hole, short x, short y) const override;
    NSFile_V11::CConnectorSpec HoleGetConnectorSpec(CPnlHole const* hole) const override;
    NSFile_V11::CConnectorSpec HoleGetCableChainID(CPnlHole const* hole) const override;
    bool HoleIsInTree(CPnlHole const* hole) const override;
    bool HoleIsLeafNode(CPnlHole const* hole) const override;
    bool HoleIsForced2ACode() const override;
    void HoleClick(CPnlHole const* hole, short x, short y) const override;
    void HoleRelease(CPnlHole const* hole) const override;

    // ---- Panel
    // The module instance; none for a panel without a module. Not owned.
    virtual CModule* GetModule() const;
    // The module's index in its patch, else the own ID.
    virtual NSVostrane::u8 GetID() const;
    // The module's area, else the own context.
    virtual NSFile_V7::EContext GetContext() const;

    // ---- LEDs
    // Appends to the LED list; the LED's constructor calls it.
    void AddLed(CPnlLed* led);
    // The LED's position in the LED list; the list's size when absent.
    NSVostrane::u16 GetLedNo(CPnlLed const* led) const;
};
