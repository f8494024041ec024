#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V7/CParamSpec.h"

#include <memory>

class CPatch;
class CPerformance;
class CPnlControl;
class CUndoRedoPair;

namespace NSVostrane
{
class CLocalPoint;
class CView;
} // namespace NSVostrane

// The common base of the floaters that show knobs of a knob map by their
// name plates (the parameter pages and the parameter overview). It works on
// the top patch (CPatchManager::GetTopPatch) and shows either the patch's own
// knob map or, in global mode, the global knob map of the patch's
// performance, whose knobs also name a slot.
//
// It carries a drag started on a name plate: BeginDrag takes the mouse
// capture; every idle pass follows the mouse (another plate of this floater
// while the dragged knob is assigned, else the panel control under the mouse
// in the top patch's window or on the main toolbar's morph strip); the
// release moves the dragged knob's assignment to the plate under the mouse,
// or assigns the knob to the control's parameter. Each drop is one edit: an
// undo/redo pair of the top patch, or in global mode a bubble of the
// performance that files no undo entry.
//
// The right click on a name plate opens the plate menu (CKnobPlateMenu):
// "Move To" any knob of any page, or "Deassign".
//
// Knob numbers are 0..119; kNoKnob (120) stands for none. Every operation
// checks for a top patch and does nothing without one. Edits refused because
// the top patch is locked are dropped. Main thread only.
class CKnobFloaterView : public NSVostrane::CSolidColorGroupView
{
public:
    static constexpr NSVostrane::u16 kNoKnob = 120;
    // The drag cursors: over a target, and over none.
    static constexpr short kTargetCursor = 134;
    static constexpr short kNoTargetCursor = 136;

    // Colours of the knob floaters: the grey behind texts, black texts, and
    // the dark blue of the page row labels.
    static const NSVostrane::CRGBColor kTextBack;
    static const NSVostrane::CRGBColor kTextFace;
    static const NSVostrane::CRGBColor kTextFace2;

    // Patch mode, no drag; both knob numbers none.
    explicit CKnobFloaterView(NSVostrane::CGroupView* parent);
    ~CKnobFloaterView() override;

    CKnobFloaterView(CKnobFloaterView const&) = delete;
    CKnobFloaterView& operator=(CKnobFloaterView const&) = delete;

    // While a plate drag runs: follows the mouse (see above); then the
    // group's idle.
    void Idle() override;
    // Ends the capture and then the drag with its drop.
    void Release() override;
    // Ends the drag without a drop.
    void CaptureLost() override;
    // During a drag: the busy cursor while the top patch is locked, else
    // kTargetCursor over a target and kNoTargetCursor over none. Otherwise
    // the view's own.
    void SetMouseCursor() override;
    // The plate menu of the knob whose view lies at the point (window-local):
    // nothing for a point on no knob, without a top patch or for a knob that
    // the map in use does not use. The choice is one undoable edit of the top
    // patch; failures go to the log and the general error alert.
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;

    // The knob number the view stands for (a name plate, or a control of a
    // knob); kNoKnob for any other view.
    virtual NSVostrane::u16 GetKnobIdFromView(NSVostrane::CView const* view) const = 0;

    // ---- The plate drag
    // Stores the knob and whether it is assigned and takes the mouse capture;
    // nothing starts when the capture is refused. Returns whether the drag
    // runs.
    bool BeginDrag(NSVostrane::u16 knob, bool assigned);
    bool IsDragging() const { return fDragging; }
    NSVostrane::u16 GetDraggedKnob() const { return fDraggedKnob; }
    bool IsDraggedKnobAssigned() const { return fDraggedKnobAssigned; }
    NSVostrane::u16 GetTargetKnob() const { return fTargetKnob; }
    CPnlControl* GetTargetControl() const { return fTargetControl; }

    // ---- The drops of the plate drag (the dragged knob d)
    // The knob d is assigned to the control's parameter (in global mode in
    // the top patch's slot).
    void Drop(CPnlControl const* control);
    // The assignment of d moves to the knob; nothing when d has none.
    void Drop(NSVostrane::u16 knob);
    using NSVostrane::CSolidColorGroupView::Drop;

    // ---- The knob map in use
    // The knob map shown is the performance's global map; kept by the
    // derived floater from the top patch's performance on every setup pass.
    bool IsGlobalPages() const { return fGlobalPages; }
    // The patch manager's top patch; none without one.
    static CPatch* GetTopPatch();
    // The global flag is set and the patch lies in a performance.
    bool IsGlobalMode(CPatch const& patch) const;
    // The knob is in use in the map in use for the patch.
    bool IsKnobUsed(CPatch const& patch, NSVostrane::u16 knob) const;
    // The knob's target in the map in use; false when it is not used.
    bool FindKnobTarget(CPatch const& patch, NSVostrane::u16 knob,
                        NSFile_V11::CBarbTargetSpec& target) const;
    // The patch whose parameters the target names: in global mode the
    // performance's patch in the target's slot, else the patch itself; none
    // for an empty slot.
    CPatch* GetTargetPatch(CPatch& patch, NSFile_V11::CBarbTargetSpec const& target) const;
    // Fills the pair with the molecules that move the knob's assignment to
    // the knob `to` (kNoKnob: removes it), in the map in use; nothing when
    // the knob is not used.
    void GetMoveKnobMolecules(CUndoRedoPair& pair, CPatch& patch, NSVostrane::u16 knob,
                              NSVostrane::u16 to) const;

protected:
    void SetGlobalPages(bool global) { fGlobalPages = global; }
    // Forgets the drag: knobs none, no control, not dragging; the capture
    // is given back when still held.
    void ResetDrag();

private:
    // The panel control under the mouse in the patch's window, or on the
    // main toolbar's morph strip; none elsewhere.
    static CPnlControl* FindControlUnderMouse(CPatch& patch);
    // Sends a global pair's redo bubble through the performance's user
    // output (no undo entry), a patch pair through the patch's undoable
    // user output; an empty pair sends nothing.
    void Commit(CPatch& patch, std::unique_ptr<CUndoRedoPair> pair, bool global) const;

    bool fGlobalPages = false;
    NSVostrane::u16 fDraggedKnob = kNoKnob;
    bool fDraggedKnobAssigned = false;
    NSVostrane::u16 fTargetKnob = kNoKnob;
    CPnlControl* fTargetControl = nullptr;
    bool fDragging = false;
};
