// The clipboard's drop: a move or an insertion of the prepared modules as
// one undo/redo pair through the target's patch.

#include "gui/clipboard/CClipboard.h"

#include "Vostrane/Core/support/CScopeExit.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"

#include <exception>

using namespace NSVostrane;

void CClipboard::Drop(CPatchBackground* target)
{
    if (target == nullptr)
        return;
    try
    {
        DrawSelectionBoxes(target, true);
        fBoxesSuppressed = true;
        target->DisableAutoScroll();
        const CScopeExit restore(
            [this, target]
            {
                target->RestoreAutoScroll();
                fBoxesSuppressed = false;
            });
        if (fModified == nullptr || fModified->empty())
            return;
        const CLocalRect inner = target->GetInnerRect();
        const auto x = static_cast<short>(fBoxOffsetX - inner.fLeft);
        const auto y = static_cast<short>(fBoxOffsetY - inner.fTop);
        if (GetCopyOrMove() == 0)
            DropMove(target, x, y);
        else
            DropCopy(target, x, y);
    }
    catch (...)
    {
        // The drop goes without an undo step and leaves the patch as it was
        // (a commit that failed puts it back); the user hears of its cause
        // from the next idle pass.
        ReportFailedEdit(std::current_exception());
    }
}

void CClipboard::DropMove(CPatchBackground* target, short x, short y)
{
    CPatch* patch = target->GetPatch();
    CPatchData const* content = target->GetModuleList();
    if (patch == nullptr || content == nullptr)
        return;
    const TPixel offset = fModified->AdjustPositionForDroppingOn(*content, x, y, true);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    content->GetMakeRoomForMolecules(*pair, *fModified);
    fModified->GetMoveModulesMolecules(*pair, offset);
    patch->UndoUserBubbleOutput(std::move(pair));
}

void CClipboard::DropCopy(CPatchBackground* target, short x, short y)
{
    CPatch* patch = target->GetPatch();
    CPatchData const* content = target->GetModuleList();
    if (patch == nullptr || content == nullptr)
        return;
    fModified->AdjustPositionForDroppingOn(*content, x, y, false);
    if (fMode == kNewModule)
        fModified->AdjustModuleNamesFor(*content);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    content->GetMakeRoomForMolecules(*pair, *fModified);
    patch->ClearSelection();
    fModified->GetNewModulesMolecules(*pair, *patch);
    patch->UndoUserBubbleOutput(std::move(pair));
}
