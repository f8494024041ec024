// The performance manager's saving: one performance to its document or to a
// file chosen by the user, and every performance that can be saved.

#include "portable/Patch/managers/CPerformanceManager.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"

#include <cstdio>
#include <memory>
#include <string>

namespace
{
constexpr char kSaveErrorScript[] = "[STOP][File Save Error]%.100s[OK]";

void ShowSaveError(std::string const& message)
{
    char script[sizeof kSaveErrorScript + 100] = {};
    std::snprintf(script, sizeof script, kSaveErrorScript, message.c_str());
    NSVostrane::CAlertBox::DoDefaultAlert(script);
}
} // namespace

bool CPerformanceManager::SavePerformance(CPerformance* performance)
{
    performance->SetSaving(true);
    NSVostrane::CScopeExit const saved([performance] { performance->SetSaving(false); });
    try
    {
        NSVostrane::CFileSpec const* own = performance->GetFileSpec();
        if (own != nullptr &&
            Utils::MakePerformanceNameFromFileName(*own) == performance->GetName())
        {
            performance->SaveToFile(*own);
            return true;
        }
        std::unique_ptr<NSVostrane::CFileSpec> chosen;
        if (!CPatch::SaveAsPerformanceDialog(
                chosen, Utils::MakeFileNameFromPerformanceName(performance->GetName())))
            return false;
        // The save names the performance after the chosen file as the file
        // name gives it (at most 16 characters of the synth's set), so that
        // the next save goes to this document without asking.
        performance->SaveToFile(*chosen);
        return true;
    }
    catch (XFileBase const& error)
    {
        ShowSaveError(error.fMessage);
        return false;
    }
    catch (...)
    {
        // Not a document's failure: no text to show, but no save either.
        return false;
    }
}

bool CPerformanceManager::SaveAll()
{
    // A save may run the save dialog, whose modal loop runs the idle passes:
    // the list is walked by a copy, and a performance deleted meanwhile is
    // passed over.
    for (CPerformance* performance : Snapshot())
    {
        if (!Contains(performance))
            continue;
        if (CSynth const* synth = performance->GetSynth())
        {
            if (!synth->IsSynthNameAvailable() || !synth->IsInPerformanceMode())
                continue;
        }
        else if (performance->IsVoidPerformance())
            continue;
        if (!SavePerformance(performance))
            return false;
    }
    return true;
}
