// The patch manager and documents: patches loaded from documents, with the
// alerts of their load errors, and saving every patch.

#include "portable/Patch/managers/CPatchManager.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XPDontExist.h"

#include <algorithm>
#include <optional>
#include <string>

namespace
{
constexpr long kAlertLoadError = 500128007;
constexpr long kAlertLoadWarning = 500128008;

// The answers of the save alert.
constexpr NSVostrane::s16 kSave = 0;
constexpr NSVostrane::s16 kDontSave = 1;
constexpr NSVostrane::s16 kSaveNoMore = 2;
constexpr NSVostrane::s16 kCancel = 3;
constexpr NSVostrane::s16 kAlertAlreadyOpen = 4;

void Alert(long id, std::string const& text)
{
    NSVostrane::CAlertBox::DoDefaultAlert(id, text.c_str());
}

// What a load error of "does not exist" does.
enum class EDontExist
{
    kAlert,
    kPassOn
};

// Runs the load. A file error of the kind "cannot use" or "corrupt", a
// missing item (unless passed on) and any other failure show the load error
// alert: false, the caller stops. A file error of another kind leaves its
// text in warning for the caller to show once the patch is in place.
template <class TLoad>
bool LoadWithAlerts(TLoad load, EDontExist dontExist, std::optional<std::string>& warning)
{
    try
    {
        load();
        return true;
    }
    catch (XPDontExist const& error)
    {
        if (dontExist == EDontExist::kPassOn)
            throw;
        Alert(kAlertLoadError, error.GetErrorString());
    }
    catch (XFileBase const& error)
    {
        // A corrupt document stopped the load part way: what it made is
        // not kept.
        if (error.fKind != XFileBase::kCannotUse && error.fKind != XFileBase::kCorrupt)
        {
            warning = error.fMessage;
            return true;
        }
        Alert(kAlertLoadError, error.fMessage);
    }
    catch (...)
    {
        Alert(kAlertLoadError, std::string());
    }
    return false;
}

void ShowWarning(std::optional<std::string> const& warning)
{
    if (warning)
        Alert(kAlertLoadWarning, *warning);
}
} // namespace

// ---- Patches from documents

template <class TSource>
CPatch* CPatchManager::LocalPatchFromFile(CPatchFileCurrent const& file, TSource const& source)
{
    CPatch* patch = CreateEmptyPatch(false);
    std::optional<std::string> warning;
    // After a stop the patch is left to the idle pass.
    if (!LoadWithAlerts([&] { patch->LoadFromFile(file, source); }, EDontExist::kAlert, warning))
        return nullptr;
    patch->OpenPatchView(nullptr);
    ShowWarning(warning);
    return patch;
}

template <class TSource>
CPatch* CPatchManager::DownloadPatchFromFile(TPort port, TSlot slot, CPatchFileCurrent const& file,
                                             TSource const& source)
{
    if (!IsPortUsable(port, slot))
        return nullptr;
    return OnPort(port,
                  [&]() -> CPatch*
                  {
                      CPatch* patch = CreateEmptyPatch(false);
                      std::optional<std::string> warning;
                      if (!LoadWithAlerts([&] { patch->LoadFromFile(file, source); },
                                          EDontExist::kAlert, warning))
                          return nullptr;
                      HandlePatchConnection(patch, true, port, slot);
                      patch->ConnectSynth(CPortManager::gManager->GetSynth(port), slot, true);
                      ShowWarning(warning);
                      return patch;
                  });
}

CPatch* CPatchManager::CreateLocalPatchFromFile(CPatchFileCurrent const& file,
                                                NSVostrane::CFileSpec const& spec)
{
    return LocalPatchFromFile(file, spec);
}

CPatch* CPatchManager::CreateLocalPatchFromFile(CPatchFileCurrent const& file,
                                                std::string const& name)
{
    return LocalPatchFromFile(file, name);
}

CPatch* CPatchManager::CreateDownloadPatchFromFile(TPort port, TSlot slot,
                                                   CPatchFileCurrent const& file,
                                                   NSVostrane::CFileSpec const& spec)
{
    return DownloadPatchFromFile(port, slot, file, spec);
}

CPatch* CPatchManager::CreateDownloadPatchFromFile(TPort port, TSlot slot,
                                                   CPatchFileCurrent const& file,
                                                   std::string const& name)
{
    return DownloadPatchFromFile(port, slot, file, name);
}

CPatch* CPatchManager::CreatePerformancePatchFromFile(CPerformance& performance, TSlot slot,
                                                      CPatchFileCurrent const& file,
                                                      NSVostrane::CFileSpec const& spec)
{
    CPatch* patch = CreateEmptyPatch(false);
    std::optional<std::string> warning;
    if (!LoadWithAlerts([&] { patch->LoadFromFile(file, spec); }, EDontExist::kPassOn, warning))
        return nullptr;
    BindToPerformance(patch, performance, slot);
    ShowWarning(warning);
    return patch;
}

CPatch* CPatchManager::CreatePerformancePatchFromFile(CPerformance& performance, TSlot slot,
                                                      CPatchFileCurrent const& file,
                                                      std::string const& name)
{
    CPatch* patch = CreateEmptyPatch(false);
    std::optional<std::string> warning;
    if (!LoadWithAlerts([&] { patch->LoadFromFile(file, name); }, EDontExist::kPassOn, warning))
        return nullptr;
    // While a performance document loads: into the slot only, also for a
    // bound performance.
    patch->ConnectPerformance(&performance, slot);
    ShowWarning(warning);
    return patch;
}

// ---- Saving

std::vector<CPatch*> CPatchManager::Snapshot() const
{
    std::vector<CPatch*> patches;
    patches.reserve(fPatchList.size());
    for (auto const& patch : fPatchList)
        patches.push_back(patch.get());
    return patches;
}

bool CPatchManager::SaveAllPatches()
{
    // Saving may run a dialog, whose modal loop runs the idle passes: the
    // list is walked by a copy, and a patch deleted meanwhile is passed over.
    for (CPatch* patch : Snapshot())
        if (Contains(patch) && patch->HasPatchView() && !patch->IsPerformancePatch() &&
            !patch->SavePatch())
            return false;
    return true;
}

bool CPatchManager::SaveAllPatchesWithAlert()
{
    // Each edited document is asked about once, in the order of the list: a
    // lone patch by itself, a performance document at its first slot patch.
    // The alert's modal loop runs the idle passes: the list is walked by a
    // copy, and a patch deleted meanwhile is passed over.
    std::vector<CPerformance const*> asked;
    for (CPatch* patch : Snapshot())
    {
        if (!Contains(patch))
            continue;
        CPerformance* performance = patch->GetPerformance();
        const bool askPatch = patch->NeedToBeSaved();
        if (!askPatch)
        {
            if (performance == nullptr ||
                std::find(asked.begin(), asked.end(), performance) != asked.end() ||
                !performance->NeedToBeSaved())
                continue;
            asked.push_back(performance);
        }
        const NSVostrane::s16 answer =
            askPatch ? patch->SaveAlert(true)
                     : CPatch::PerformanceSaveAlert(performance->GetName(), true);
        switch (answer)
        {
        case kSave:
            // Deleted while the alert was open: nothing left to save.
            if (!Contains(patch))
                break;
            if (askPatch ? !patch->SavePatch() : !CPerformanceManager::SavePerformance(performance))
                return false;
            break;
        case kDontSave:
            break;
        case kSaveNoMore:
            return true;
        case kCancel:
        case kAlertAlreadyOpen:
            return false;
        default:
            // An answer the alert does not give: the document is passed over.
            break;
        }
    }
    return true;
}

bool CPatchManager::TryClosingAllPatchViews()
{
    if (!SaveAllPatchesWithAlert())
        return false;
    MarkAllPatchesAsNotEdited();
    // A window's closing may run idle passes: the list is walked by a copy.
    for (CPatch* patch : Snapshot())
        if (Contains(patch))
            patch->ViewTryClosing();
    return true;
}
