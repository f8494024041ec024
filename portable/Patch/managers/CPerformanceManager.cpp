// The performance manager's list: questions, making performances, the idle
// pass and the shutdown.

#include "portable/Patch/managers/CPerformanceManager.h"

#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"

#include <memory>
#include <vector>

namespace
{
// Every performance, in order of making.
std::vector<std::unique_ptr<CPerformance>> gPerformanceList;

// The first name goes to a performance with fresh patches in every slot, the second to one built
// around an existing patch.
const char* const kEmptyPerfName = "Empty perf";
const char* const kNewPerfName = "New perf";
} // namespace

CPerformance* CPerformanceManager::GetTopPerformance()
{
    CPatch* top =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    return top != nullptr ? top->GetPerformance() : nullptr;
}

CPerformance* CPerformanceManager::CreateEmptyPerformance()
{
    auto performance = std::make_unique<CPerformance>();
    // Taken before the move, which leaves the local pointer empty.
    CPerformance* made = performance.get();
    gPerformanceList.push_back(std::move(performance));
    return made;
}

CPerformance* CPerformanceManager::CreateInitialPerformanceForSynth(CSynth& synth)
{
    CPerformance* performance = CreateEmptyPerformance();
    // FillSlot is not used here, because it would clear the dirty flags that make the upload ask
    // the synth for its patches.
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        CPatchManager::gManager->CreateInitialPatchForPerformance(*performance,
                                                                  CPatch::TSlot{slot});
    performance->ConnectSynth(&synth, false);
    return performance;
}

CPerformance* CPerformanceManager::CreateNewPerformance()
{
    CPerformance* performance = CreateEmptyPerformance();
    performance->SetName(kEmptyPerfName);
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
    {
        // The patch has to be in the slot before its window is opened. It is therefore created
        // from the enabled flag the new header starts with, not from the one set on the next line.
        FillSlot(*performance, slot);
        performance->GetPerformanceHeader().EnableSlot(CPerformanceHeader::TSlot{slot}, true);
        performance->OpenSlotWindow(CPerformance::TSlot{slot});
    }
    GiveSlotAKeyboardAndFocus(*performance);
    // The loop opened the windows in slot order, ending with slot 3, so slot 0 is selected again
    // to match the focus in the header.
    performance->GetPatch(CPerformance::TSlot{0})->PatchViewSelect();
    return performance;
}

CPerformance* CPerformanceManager::CreateLocalPerformance()
{
    CPerformance* performance = CreateNewPerformance();
    // FillSlot cleared the flags of the slot patches only; the performance's own are cleared here.
    performance->ClearAllDirtyFlags();
    // A new performance is what it would be when opened from a document.
    performance->TakeDocumentImage();
    return performance;
}

CPerformance* CPerformanceManager::CreateDownloadPerformance(TPort port)
{
    // Looked up before anything is made, so that a missing synth leaves no stray performance in
    // the list.
    CSynth* synth = ActiveSynth(port);
    if (synth == nullptr)
        return nullptr;
    CPerformance* performance = CreateNewPerformance();
    performance->ConnectSynth(synth, true);
    return performance;
}

CSynth* CPerformanceManager::ActiveSynth(TPort port)
{
    CPortManager const* ports = CPortManager::gManager;
    if (ports == nullptr || !ports->IsPortActive(port))
        return nullptr;
    return ports->GetSynth(port);
}

CPerformance* CPerformanceManager::CreateDownloadPerformanceFromPatch(CSynth* synth, CPatch& patch)
{
    CPerformance* performance = CreateEmptyPerformance();
    performance->SetName(kNewPerfName);
    // The given patch takes slot 0, which is why the filling loop below starts at 1.
    patch.ConnectPerformance(performance, CPatch::TSlot{0});
    performance->GetPerformanceHeader().EnableSlot(CPerformanceHeader::TSlot{0}, true);
    GiveSlotAKeyboardAndFocus(*performance);
    for (unsigned char slot = 1; slot < CPerformance::kNumberOfSlots; ++slot)
        FillSlot(*performance, slot);
    // Set before the connect, so the mark is in place when the download begins. SaveAll looks at
    // it only for a performance without a synth.
    performance->FlagVoidPerformance(true);
    performance->ConnectSynth(synth, true);
    return performance;
}

// The slot is not range-checked here; callers count below kNumberOfSlots.
void CPerformanceManager::FillSlot(CPerformance& performance, unsigned char slot)
{
    CPatch* patch =
        CPatchManager::gManager->CreateInitialPatchForPerformance(performance, CPatch::TSlot{slot});
    patch->ClearAllDirtyFlags();
    performance.SetPatchName(CPerformance::TSlot{slot}, patch->GetFlashName());
}

// Enabling slot 0 itself is left to the callers, and the keyboard flags of the other slots are not
// touched.
void CPerformanceManager::GiveSlotAKeyboardAndFocus(CPerformance& performance)
{
    CPerformanceHeader& header = performance.GetPerformanceHeader();
    header.EnableKeyboard(CPerformanceHeader::TSlot{0}, true);
    header.fFocusedSlot = CPerformanceHeader::TSlot{0};
}

std::size_t CPerformanceManager::GetNumberOfPerformances()
{
    return gPerformanceList.size();
}

// The copy keeps a walk valid while the list changes, but its pointers may outlive their
// performances: ask Contains before using one.
std::vector<CPerformance*> CPerformanceManager::Snapshot()
{
    std::vector<CPerformance*> performances;
    performances.reserve(gPerformanceList.size());
    for (auto const& performance : gPerformanceList)
        performances.push_back(performance.get());
    return performances;
}

// Compares addresses without dereferencing the argument, so it can be asked about a performance
// that has already been deleted.
bool CPerformanceManager::Contains(CPerformance const* performance)
{
    for (auto const& held : gPerformanceList)
        if (held.get() == performance)
            return true;
    return false;
}

void CPerformanceManager::Idle()
{
    // Moved out first and deleted once the list is consistent again: a
    // performance's destructor disconnects its slot patches, and neighbours
    // are examined alike.
    std::vector<std::unique_ptr<CPerformance>> deletable;
    // The iterator advances only past a performance that stays, as erase already returns the next
    // one. With A, B, C and only B deletable, erasing B yields C, which is examined next.
    for (auto held = gPerformanceList.begin(); held != gPerformanceList.end();)
    {
        if ((*held)->IsDeletable())
        {
            deletable.push_back(std::move(*held));
            held = gPerformanceList.erase(held);
        }
        else
            ++held;
    }
    // Cleared here rather than at the end of the scope, so that the destructors have disconnected
    // their slot patches before the marks of the remaining performances are computed.
    deletable.clear();
    // Marks that edits left stale are computed here, away from the edits.
    for (auto const& performance : gPerformanceList)
        performance->RefreshEditedMark();
}

void CPerformanceManager::DeleteAll()
{
    // The swap empties the list before the first destructor runs, so code reached from a
    // destructor finds no performances instead of a half-deleted list. The performances are
    // deleted when the local vector goes out of scope.
    std::vector<std::unique_ptr<CPerformance>> all;
    all.swap(gPerformanceList);
}
