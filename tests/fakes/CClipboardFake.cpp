/*
 * Supplies the clipboard's member functions for tests: requests are appended to lists in the one
 * global gFake, and queries are answered from fields of the same object. That state belongs to no
 * particular clipboard, so records from several instances mix and one answer serves them all.
 * Abort, RemoveTarget and HandleKeyDownUp also pass on to the CDragDrop base, while the other drag
 * hooks are empty.
 */
#include "tests/fakes/CClipboardFake.h"

#include "gui/PatchWindow/CPatchBackground.h"
#include "portable/Patch/CPatchData.h"

// Explicit instantiation: it emits the drag template's members for these argument types in this
// object, where the linker can find them.
template class CDragDrop<CPatchBackground*, NSVostrane::CView*, NSVostrane::CGroupView*>;

namespace NSClipboardFake
{

SFake gFake;

void Reset()
{
    // Assigning a fresh SFake also restores the answers, not just the lists: fEmpty true, fValid
    // false, fCopyOrMove 1.
    gFake = SFake();
}

} // namespace NSClipboardFake

using namespace NSClipboardFake;

CClipboard::CClipboard() : CDragDrop(kDragCursor, nullptr) {}

CClipboard::~CClipboard() = default;

// ---- Copied modules

void CClipboard::CopySelection(CPatchSelection const* selection, unsigned char variation)
{
    // The pointer is kept, not the selection's content, so a test may compare it later but must
    // not follow it once the selection is gone.
    gFake.fCopies.push_back(SCopy{selection, variation});
}

bool CClipboard::IsEmpty() const
{
    return gFake.fEmpty;
}

void CClipboard::Clear()
{
    ++gFake.fClears;
}

// ---- Starting a drag

void CClipboard::BeginKeybPasteOperation(NSVostrane::CView* view)
{
    gFake.fKeybPastes.push_back(view);
}

void CClipboard::BeginContextMenuPasteOperation(NSVostrane::CView* view, unsigned char moduleType)
{
    gFake.fPastes.push_back(SPaste{view, moduleType});
}

void CClipboard::BeginToolbarPasteOperation(NSVostrane::CView* view, unsigned char moduleType)
{
    gFake.fToolbarPastes.push_back(SPaste{view, moduleType});
}

void CClipboard::BeginMoveOrDragCopyOperation(NSVostrane::CView* view,
                                              CPatchSelection const* selection, short x, short y)
{
    gFake.fSelectionDrags.push_back(SSelectionDrag{view, selection, x, y});
}

// ---- Parameter paste

void CClipboard::PasteParams(CPatch* patch)
{
    gFake.fParamPastes.push_back(patch);
}

bool CClipboard::ValidatePasteParams(CPatch* patch) const
{
    // The question itself is logged, so a test can tell a refused paste from one that was never
    // checked.
    gFake.fValidations.push_back(patch);
    return gFake.fValid;
}

// ---- The drag in progress

void CClipboard::DrawSelectionBoxes(CPatchBackground* canvas, bool onlyWhenCurrent)
{
    gFake.fFrames.push_back(SFrames{canvas, onlyWhenCurrent});
}

int CClipboard::GetCopyOrMove() const
{
    return gFake.fCopyOrMove;
}

void CClipboard::RemoveTarget(CPatchBackground* target)
{
    // Logged before the base acts, and whether or not the target is the one the drag is over.
    gFake.fRemovedTargets.push_back(target);
    CDragDrop::RemoveTarget(target);
}

// ---- Operations of the view and the drag: the template's, recorded where
// the callers' tests ask.

void CClipboard::HandleKeyDownUp(NSVostrane::CKeySpec const* key)
{
    CDragDrop::HandleKeyDownUp(key);
}

void CClipboard::CaptureLost() {}

void CClipboard::Abort()
{
    ++gFake.fAborts;
    CDragDrop::Abort();
}

void CClipboard::EnterTarget(CPatchBackground*, short, short) {}

void CClipboard::LeaveTarget(CPatchBackground*) {}

void CClipboard::MovingOverTarget(CPatchBackground*, short, short) {}

void CClipboard::Moving() {}

void CClipboard::Drop(CPatchBackground*) {}

void CClipboard::SetDragMouseCursor() {}

// ---- Helpers of the real class: nothing happens in the stand-in.

bool CClipboard::Start(NSVostrane::CView*, EMode, EDelay, EEcho)
{
    return false;
}

std::unique_ptr<CPatchData> CClipboard::NewModuleContent(unsigned char)
{
    // Callers get a null pointer, not an empty content object.
    return nullptr;
}

void CClipboard::GenerateModifiedSelectionFor(CPatchBackground*) {}

void CClipboard::AdaptForNewModules(CPatchBackground*) {}

bool CClipboard::IsPreparedStale() const
{
    return false;
}

void CClipboard::RegenerateForCopyKey() {}

void CClipboard::SetBoxOffset(short, short) {}

void CClipboard::DropMove(CPatchBackground*, short, short) {}

void CClipboard::DropCopy(CPatchBackground*, short, short) {}
