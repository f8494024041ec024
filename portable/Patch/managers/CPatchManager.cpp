// The patch manager's list: questions, making an empty patch, the idle pass
// with its top-patch election and deletion, and what it does to every patch.

#include "portable/Patch/managers/CPatchManager.h"

#include "Vostrane/Core/app/CApplication.h"
#include "portable/Patch/performance/CPerformance.h"

#include <algorithm>

CPatchManager::~CPatchManager()
{
    if (gManager == this)
        gManager = nullptr;
}

// ---- Questions

CPatch* CPatchManager::GetTopPatch() const
{
    return fTopPatch != nullptr && fTopPatch->HasPatchView() ? fTopPatch : nullptr;
}

NSVostrane::u16 CPatchManager::GetNumberOfPatches() const
{
    return static_cast<NSVostrane::u16>(fPatchList.size());
}

NSVostrane::u16 CPatchManager::GetNumberOfPatchesWithView() const
{
    return static_cast<NSVostrane::u16>(std::count_if(fPatchList.begin(), fPatchList.end(),
                                                      [](auto const& patch)
                                                      { return patch->HasPatchView(); }));
}

NSVostrane::u16 CPatchManager::GetNrOfUnsavedPatches() const
{
    return static_cast<NSVostrane::u16>(std::count_if(fPatchList.begin(), fPatchList.end(),
                                                      [](auto const& patch)
                                                      { return patch->NeedToBeSaved(); }));
}

CPatch* CPatchManager::GetConnectedPatch(TPort port, TSlot slot) const
{
    for (auto const& patch : fPatchList)
        if (patch->IsConnected() && patch->GetSlotNumber() == slot &&
            patch->GetPortNumber() == port.fValue)
            return patch.get();
    return nullptr;
}

bool CPatchManager::Contains(CPatch const* patch) const
{
    return std::any_of(fPatchList.begin(), fPatchList.end(),
                       [patch](auto const& held) { return held.get() == patch; });
}

// ---- Making a patch

CPatch* CPatchManager::CreateEmptyPatch(bool openView)
{
    auto patch = std::make_unique<CPatch>(openView, nullptr);
    CPatch* made = patch.get();
    fPatchList.push_back(std::move(patch));
    if (fPatchList.size() == 1)
        fTopPatch = made;
    return made;
}

// ---- Idle

void CPatchManager::Idle()
{
    if (fTopPatch != nullptr && (fTopPatch->IsDeletable() || !fTopPatch->HasPatchView()))
    {
        fTopPatch = FrontPatchWithView();
        if (fTopPatch == nullptr)
            ForceSetup();
    }

    // Moved out first and deleted once the list is consistent again, so
    // that neighbours are examined alike and a destructor never meets a
    // half-walked list.
    std::vector<std::unique_ptr<CPatch>> deletable;
    std::vector<CPatch*> closing;
    for (auto held = fPatchList.begin(); held != fPatchList.end();)
    {
        if ((*held)->IsDeletable())
        {
            deletable.push_back(std::move(*held));
            held = fPatchList.erase(held);
            continue;
        }
        if ((*held)->WantsToClose())
        {
            (*held)->ClearStatusWantsToClose();
            closing.push_back(held->get());
        }
        ++held;
    }
    deletable.clear();
    // Marks that edits left stale are computed here, away from the edits.
    for (auto const& patch : fPatchList)
        patch->RefreshEditedMark();
    // Asked once the walk is done: a window's save alert runs idle passes
    // that may change the list. A patch deleted meanwhile is passed over.
    for (CPatch* patch : closing)
        if (Contains(patch))
            patch->ViewTryClosing();
}

// ---- Every patch

void CPatchManager::MarkAllPatchesAsNotEdited()
{
    for (auto const& patch : fPatchList)
    {
        patch->ClearEditedFlag();
        if (CPerformance* performance = patch->GetPerformance())
            performance->ClearEditedFlag();
    }
}

void CPatchManager::SetFocusedMorphGroup(CPatch::TMorphGroup group) const
{
    for (auto const& patch : fPatchList)
        patch->SetFocusedMorphGroup(group);
}

void CPatchManager::SetCableStyle(ECableStyle style)
{
    fCableStyle = style;
    for (auto const& patch : fPatchList)
        patch->SetCableStyle(style);
}

void CPatchManager::DeleteAll()
{
    fTopPatch = nullptr;
    std::vector<std::unique_ptr<CPatch>> all;
    all.swap(fPatchList);
}

void CPatchManager::ForceSetup()
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}
