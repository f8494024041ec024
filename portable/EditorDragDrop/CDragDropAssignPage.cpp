/*
 * Runs the drag of a knob page onto a module panel or the toolbar's morph strip. Each idle pass
 * searches for the panel under the mouse and hands the result, or null, to ChangeTarget, which
 * keeps the current target and sends the leave and enter calls. On mouse-up the base class calls
 * Drop with that target while the source is still set, and Drop turns it into an edit of the patch
 * or the performance.
 */
#include "portable/EditorDragDrop/CDragDropAssignPage.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/knobs/CKnobFloaterView.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/toolbar/CTBWindow.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataModuleIterator.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformance.h"

#include <memory>
#include <utility>

using NSVostrane::CABCWindow;

// The base gets a null owner, so a mouse-up over no target leads to no Drop call; fOwner here is
// the floater and hides the base's member of that name.
CDragDropAssignPage::CDragDropAssignPage(CKnobFloaterView& owner)
    : CDragDrop(kNoTargetCursor, nullptr), fOwner(owner)
{
}

CDragDropAssignPage::~CDragDropAssignPage() = default;

void CDragDropAssignPage::Idle()
{
    Moving();
    if (!fActive)
        return;
    CPatch* top = CKnobFloaterView::GetTopPatch();
    if (top == nullptr || fSource == nullptr || top != fSource->fPatch)
    {
        // Detaches the view without LeaveTarget or Drop and clears fSource, so the pass must end
        // here.
        Abort();
        return;
    }
    CABCWindow const* under = CABCWindow::GetWindowUnderMouseCursor();
    CPatchView const* window = top->GetPatchView();
    if (under != nullptr && under == window)
    {
        for (NSFile_V7::EContext context : {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea})
            for (CPatchData::CModuleIterator it(top->GetPatchData(context), 0); !it.IsAtEnd(); ++it)
            {
                CPanel const* panel = (*it)->GetPanel();
                if (panel != nullptr && panel->GetMotherWindow() == window &&
                    panel->IsMouseInsideView())
                {
                    ChangeTarget(panel);
                    return;
                }
            }
    }
    else if (CTBWindow const* toolbar = CTBWindow::gToolbar;
             under != nullptr && under == toolbar && toolbar->GetMorphStrip() != nullptr &&
             toolbar->GetMorphStrip()->IsMouseInsideView())
    {
        ChangeTarget(toolbar->GetMorphStrip());
        return;
    }
    ChangeTarget(nullptr);
}

void CDragDropAssignPage::ChangeTarget(CPanel const* panel)
{
    if (panel == fTarget)
        return;
    // The old target is told while fTarget still names it; the new one is stored before
    // EnterTarget runs.
    if (fTarget != nullptr)
        LeaveTarget(fTarget);
    fTarget = panel;
    if (panel == nullptr)
        return;
    fTargetMouseState = panel->GetMouseState();
    EnterTarget(panel, fTargetMouseState.fX, fTargetMouseState.fY);
}

void CDragDropAssignPage::Drop(CPanel const* target)
{
    if (target == nullptr || fSource == nullptr)
        return;
    CPatch* patch = fSource->fPatch;
    // Checked again because the top patch or its lock can change between the last idle pass and
    // the mouse-up.
    if (patch == nullptr || patch != CKnobFloaterView::GetTopPatch() || patch->IsLocked())
        return;
    try
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        if (fOwner.IsGlobalMode(*patch))
        {
            CPerformance* performance = patch->GetPerformance();
            performance->GetKnobMap().GetAssignModuleToPageMolecules(
                *pair, patch->GetSlotNumber(), target, fSource->fPage, fSource->fWholeRow);
            // With nothing to redo, nothing is sent; in this mode the undo half is discarded with
            // the pair.
            if (pair->GetRedoSize() != 0)
                performance->UserBubbleOutput(pair->GetRedoBubble());
        }
        else
        {
            patch->GetKnobMap().GetAssignModuleToPageMolecules(*pair, target, fSource->fPage,
                                                               fSource->fWholeRow);
            patch->UndoUserBubbleOutput(std::move(pair));
        }
    }
    catch (...)
    {
        // Caught here, so the exception does not leave the mouse-up handling and the base still
        // detaches the view.
        PanelEditFailure::Report();
    }
}

void CDragDropAssignPage::SetDragMouseCursor()
{
    NSVostrane::CMouse::SetUserShape(fTarget != nullptr && fSource != nullptr ? kTargetCursor
                                                                              : kNoTargetCursor);
}
