// The starters of the clipboard's drags.

#include "gui/clipboard/CClipboard.h"

#include "Vostrane/Core/support/FrameworkLog.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatchSelection.h"

#include <exception>

// The mode is recorded only after BeginDrag has accepted the drag, so a refused start leaves fMode
// at its former value.
bool CClipboard::Start(NSVostrane::CView* view, EMode mode, EDelay delay, EEcho echo)
{
    if (!BeginDrag(view, delay, echo))
        return false;
    fMode = mode;
    return true;
}

// Gives null both without a factory and when making the module throws. BeginNewModuleOperation
// starts its drag in either case, and the null content then leaves nothing to prepare for a
// target.
std::unique_ptr<CPatchData> CClipboard::NewModuleContent(unsigned char moduleType)
{
    if (CModuleFactory::gFactory == nullptr)
        return nullptr;
    try
    {
        auto content =
            std::make_unique<CPatchData>(CPatchData::kOwnsModules, NSFile_V7::kVoiceArea);
        content->push_back(CModuleFactory::gFactory->CreateModuleFromType(moduleType));
        content->SetContext(NSFile_V7::kVoiceArea);
        return content;
    }
    catch (...)
    {
        // A type the catalogue cannot make: the drag runs with nothing to
        // show or drop, as the user sees no module follow the mouse.
        NSVostrane::LogException(std::current_exception());
        return nullptr;
    }
}

void CClipboard::BeginKeybPasteOperation(NSVostrane::CView* view)
{
    // Content of an earlier drag is dropped even when there is nothing to paste, since a paste
    // takes its modules from fCopied.
    fDragged.reset();
    if (IsEmpty())
        return;
    // SetBoxOffset subtracts the start point from the mouse position, so taking the modules'
    // centre as start point keeps them centred on the mouse.
    fCopied->GetSelectionAbsCenter(fStartPoint.fX, fStartPoint.fY);
    Start(view, kCopiedModules, kNoDelay, kNoEcho);
}

void CClipboard::BeginContextMenuPasteOperation(NSVostrane::CView* view, unsigned char moduleType)
{
    BeginNewModuleOperation(view, moduleType, kNoDelay);
}

void CClipboard::BeginToolbarPasteOperation(NSVostrane::CView* view, unsigned char moduleType)
{
    BeginNewModuleOperation(view, moduleType, kDelay);
}

void CClipboard::BeginNewModuleOperation(NSVostrane::CView* view, unsigned char moduleType,
                                         EDelay delay)
{
    fDragged = NewModuleContent(moduleType);
    // Zeroed first, so that a module that could not be made does not inherit the point of the drag
    // before.
    fStartPoint = {};
    if (fDragged != nullptr)
        fDragged->GetSelectionAbsCenter(fStartPoint.fX, fStartPoint.fY);
    Start(view, kNewModule, delay, kEcho);
}

void CClipboard::BeginMoveOrDragCopyOperation(NSVostrane::CView* view,
                                              CPatchSelection const* selection, short x, short y)
{
    fDragged.reset();
    // An empty selection may have no canvas to clone from.
    if (selection == nullptr || selection->IsEmpty())
        return;
    // The drag holds its own clone, so later changes to the selection do not reach it.
    fDragged = selection->GetSelectionStrippedClone();
    if (fDragged->empty())
        return;
    // The start point is the given point itself, not the centre, so the modules keep their place
    // relative to the mouse: at that same point the box offset is 0, 0.
    fStartPoint.fX = x;
    fStartPoint.fY = y;
    Start(view, kDraggedModules, kDelay, kEcho);
}
