#pragma once

#include "Vostrane/Core/views/CGroupView.h"
#include "portable/EditorDragDrop/CDragDrop.h"

class CKnobFloaterKnobView;
class CPnlControl;

extern template class CDragDrop<CKnobFloaterKnobView const*, CPnlControl*, NSVostrane::CGroupView*>;

// The drag of a panel control onto a knob's name plate in a knob floater
// (started by a Command-click on the control, CPnlControl::TryKnobAssign):
// the plate's knob is assigned to the control's parameter, one undoable edit
// of the top patch, or in global mode (the top patch's performance has its
// global pages flag set) an assignment of the global knob in the top patch's
// slot, sent through the performance without an undo entry. The floaters
// register their plates as targets while they exist.
//
// One instance, gDragDropManager, made by the application at start-up and
// deleted first at its disposal. Main thread only.
class CDragDropKnobAssign
    : public CDragDrop<CKnobFloaterKnobView const*, CPnlControl*, NSVostrane::CGroupView*>
{
public:
    static constexpr short kNoTargetCursor = 136;
    static constexpr short kTargetCursor = 134;

    // The application's manager; none outside its lifetime.
    static CDragDropKnobAssign* gDragDropManager;

    CDragDropKnobAssign();
    ~CDragDropKnobAssign() override;

    // Starts the drag of the control's parameter at once; false when it
    // cannot start (no top patch window, a capture refused).
    bool BeginControlDrag(CPnlControl* control);

    void Drop(CKnobFloaterKnobView const* target) override;
    using CDragDrop::Drop;
    // kTargetCursor with a target and a source, else kNoTargetCursor.
    void SetDragMouseCursor() override;

    CKnobFloaterKnobView const* GetTarget() const { return fTarget; }
    CPnlControl* GetSource() const { return fSource; }
    bool IsActive() const { return fActive; }
    std::size_t CountTargets() const { return fTargets.size(); }
};
