// The mutator window's clicks, auditions, drags and cursor.

#include "portable/Dialogs/Mutator/CDialogMutaBackground.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CMouse.h"
#include "portable/Dialogs/Mutator/MutaHelpers.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

namespace
{

// Also false when there is no mutator data, so false alone does not mean that there is something
// to act on.
bool IsTopPatchLocked()
{
    CMutaSynthData* data = MutaHelpers::GetMutaSynthData();
    return data != nullptr && data->GetPatch().IsLocked();
}

// Population indices 6 and 7 are mother and father, so they do not count as children.
bool IsChild(CMutaBoxSpec const& box)
{
    return box.fType == kMutaBoxPopulation && box.fIndex >= 0 && box.fIndex <= 5;
}

} // namespace

void CDialogMutaBackground::Click(NSVostrane::CClickSpec const& spec)
{
    NSVostrane::CSolidColorGroupView::Click(spec);
    const CMutaBoxSpec box = GetMutaBoxSpecAt(spec.GetX(), spec.GetY());
    // An empty box, or a point outside the boxes, starts neither a drag nor an audition.
    if (!MutaHelpers::DoesMutaBoxHaveData(box))
        return;
    // The drag state is set only once the capture is obtained, because Release and CaptureLost are
    // what end it.
    if (BeginMouseCapture())
    {
        fDragSource = box;
        fDragging = true;
    }
    if (spec.IsClick())
    {
        if (IsTopPatchLocked())
            return;
        // A variation takes the focus at once. Other boxes are only noted for Idle, and if the
        // note is still pending when a double click arrives, Mutate cancels it.
        if (box.fType == kMutaBoxVariations)
            MutaHelpers::SetFocusedVariation(static_cast<std::uint8_t>(box.fIndex));
        else
            fPendingAudition = box;
    }
    else if (spec.IsDoubleClick())
        Mutate(box);
}

void CDialogMutaBackground::Idle()
{
    // While the data is missing or the patch is locked the request stays pending, and later idle
    // passes try it again.
    if (fPendingAudition.IsValid() && MutaHelpers::IsMutaSynthDataAvailable() &&
        !IsTopPatchLocked())
    {
        CMutaSynthData& data = *MutaHelpers::GetMutaSynthData();
        // A box that already has the focus needs no new molecules, but the request is still used
        // up below.
        if (fPendingAudition != data.GetFocus())
            data.GetFocusIndividMolecules(fPendingAudition);
        CancelAudition();
        NSVostrane::CApplication::ForceSetupIfRunning();
    }
    if (fDragging && fDragSource.IsValid() && IsMouseInsideView())
        FollowDrag();
    NSVostrane::CSolidColorGroupView::Idle();
}

void CDialogMutaBackground::FollowDrag()
{
    // A source emptied during the drag (an undo) offers nothing to drop.
    if (!MutaHelpers::DoesMutaBoxHaveData(fDragSource))
    {
        fDropTarget = CMutaBoxSpec{};
        return;
    }
    const NSVostrane::CMouse::CLocalState mouse = GetMouseState();
    const CMutaBoxSpec box = GetMutaBoxSpecAt(mouse.fX, mouse.fY);
    // An accepted target is not judged again while the mouse stays on it. Over a refused box the
    // target is empty, so the box is tested on each pass and pressing a modifier there can still
    // make it acceptable.
    if (box == fDropTarget)
        return;
    // Cleared before the tests, so that a refused box leaves no earlier target behind.
    fDropTarget = CMutaBoxSpec{};
    if (!box.IsValid() || box == fDragSource)
        return;
    const NSVostrane::CModifierKeyStatus keys = NSVostrane::CModifierKeyStatus::GetCurrentStatus();
    if (keys.IsShiftKeyDown() || keys.IsDragCopyKeyDown())
    {
        if (MutaHelpers::DoesMutaBoxHaveData(box))
            fDropTarget = box;
    }
    else if (!IsChild(box))
        fDropTarget = box;
}

void CDialogMutaBackground::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    EndDrag();
    NSVostrane::CSolidColorGroupView::Release();
}

void CDialogMutaBackground::EndDrag()
{
    // Copied first because ClearDrag empties both members. Clearing before the checks means that
    // every return below leaves no drag state.
    const CMutaBoxSpec source = fDragSource;
    const CMutaBoxSpec target = fDropTarget;
    ClearDrag();
    if (!target.IsValid() || !MutaHelpers::DoesMutaBoxHaveData(source))
        return;
    CMutaSynthData& data = *MutaHelpers::GetMutaSynthData();
    const NSVostrane::CModifierKeyStatus keys = NSVostrane::CModifierKeyStatus::GetCurrentStatus();
    // Shift is tested first and so wins when both keys are down. Without a modifier, storage to
    // storage moves and every other pairing copies.
    if (keys.IsShiftKeyDown())
    {
        // The keys are read anew at the drop, so a target accepted without a modifier may be empty
        // by now.
        if (data.Exists(target))
            Interpolate(source, target);
    }
    else if (keys.IsDragCopyKeyDown())
        Mate(source, target);
    else if (source.fType == kMutaBoxStorage && target.fType == kMutaBoxStorage)
        data.GetMoveIndividMolecules(source, target);
    else
        data.GetCopyIndividMolecules(source, target, true);
    // The click that began the drag may have left its source pending for audition.
    CancelAudition();
}

void CDialogMutaBackground::CaptureLost()
{
    // Losing the capture abandons the drag: with the target emptied, a later EndDrag does nothing.
    ClearDrag();
}

void CDialogMutaBackground::ClearDrag()
{
    fDragSource = CMutaBoxSpec{};
    fDropTarget = CMutaBoxSpec{};
    fDragging = false;
}

void CDialogMutaBackground::SetMouseCursor()
{
    // The busy shape takes precedence even during a drag.
    if (MutaHelpers::IsMutaSynthDataAvailable() && IsTopPatchLocked())
        NSVostrane::CMouse::SetBusyShape();
    else if (!fDragging)
        NSVostrane::CSolidColorGroupView::SetMouseCursor();
    else
        NSVostrane::CMouse::SetUserShape(fDropTarget.IsValid() ? kDropCursor : kNoDropCursor);
}
