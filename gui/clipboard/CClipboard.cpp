// The clipboard's copied modules and the parameter paste.

#include "gui/clipboard/CClipboard.h"

#include "gui/PatchWindow/CPatchBackground.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/document/FailedEditAlert.h"

#include <algorithm>
#include <exception>
#include <vector>

template class CDragDrop<CPatchBackground*, NSVostrane::CView*, NSVostrane::CGroupView*>;

CClipboard::CClipboard() : CDragDrop(kDragCursor, nullptr) {}

CClipboard::~CClipboard()
{
    // The template's destructor reaches only its own abort, which would leave
    // the frames on the canvas and its scrolling extended.
    CClipboard::Abort();
}

void CClipboard::CopySelection(CPatchSelection const* selection, unsigned char variation)
{
    Clear();
    // An empty selection may have no canvas to clone from.
    if (selection == nullptr || selection->IsEmpty())
        return;
    fCopied = selection->GetSelectionStrippedClone();
    fCopiedVariation = variation;
}

bool CClipboard::IsEmpty() const
{
    return fCopied == nullptr || fCopied->empty();
}

void CClipboard::Clear()
{
    fCopied.reset();
    fDragged.reset();
    fModified.reset();
}

void CClipboard::PasteParams(CPatch* patch)
{
    if (patch == nullptr || fCopied == nullptr)
        return;
    try
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        fCopied->GetCopyParamsMolecules(*pair, *patch, fCopiedVariation);
        patch->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        // The paste goes without an undo step and leaves the patch as it
        // was; the user hears of its cause from the next idle pass.
        ReportFailedEdit(std::current_exception());
    }
}

bool CClipboard::ValidatePasteParams(CPatch* patch) const
{
    if (patch == nullptr || fCopied == nullptr)
        return false;
    try
    {
        // The parameter paste gives each copied module the first selected
        // panel of its type: it succeeds for every module exactly when both
        // sides hold the same types as many times. Comparing the sorted
        // types says so whatever the order of selection or copy.
        std::vector<NSVostrane::u8> copied;
        for (CModule const* module : *fCopied)
            copied.push_back(module->GetType());
        std::vector<NSVostrane::u8> selected;
        for (CPanel const* panel : patch->GetSelection().GetPanels())
            selected.push_back(panel->GetBuilder().GetType());
        if (copied.size() != selected.size())
            return false;
        std::sort(copied.begin(), copied.end());
        std::sort(selected.begin(), selected.end());
        return copied == selected;
    }
    catch (...)
    {
        // As in PasteParams; the answer is no.
        ReportFailedEdit(std::current_exception());
        return false;
    }
}
