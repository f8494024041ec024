/*
 * Shows two image buttons as one control for stepping the top patch back and forth. The setup pass
 * asks the patch what can be undone or redone and swaps the faces to match. A press acts at once
 * and pushes its half down; the release raises both halves. The patch is looked up anew each time
 * and never kept, so a change of top patch needs no notice.
 */
#include "gui/toolbar/CUndoRedoButton.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

CPatch* TopPatch()
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

// The half's face follows whether it is lit; whether it changed.
bool Light(CBitmapButtonGUI& part, bool& lit, bool wanted, s16 litFace, s16 unlitFace)
{
    // The flags start false and the parts start with their unlit faces, so the two agree from the
    // beginning.
    if (lit == wanted)
        return false;
    part.SetBitmap(wanted ? litFace : unlitFace, true);
    lit = wanted;
    return true;
}

} // namespace

CUndoRedoButton::CUndoRedoButton(NSVostrane::CGroupView* parent)
    : NSVostrane::CControlView(parent), fUndo(this, kUndoUnlit, true), fRedo(this, kRedoUnlit, true)
{
    SetSize(kWidth, kHeight);
    SetToolTipText("Undo/Redo");
    SetTransparentMode(kViewRectAllTransparent);
}

void CUndoRedoButton::SetupState()
{
    NSVostrane::CControlView::SetupState();
    CPatch const* patch = TopPatch();
    // Both results are stored before they are combined; calling Light inside the || would skip the
    // redo half whenever the undo half changed.
    const bool undo =
        Light(fUndo, fUndoLit, patch != nullptr && patch->AnyUndo(), kUndoLit, kUndoUnlit);
    const bool redo =
        Light(fRedo, fRedoLit, patch != nullptr && patch->AnyRedo(), kRedoLit, kRedoUnlit);
    if (undo || redo)
        Invalidate(true);
}

void CUndoRedoButton::Draw()
{
    const CLocalRect r = GetRect();
    const CLocalRect undo(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + kPartWidth), r.fBottom);
    CLocalRect redo = undo;
    // The redo half covers 25 to 48, ending exactly at the control's width.
    redo.Offset(kRedoLeft, 0);
    fUndo.Draw(undo);
    fRedo.Draw(redo);
}

void CUndoRedoButton::Click(NSVostrane::CClickSpec const& spec)
{
    if (!BeginMouseCapture())
        return;
    CPatch* patch = TopPatch();
    if (patch == nullptr || patch->IsLocked())
        return;
    // Measured from the control's left edge: 22 is still undo, 23 and 24 hit neither half, 25 is
    // redo.
    const int x = spec.GetX() - GetRect().fLeft;
    if (x < kPartWidth)
    {
        // Asked again here because the lit face dates from the last setup pass and the patch may
        // have changed since.
        if (patch->AnyUndo())
        {
            fUndo.SetDown();
            patch->Undo();
        }
    }
    else if (x >= kRedoLeft)
    {
        if (patch->AnyRedo())
        {
            fRedo.SetDown();
            patch->Redo();
        }
    }
    Invalidate(true);
}

void CUndoRedoButton::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    // Raising both halves saves remembering which one was pressed.
    fUndo.SetUp();
    fRedo.SetUp();
    Invalidate(true);
}
