// Opening a document in the editor: the file port hands the loaded data to
// the patch or performance manager. Kept apart from the port's reading and
// writing, which need no managers.

#include "portable/File/CPatchFilePort.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

#include <memory>
#include <stdexcept>

void CPatchFilePort::LoadComplete(NSVostrane::CFileSpec const& file)
{
    std::unique_ptr<CFileData> const loaded = Load(file, nullptr);
    if (CPatchManager::gManager == nullptr)
        throw std::logic_error("CPatchFilePort::LoadComplete: no patch manager");
    CPortManager const* ports = CPortManager::gManager;
    bool const focused = ports != nullptr && ports->DoesSlotFocusExist();
    switch (loaded->GetFileType())
    {
    case CFileData::kFileTypePatch:
    {
        auto const patch = std::make_unique<CPatchFileCurrent>(*loaded);
        if (!focused)
        {
            CPatchManager::gManager->CreateLocalPatchFromFile(*patch, file);
            break;
        }
        CPortManager::TPortNumber const port{ports->GetFocusedPort().fValue};
        CSynth* synth = ports->GetSynth(port);
        if (synth != nullptr && synth->IsInPerformanceMode())
            CPerformanceManager::CreateDownloadPerformanceFromPatch(synth, *patch, file);
        else
            CPatchManager::gManager->CreateDownloadPatchFromFile(
                port, CPatch::TSlot{ports->GetFocusedSlot().fValue}, *patch, file);
        break;
    }
    case CFileData::kFileTypePerformance:
    {
        auto const performance = std::make_unique<CPerformanceFileCurrent>(*loaded);
        if (focused)
            CPerformanceManager::CreateDownloadPerformanceFromFile(
                CPortManager::TPortNumber{ports->GetFocusedPort().fValue}, *performance, file);
        else
            CPerformanceManager::CreateLocalPerformanceFromFile(*performance, file);
        break;
    }
    case CFileData::kFileTypeNone:
        throw XFileBase(XFileBase::kUnsupportedVersion, "Unsupported file version");
    }
    // The recent files name a document by its absolute path as the file
    // system gives it, so that it opens again whatever its script.
    if (CPrefManager::gPrefManager != nullptr)
        CPrefManager::gPrefManager->AddRecentFileName(file.GetSpec().Path(), 0, 0);
}
