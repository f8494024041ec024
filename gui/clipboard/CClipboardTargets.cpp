// The clipboard's drag over its targets: preparing the modules for a
// canvas, the frames, the cursor, the copy key and leaving a canvas.

#include "gui/clipboard/CClipboard.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <exception>

using namespace NSVostrane;

namespace
{
// The inner frame's grey (16-bit channels).
const CRGBColor kInnerFrame(0xD000, 0xD000, 0xD000);
} // namespace

// Returns 0 for a move and 1 for a copy. A move needs dragged modules, no copy key held, and a
// target that shows the top patch in the context the modules came from; whatever else holds gives
// a copy. The key is read at the moment of the call, so two calls in one drag can differ, which is
// what IsPreparedStale looks for.
int CClipboard::GetCopyOrMove() const
{
    if (fMode != kDraggedModules)
        return 1;
    if (CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
        return 1;
    CPatch const* top =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    if (fTarget != nullptr && top != nullptr && fTarget->GetPatch() == top && fDragged != nullptr &&
        fTarget->GetContext() == fDragged->GetContext())
        return 0;
    return 1;
}

// ---- Preparing the modules for a target

void CClipboard::GenerateModifiedSelectionFor(CPatchBackground* target)
{
    // Cleared before anything can return or throw, so that modules prepared for another target are
    // never left over for this one.
    fModified.reset();
    fAdapted = false;
    try
    {
        CPatchData const* source = fMode == kCopiedModules ? fCopied.get() : fDragged.get();
        if (source == nullptr)
            return;
        // Adapting and dropping change the clone only. The source stays as it was, ready to be
        // prepared again for the next target or after a change of the copy key.
        fModified = source->Clone();
        // A move keeps module numbers and places.
        if (fMode == kDraggedModules && GetCopyOrMove() == 0)
            return;
        AdaptForNewModules(target);
    }
    catch (...)
    {
        // Nothing is prepared: no frames, and a drop on the target changes
        // nothing, which the user sees without an alert.
        fModified.reset();
        fAdapted = false;
        LogException(std::current_exception());
    }
}

// Fits the clone to the target's content, for modules that will be added there and not moved. It
// needs fModified to be set. Without a patch or content it resets fModified, which also keeps
// IsPreparedStale false, so the attempt is not repeated on each mouse move.
void CClipboard::AdaptForNewModules(CPatchBackground* target)
{
    CPatch const* patch = target->GetPatch();
    CPatchData const* content = target->GetModuleList();
    if (patch == nullptr || content == nullptr)
    {
        fModified.reset();
        return;
    }
    fModified->CutForMergingWith(*content);
    // Adapting a block takes no account of the patch mutator's data.
    fModified->AdaptForMergingWith(*content, nullptr);
    // Modules that need more than the patch has free are emptied out, not reset: the drag goes on
    // without frames, the cursor becomes kDragCursor and a drop does nothing. fAdapted is still
    // set, as the copy was prepared, so the result does not count as stale.
    if (fModified->GetDynamicSize() > patch->GetFreeDynamicRam())
        fModified->Clear();
    fAdapted = true;
}

// Compares the answer of GetCopyOrMove now with the one the modules were prepared for. If the copy
// key goes down after preparing a move, the answer is 1 while fAdapted is false, so they are
// stale; preparing them again sets fAdapted and ends that.
bool CClipboard::IsPreparedStale() const
{
    return fActive && fMode == kDraggedModules && fDelay == kNoDelay && fTarget != nullptr &&
           fModified != nullptr && (GetCopyOrMove() == 1) != fAdapted;
}

// The first draw must come before the modules change: it repeats the old frames in XOR and so
// erases them. The second shows the frames of the new modules, which may be fewer.
void CClipboard::RegenerateForCopyKey()
{
    DrawSelectionBoxes(fTarget, true);
    GenerateModifiedSelectionFor(fTarget);
    DrawSelectionBoxes(fTarget, true);
}

// The offset is what must be added to a module's own place to show it under the mouse. With a
// start point of 120, 80 and the mouse at 300, 200 it is 180, 120.
void CClipboard::SetBoxOffset(short h, short v)
{
    fBoxOffsetX = static_cast<s16>(h - fStartPoint.fX);
    fBoxOffsetY = static_cast<s16>(v - fStartPoint.fY);
}

// ---- Frames and cursor

void CClipboard::DrawSelectionBoxes(CPatchBackground* canvas, bool onlyWhenCurrent)
{
    // Drawing is in XOR, so a second call with the same modules and offset removes the frames
    // again. Callers therefore draw once before they change either and once after. While Drop has
    // the boxes suppressed, calls do nothing, so frames it has erased do not come back.
    if (fBoxesSuppressed || fTarget == nullptr || fModified == nullptr)
        return;
    if (onlyWhenCurrent && canvas != fTarget)
        return;
    if (fTarget->GetMotherWindow() == nullptr)
        return;
    const CLocalRect outer = fTarget->GetOuterRect();
    CCanvas draw(fTarget->GetCanvasSpec());
    for (CModule const* module : *fModified)
    {
        CPanel const* panel = module->GetPanel();
        if (panel == nullptr)
            continue;
        CLocalRect frame = panel->GetAbsRect();
        frame.Offset(fBoxOffsetX, fBoxOffsetY);
        if (!frame.Intersect(outer))
            continue;
        draw.DrawFrameXOR(&frame, CRGBColor::kBlack);
        // The grey frame lies one pixel inside the black one; a frame too small to hold it gets
        // the black one alone.
        frame.Shrink(1);
        if (!frame.IsEmpty())
            draw.DrawFrameXOR(&frame, kInnerFrame);
    }
}

void CClipboard::SetDragMouseCursor()
{
    // Tested first, because GetCopyOrMove does not look at whether anything is left to drop.
    if (fModified == nullptr || fModified->empty())
        CMouse::SetUserShape(kDragCursor);
    else if (GetCopyOrMove() == 0)
        CMouse::SetArrowShape();
    else
        CMouse::SetUserShape(kCopyCursor);
}

// ---- Following the mouse

void CClipboard::EnterTarget(CPatchBackground* target, short h, short v)
{
    // The modules must be prepared first: both the extent for auto-scrolling and the frames are
    // taken from them. The offset is set before the first draw, or the frames would appear at a
    // place from earlier.
    GenerateModifiedSelectionFor(target);
    const CRect extent = fModified != nullptr ? fModified->GetSummedAbsRect() : CRect();
    target->EnableAutoScroll(extent.GetWidth(), extent.GetHeight());
    SetBoxOffset(h, v);
    DrawSelectionBoxes(target, true);
}

void CClipboard::MovingOverTarget(CPatchBackground* target, short h, short v)
{
    // Erases the frames at the old offset, which is lost once SetBoxOffset has run.
    DrawSelectionBoxes(target, true);
    SetBoxOffset(h, v);
    DrawSelectionBoxes(target, true);
}

void CClipboard::LeaveTarget(CPatchBackground* target)
{
    target->DisableAutoScroll();
    target->RestoreAutoScroll();
    // Erases the frames, which works only while fTarget is still this canvas; callers must not
    // clear fTarget before.
    DrawSelectionBoxes(target, true);
}

void CClipboard::Moving()
{
    if (IsPreparedStale())
        RegenerateForCopyKey();
}

void CClipboard::HandleKeyDownUp(CKeySpec const* key)
{
    // The copy key can change without a mouse move, so key events make the same check as Moving.
    if (IsPreparedStale())
        RegenerateForCopyKey();
    CDragDrop::HandleKeyDownUp(key);
}

// ---- Ending

void CClipboard::Abort()
{
    if (fTarget != nullptr)
        LeaveTarget(fTarget);
    CDragDrop::Abort();
}

void CClipboard::CaptureLost()
{
    Abort();
}

void CClipboard::RemoveTarget(CPatchBackground* target)
{
    if (target != nullptr && target == fTarget)
    {
        // The canvas is left while fTarget still points to it, then the pointer is cleared so that
        // no later call reaches a canvas that has been removed.
        LeaveTarget(target);
        fTarget = nullptr;
    }
    CDragDrop::RemoveTarget(target);
}
