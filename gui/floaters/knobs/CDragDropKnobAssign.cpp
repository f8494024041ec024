/*
 * Turns the drop of a panel control on a knob plate into an assignment of that knob to the
 * control's parameter. BeginControlDrag hands the control to the base drag as its source, the
 * cursor follows the source and target while dragging, and Drop builds the change. The top patch
 * decides the route: its own knob map with an undo entry, or its performance's knob map when
 * global pages are on.
 */
#include "gui/floaters/knobs/CDragDropKnobAssign.h"

#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/knobs/CKnobFloaterView.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformance.h"

#include <memory>
#include <utility>

// The drag of a control onto the plates, built once here.
template class CDragDrop<CKnobFloaterKnobView const*, CPnlControl*, NSVostrane::CGroupView*>;

CDragDropKnobAssign* CDragDropKnobAssign::gDragDropManager = nullptr;

CDragDropKnobAssign::CDragDropKnobAssign() : CDragDrop(kNoTargetCursor, nullptr) {}

CDragDropKnobAssign::~CDragDropKnobAssign()
{
    // Clears the shared pointer only if it refers to this object, so deleting another instance
    // leaves it valid.
    if (gDragDropManager == this)
        gDragDropManager = nullptr;
}

bool CDragDropKnobAssign::BeginControlDrag(CPnlControl* control)
{
    return BeginDrag(control, kNoDelay, kNoEcho);
}

void CDragDropKnobAssign::Drop(CKnobFloaterKnobView const* target)
{
    CPatch* top = CKnobFloaterView::GetTopPatch();
    if (target == nullptr || fSource == nullptr || top == nullptr || top->IsLocked())
        return;
    const NSVostrane::u16 knob = target->GetKnobId();
    // Ids from kNoKnob upwards name no knob, so such a plate takes no drop.
    if (knob >= CKnobFloaterView::kNoKnob)
        return;
    try
    {
        // Both routes fill this pair. The patch takes ownership of it and so can undo; the
        // performance is sent only the redo half, and the pair is deleted on return.
        auto pair = std::make_unique<CUndoRedoPair>(false);
        const NSFile_V7::CParamSpec spec = fSource->GetParamSpec();
        CPerformance* performance = top->GetPerformance();
        if (performance == nullptr || !performance->GetPerformanceHeader().fGlobalPages)
        {
            top->GetKnobMap().GetAssignKnobToParamMolecules(*pair, spec, CKnobMap::TKnob(knob));
            top->UndoUserBubbleOutput(std::move(pair));
            return;
        }
        performance->GetKnobMap().GetAssignKnobToParamMolecules(*pair, top->GetSlotNumber(), spec,
                                                                CPerfKnobMap::TKnob(knob));
        // An empty redo half means there is no change to send.
        if (pair->GetRedoSize() != 0)
            performance->UserBubbleOutput(pair->GetRedoBubble());
    }
    catch (...)
    {
        // Exceptions end here and are reported, so none leaves the drop.
        PanelEditFailure::Report();
    }
}

void CDragDropKnobAssign::SetDragMouseCursor()
{
    NSVostrane::CMouse::SetUserShape(fTarget != nullptr && fSource != nullptr ? kTargetCursor
                                                                              : kNoTargetCursor);
}
