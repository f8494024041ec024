/*
 * Drags a cable from one hole to another on a patch canvas. Both ways of starting go through Begin
 * and differ only in fMoveRequested. Moving keeps a line between the source hole and the mouse,
 * and GetCurrentDropAction chooses both the cursor and the patch change made by Drop. The line is
 * drawn by exclusive-or, so its stored end points must stay unchanged between drawing and erasing.
 */
#include "gui/PatchWindow/CCableDragDropManager.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/document/CPatch.h"

template class CDragDrop<CPnlHole*, CPnlHole*, CPatchBackground*>;

using namespace NSVostrane;

CCableDragDropManager::CCableDragDropManager(CPatchBackground* canvas)
    : CDragDrop(kDragCursor, canvas)
{
}

CCableDragDropManager::~CCableDragDropManager() = default;

void CCableDragDropManager::BeginCableDrag(CPnlHole* hole)
{
    Begin(hole, false);
}

void CCableDragDropManager::BeginCableMove(CPnlHole* hole)
{
    Begin(hole, true);
}

void CCableDragDropManager::Begin(CPnlHole* hole, bool move)
{
    fOwner->EnableAutoScroll(0, 0);
    // A drag that cannot start gets no release of its own to switch the
    // canvas's scrolling off again, and would leave the canvas scrolling by
    // itself whenever the mouse passes near an edge.
    if (!BeginDrag(hole, kNoDelay, kEcho))
        fOwner->DisableAutoScroll();
    fMoveRequested = move;
    const CLocalPoint centre = CentreOf(*hole);
    // Both ends start at the hole's centre; Moving then pulls the second one to the mouse.
    fLineX1 = fLineX2 = centre.fX;
    fLineY1 = fLineY2 = centre.fY;
    DrawCableConnectionLine(true);
}

CLocalPoint CCableDragDropManager::CentreOf(CPnlHole const& hole)
{
    const CLocalRect r = hole.GetRect();
    // Half the size is rounded down: edges 10 and 21 give 10 + 5 = 15.
    return {static_cast<s16>(r.fLeft + (r.fRight - r.fLeft) / 2),
            static_cast<s16>(r.fTop + (r.fBottom - r.fTop) / 2)};
}

bool CCableDragDropManager::IsMoveOperationRequested() const
{
    // The key is read afresh on each call, so pressing it in mid-drag changes the operation; a
    // drag begun as a move stays one whatever the key does.
    return CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown() || fMoveRequested;
}

CCableDragDropManager::EDropAction CCableDragDropManager::GetCurrentDropAction() const
{
    const bool move = IsMoveOperationRequested();
    const bool sourceInTree = fSource != nullptr && fSource->IsInTree();
    // True only when both holes exist, so the tests below may use both pointers once it holds.
    const bool otherChain = fSource != nullptr && fTarget != nullptr &&
                            !(fTarget->GetCableChainID() == fSource->GetCableChainID());
    if (move)
    {
        // Off any hole, a move removes the source's connection.
        if (fTarget == nullptr)
            return sourceInTree ? EDropAction::kDisconnect : EDropAction::kMoveNothing;
        // An output may move to another chain even if both carry a signal; any other source needs
        // one side without.
        if (otherChain && sourceInTree)
            return fSource->IsOutput() || !fSource->HasSignal() || !fTarget->HasSignal()
                       ? EDropAction::kMove
                       : EDropAction::kMoveNothing;
        return EDropAction::kMoveNothing;
    }
    // Two chains that both carry a signal are never joined by a new cable.
    if (otherChain && (!fSource->HasSignal() || !fTarget->HasSignal()))
        return EDropAction::kConnect;
    return EDropAction::kNewNothing;
}

short CCableDragDropManager::CursorOf(EDropAction action)
{
    switch (action)
    {
    case EDropAction::kMove:
        return kMoveCursor;
    case EDropAction::kMoveNothing:
    case EDropAction::kDisconnect:
        return kRemoveCursor;
    case EDropAction::kConnect:
        return kConnectCursor;
    case EDropAction::kNewNothing:
        return kRefuseCursor;
    }
    return kRefuseCursor;
}

// The flag has no effect: the same call draws the line and, repeated with the same end points,
// erases it.
void CCableDragDropManager::DrawCableConnectionLine(bool)
{
    if (!fActive || fDelay == kDelay)
        return;
    CABCWindow* window = fOwner->GetMotherWindow();
    if (window == nullptr)
        return;
    // Keeps the line from spilling over views beside the canvas.
    CABCWindow::CClipRect clip(window, fOwner->GetOuterRect());
    CCanvas canvas(fOwner->GetCanvasSpec());
    canvas.DrawLineXOR(fLineX1, fLineY1, fLineX2, fLineY2, CRGBColor::kBlack);
}

void CCableDragDropManager::Moving()
{
    if (fSource == nullptr)
        return;
    // Read again each time, so the line follows a hole that has moved.
    const CLocalPoint start = CentreOf(*fSource);
    const CMouse::CLocalState mouse = fOwner->GetMouseState();
    // Nothing moved: skipping the erase and redraw avoids flicker.
    if (start.fX == fLineX1 && start.fY == fLineY1 && mouse.fX == fLineX2 && mouse.fY == fLineY2)
        return;
    // Must come before the end points change, or the old line would stay on screen.
    DrawCableConnectionLine(false);
    fLineX1 = start.fX;
    fLineY1 = start.fY;
    fLineX2 = mouse.fX;
    fLineY2 = mouse.fY;
    DrawCableConnectionLine(true);
}

void CCableDragDropManager::Abort()
{
    fOwner->DisableAutoScroll();
    // Erased before the base class ends the drag, because nothing is drawn once fActive is false.
    DrawCableConnectionLine(false);
    CDragDrop::Abort();
}

void CCableDragDropManager::Drop(CPnlHole* target)
{
    // Scrolling and line are cleaned up before the early returns, so a locked patch leaves neither
    // behind.
    fOwner->DisableAutoScroll();
    DrawCableConnectionLine(false);
    CPatch* patch = fOwner->GetPatch();
    if (patch == nullptr || fSource == nullptr || patch->IsLocked())
        return;
    const NSFile_V7::EContext context = fOwner->GetContext();
    const NSFile_V7::CConnector source = fSource->GetConnectorSpec().fConnector;
    // The action is decided from fTarget, not from the parameter, hence the null checks on target
    // below.
    switch (GetCurrentDropAction())
    {
    case EDropAction::kMove:
        if (target != nullptr)
            patch->InternalCableMove(context, source, target->GetConnectorSpec().fConnector);
        return;
    case EDropAction::kDisconnect:
        patch->InternalCableDisconnect(context, source);
        return;
    case EDropAction::kConnect:
        // A result of 2 or less adds no cable; 3 is enough.
        if (target != nullptr && patch->GetFreeDynamicRam() > 2)
            patch->InternalCableConnect(context, NSFile_V11::CCableSegmentSpec(
                                                     source, target->GetConnectorSpec().fConnector,
                                                     NSFile_V11::kCableColor0));
        return;
    case EDropAction::kMoveNothing:
    case EDropAction::kNewNothing:
        return;
    }
}

void CCableDragDropManager::SetDragMouseCursor()
{
    CMouse::SetUserShape(CursorOf(GetCurrentDropAction()));
}
