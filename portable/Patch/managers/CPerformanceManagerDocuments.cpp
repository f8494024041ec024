// The performance manager and documents: performances made from patch and
// performance documents, with the alerts of their errors.

#include "portable/Patch/managers/CPerformanceManager.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XPDontExist.h"

#include <optional>
#include <string>

namespace
{
constexpr long kAlertLoadError = 500128007;
constexpr long kAlertLoadWarning = 500128008;
const char* const kNewPerfName = "New perf";

void Alert(long id, std::string const& text)
{
    NSVostrane::CAlertBox::DoDefaultAlert(id, text.c_str());
}

// A loaded performance shows its enabled slots' patches in windows at the
// default place, then opens or brings forward its focused slot's window.
void OpenEnabledSlotWindows(CPerformance const& performance)
{
    CPerformanceHeader const& header = performance.GetPerformanceHeader();
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        if (header.IsSlotEnabled(CPerformanceHeader::TSlot{slot}))
            performance.OpenSlotWindow(CPerformance::TSlot{slot});
    performance.OpenSlotWindow(CPerformance::TSlot{header.fFocusedSlot.fValue});
}

// The document errors of the making functions: a missing item shows the load
// error and answers none, or passes on; a file error passes on; any other
// error of the editor passes on as a file error with its text.
template <class TMake> CPerformance* WithDocumentErrors(TMake make, bool alertDontExist)
{
    try
    {
        return make();
    }
    catch (XPDontExist const& error)
    {
        if (!alertDontExist)
            throw;
        Alert(kAlertLoadError, error.GetErrorString());
        return nullptr;
    }
    catch (XFileBase const&)
    {
        throw;
    }
    catch (XDrovakBase const& error)
    {
        throw XFileBase(error.fMessage);
    }
}
} // namespace

// ---- Performances from documents

CPerformance* CPerformanceManager::CreateDownloadPerformanceFromPatch(
    CSynth* synth, CPatchFileCurrent const& document, NSVostrane::CFileSpec const& spec)
{
    return WithDocumentErrors(
        [&]() -> CPerformance*
        {
            CPerformance* performance = CreateEmptyPerformance();
            performance->SetName(kNewPerfName);
            CPatch* patch = CPatchManager::gManager->CreateInitialPatchForPerformance(
                *performance, CPatch::TSlot{0});
            std::optional<std::string> warning;
            try
            {
                patch->LoadFromFile(document, spec);
            }
            catch (XFileBase const& error)
            {
                if (error.fKind == XFileBase::kCannotUse || error.fKind == XFileBase::kCorrupt)
                {
                    Alert(kAlertLoadError, error.fMessage);
                    return nullptr;
                }
                warning = error.fMessage;
            }
            patch->OpenPatchView(nullptr);
            performance->SetPatchName(CPerformance::TSlot{0}, patch->GetFlashName());
            performance->GetPerformanceHeader().EnableSlot(CPerformanceHeader::TSlot{0}, true);
            GiveSlotAKeyboardAndFocus(*performance);
            for (unsigned char slot = 1; slot < CPerformance::kNumberOfSlots; ++slot)
                FillSlot(*performance, slot);
            performance->FlagVoidPerformance(true);
            performance->ConnectSynth(synth, true);
            if (warning)
                Alert(kAlertLoadWarning, *warning);
            return performance;
        },
        true);
}

CPerformance* CPerformanceManager::CreateDownloadPerformanceFromFile(
    TPort port, CPerformanceFileCurrent const& document, NSVostrane::CFileSpec const& spec)
{
    if (ActiveSynth(port) == nullptr)
        return nullptr;
    return WithDocumentErrors(
        [&]() -> CPerformance*
        {
            CPerformance* performance = CreateEmptyPerformance();
            performance->LoadFromFile(document, spec);
            // The load's alerts may have outlived the port: asked again.
            CSynth* synth = ActiveSynth(port);
            if (synth == nullptr)
                return nullptr;
            performance->ConnectSynth(synth, true);
            OpenEnabledSlotWindows(*performance);
            return performance;
        },
        true);
}

CPerformance*
CPerformanceManager::CreateLocalPerformanceFromFile(CPerformanceFileCurrent const& document,
                                                    NSVostrane::CFileSpec const& spec)
{
    return WithDocumentErrors(
        [&]
        {
            CPerformance* performance = CreateEmptyPerformance();
            performance->LoadFromFile(document, spec);
            OpenEnabledSlotWindows(*performance);
            return performance;
        },
        false);
}
