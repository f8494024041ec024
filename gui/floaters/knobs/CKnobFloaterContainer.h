#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/floaters/knobs/CKnobFloaterView.h"
#include "portable/EditorDragDrop/CDragDropAssignPage.h"
#include "portable/Panel/CControlContainerInterface.h"

#include <array>
#include <memory>
#include <string>

class CDragDropKnobAssign;
class CFloaterKnobGroup;
class CModule;
class CPageTarget;
class CTextCheckButton;
class CTextRadioButton;

namespace NSVostrane
{
class CBitmap32;
class CClickSpec;
} // namespace NSVostrane

// The content of the parameter pages floater: the eight knob groups of the
// focused page of the knob map in use (CKnobFloaterView), the "Global Pages"
// check button and the page selectors (rows A..E, columns 1..3), which can
// also be dragged onto a module panel (CDragDropAssignPage).
//
// It is the control container of its knobs and buttons: every request of
// one goes to the panel control of the bound parameter (the knob's, or the
// button's linked parameter) on the module's panel in the top patch's
// window (in global mode, the window of the slot's patch), so that a floater
// knob edits exactly as the panel's knob, one undo entry on release. A
// control without such a panel control requests nothing and reads its
// defaults. In global mode a value change is sent as a real-time parameter
// change of the slot's patch.
//
// All it shows is read again from the model on each setup pass; it keeps the
// page row and column and the global flag as read back, and the drag states.
// The page selectors ask for a page change of the map in use (one undoable
// edit in patch mode), refused while the top patch is dirty. It registers its
// eight plates with the knob-assignment drag manager
// (CDragDropKnobAssign::gDragDropManager) when made, and removes them in
// Dispose. Main thread only.
class CKnobFloaterContainer : public CKnobFloaterView, public CControlContainerInterface
{
public:
    static constexpr int kGroups = 8;
    static constexpr NSVostrane::s16 kWidth = 510;
    static constexpr NSVostrane::s16 kHeight = 120;
    // GetKnobIndexFromControl for a control of no group.
    static constexpr NSVostrane::u8 kNoIndex = 127;

    explicit CKnobFloaterContainer(NSVostrane::CGroupView* parent);
    ~CKnobFloaterContainer() override;

    // Removes the plates from the drag manager and deletes the groups, the
    // selectors and the check button; a second call does nothing.
    void Dispose();

    // ---- The view
    void Click(NSVostrane::CClickSpec const& spec) override;
    // The whole group off screen, then one copy onto the window.
    void Draw() override;
    void DrawExceptSubViews() override;
    void UpdateGraphics() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void PositionSubViews() override;
    NSVostrane::u16 GetKnobIdFromView(NSVostrane::CView const* view) const override;

    // ---- The page
    // position 0..7 on the focused page.
    NSVostrane::u16 GetKnobId(NSVostrane::u8 position) const;
    // The group whose knob or button the control is; kNoIndex for none.
    NSVostrane::u8 GetKnobIndexFromControl(CPnlControl const* control) const;
    NSVostrane::u8 GetFocusedRow() const { return fFocusedRow; }
    NSVostrane::u8 GetFocusedColumn() const { return fFocusedColumn; }
    // The panel control of the parameter the floater control edits, and its
    // container (the module's panel); none when there is no such control.
    CPnlControl* GetActualControl(CPnlControl const* control) const;
    CControlContainerInterface* GetActualContainer(CPnlControl const* control) const;

    // The eight plates into (at the front of) the manager's targets, or out.
    void RegisterDropListner(CDragDropKnobAssign* manager);
    void RemoveDropListner(CDragDropKnobAssign* manager);

    CFloaterKnobGroup& Group(int position) const
    {
        return *(*fGroups)[static_cast<std::size_t>(position)];
    }
    CTextCheckButton& GlobalPagesButton() const { return *fGlobalPages; }
    CTextRadioButton& RowSelector() const { return *fRowSelector; }
    CTextRadioButton& ColumnSelector() const { return *fColumnSelector; }
    CDragDropAssignPage& PageDrag() { return fPageDrag; }

    // ---- The control container
    void AddControl(CPnlControl* ctrl) override;
    void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const override;
    void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const override;
    void CtrlClick(CPnlControl const* ctrl) const override;
    void CtrlSecondClick(CPnlControl const* ctrl) const override;
    void CtrlRelease(CPnlControl const* ctrl) const override;
    void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const override;
    bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const override;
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

private:
    struct SLayoutState;
    using TGroups = std::array<std::unique_ptr<CFloaterKnobGroup>, kGroups>;

    // The target's patch and parameter for the floater control: the knob's
    // parameter, or the button's linked one. False without a top patch, for
    // a knob that is not used or not bound to a parameter, or a button
    // without a linked parameter.
    bool FindBoundParam(CPnlControl const* control, CPatch*& patch,
                        NSFile_V7::CParamSpec& spec) const;
    // The position's group, laid out from its knob's target.
    void SetupGroup(CPatch& top, int position, SLayoutState& state);
    // The morph text of the parameter in the variation: the first morph
    // group's name, followed by "+" when it is morphed in more groups.
    static std::string MorphGroupText(CPatch& patch, CModule const& module, NSVostrane::u8 param,
                                      NSVostrane::u8 variation);
    // Page changes and the global flag as the user asked for them: a row
    // (row set) or a column chosen.
    void RequestPage(bool row, NSVostrane::u8 value) const;
    void RequestGlobalPages(bool global) const;
    // A page drag of the top patch's page (whole row or focused page).
    void BeginPageDrag(bool wholeRow);

    std::unique_ptr<TGroups> fGroups;
    std::unique_ptr<CTextCheckButton> fGlobalPages;
    std::unique_ptr<CTextRadioButton> fRowSelector;
    NSVostrane::u8 fFocusedRow = 0;
    std::unique_ptr<CTextRadioButton> fColumnSelector;
    NSVostrane::u8 fFocusedColumn = 0;
    std::unique_ptr<NSVostrane::CBitmap32> fOffscreen;
    CDragDropAssignPage fPageDrag;
    bool fDisposed = false;
};
