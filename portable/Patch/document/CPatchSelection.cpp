/*
 * Keeps the list of selected panels and their selected marks in step, and reads that list for the
 * cable tests, the clone and the deletion. Panels enter through AddToSelection, which keeps them
 * on one canvas, so GetContext and GetSelectionStrippedClone need to ask that canvas alone.
 * GetDeleteModuleMolecule fills an undo/redo pair from the panels' modules and leaves the
 * selection itself unchanged.
 */
#include "portable/Patch/document/CPatchSelection.h"

#include "Vostrane/Core/support/CScopeExit.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>

void CPatchSelection::AddToSelection(CPanel* panel)
{
    if (std::find(fPanels.begin(), fPanels.end(), panel) != fPanels.end())
        return;
    if (panel->GetBkg() != fCanvas)
    {
        // ClearSelection leaves fCanvas alone, so the old panels are unmarked first and the canvas
        // changes while the list is empty.
        ClearSelection();
        fCanvas = panel->GetBkg();
    }
    fPanels.push_back(panel);
    panel->SetSelectedAndInvalidate(true);
}

void CPatchSelection::RemoveFromSelection(NSVostrane::u8 id)
{
    const auto it = std::find_if(fPanels.begin(), fPanels.end(),
                                 [id](CPanel const* panel) { return panel->GetID() == id; });
    if (it == fPanels.end())
        return;
    (*it)->SetSelectedAndInvalidate(false);
    fPanels.erase(it);
}

void CPatchSelection::ClearSelection()
{
    // The marks go first: once the list is emptied, the panels can no longer be reached from here.
    for (CPanel* panel : fPanels)
        panel->SetSelectedAndInvalidate(false);
    fPanels.clear();
}

bool CPatchSelection::IsModulePresent(NSVostrane::u8 id) const
{
    return std::any_of(fPanels.begin(), fPanels.end(),
                       [id](CPanel const* panel) { return panel->GetID() == id; });
}

NSFile_V7::EContext CPatchSelection::GetContext() const
{
    return CPatch::GetContextOf(*fCanvas);
}

bool CPatchSelection::IsInsideSegment(NSFile_V11::CCableSegmentSpec const& segment) const
{
    return IsModulePresent(segment.fEndA.fModuleId) && IsModulePresent(segment.fEndB.fModuleId);
}

bool CPatchSelection::IsBorderSegment(NSFile_V11::CCableSegmentSpec const& segment,
                                      NSFile_V7::CConnector& outside,
                                      NSFile_V7::CConnector& inside) const
{
    const bool a = IsModulePresent(segment.fEndA.fModuleId);
    const bool b = IsModulePresent(segment.fEndB.fModuleId);
    // Equal answers mean a cable fully inside or fully outside; both outputs then keep their old
    // values. With modules 3 and 5 selected, a cable from 3 (fEndA) to 9 (fEndB) gives inside =
    // fEndA and outside = fEndB.
    if (a == b)
        return false;
    inside = a ? segment.fEndA : segment.fEndB;
    outside = a ? segment.fEndB : segment.fEndA;
    return true;
}

std::unique_ptr<CPatchData> CPatchSelection::GetSelectionStrippedClone() const
{
    return CPatch::GetContentOf(*fCanvas)->Clone(*this);
}

void CPatchSelection::GetDeleteModuleMolecule(CUndoRedoPair& pair,
                                              CPatchParamSetting const& variations,
                                              CPatchData* content) const
{
    // Armed before the first push, so that a throw midway leaves no half-built pair.
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    for (CPanel const* panel : fPanels)
    {
        CModule const* module = panel->GetModule();
        if (module == nullptr)
            continue;
        const NSFile_V7::EContext context = module->GetContext();
        const NSVostrane::u8 id = module->GetModuleID();
        pair.PushRedoMolecule(std::make_unique<CMModuleDelete>(context, id));
        content->RemoveModule(panel->GetID());
        NSFile_V7::CCustomData data;
        module->GetCustomData(data);
        // Undo applies these in the reverse of the order pushed here: the module has to exist
        // before its name, custom data and values can be set.
        pair.PushUndoMolecule(std::make_unique<CMModuleParamDump>(variations, *module));
        pair.PushUndoMolecule(std::make_unique<CMCustomData>(context, id, data));
        pair.PushUndoMolecule(std::make_unique<CMModuleName>(context, id, module->GetName()));
        pair.PushUndoMolecule(std::make_unique<CMModuleNew>(*module));
    }
    clearOnFailure.Dismiss();
}
