// The performance filled from a document: its header, its global knob map
// and a new patch per slot made by the patch manager.

#include "portable/Patch/performance/CPerformance.h"

#include "Vostrane/Core/support/CScopeExit.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <memory>
#include <stdexcept>

void CPerformance::LoadFromFile(CPerformanceFileCurrent const& file, std::string const& name)
{
    if (CPatchManager::gManager == nullptr)
        throw std::logic_error("CPerformance::LoadFromFile: no patch manager");
    // The idle pass must not delete the performance while its slots are
    // being made, however the load ends.
    fLoading = true;
    NSVostrane::CScopeExit const loaded([this] { fLoading = false; });

    fHeader = file.fPerformanceHeader;
    fHeader.SetName(name);
    fHeader.SetDirty(false);
    fKnobMap = file.fGlobalKnobMapData;
    fKnobMap.SetDirty(false);
    fPageFocusDirty = false;
    for (unsigned char slot = 0; slot < kNumberOfSlots; ++slot)
    {
        auto const copy = std::make_unique<CPatchFileCurrent>(file.fPatch[slot]);
        // Its load error has been shown. A performance with an empty slot
        // could neither be saved nor sent: the load fails.
        if (CPatchManager::gManager->CreatePerformancePatchFromFile(
                *this, TSlot{slot}, *copy,
                fHeader.GetPatchName(NSFile_V11::CPerformanceHeader_11::TSlot{slot})) == nullptr)
            throw XFileBase(XFileBase::kCannotUse, "A slot's patch could not be loaded.");
    }
}

void CPerformance::LoadFromFile(CPerformanceFileCurrent const& file,
                                NSVostrane::CFileSpec const& spec)
{
    LoadFromFile(file, Utils::MakePerformanceNameFromFileName(spec));
    fFileSpec = std::make_unique<NSVostrane::CFileSpec>(spec);
    TakeDocumentImage();
}
