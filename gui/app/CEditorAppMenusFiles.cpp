// The application's document commands: new, open, open recent, save, save
// as, and the two default patches kept in the preferences folder.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/filedialogs/COpenFileDialog.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "gui/app/EditorMenuGuards.h"
#include "platform/files/SFileSpec.h"
#include "portable/Dialogs/CDialogSlot.h"
#include "portable/File/CFileData.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using NSVostrane::CFileSpec;

constexpr char kOpenDialogTitle[] = "Open";
constexpr char kSaveDialogTitle[] = "Save";
constexpr char kNewPatchTitle[] = "New patch";
constexpr char kDefaultPatchName[] = "InitPatch";

CPatchManager& Patches()
{
    if (CPatchManager::gManager == nullptr)
        throw std::logic_error("menu command without a patch manager");
    return *CPatchManager::gManager;
}

CPatch* TopPatch()
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

// The focused port and slot when there is a slot focus.
struct SFocus
{
    CPortManager::TPortNumber fPort{0};
    CPatch::TSlot fSlot{0};
};

bool FindFocus(SFocus& focus)
{
    CPortManager const* ports = CPortManager::gManager;
    if (ports == nullptr || !ports->DoesSlotFocusExist())
        return false;
    focus.fPort = CPortManager::TPortNumber(ports->GetFocusedPort().fValue);
    focus.fSlot = CPatch::TSlot(ports->GetFocusedSlot().fValue);
    return true;
}

std::unique_ptr<CFileSpec> DefaultPatchFile(unsigned char n)
{
    const std::string name = kDefaultPatchName + std::to_string(n);
    return NSVostrane::CDirSpec::NewFromPreferenceFolder(name.c_str());
}

void OpenDefaultPatch(unsigned char n);

} // namespace

void CEditorApp::HandleMenuFileNew(bool performance)
{
    SFocus focus;
    const bool focused = FindFocus(focus);
    if (performance)
    {
        if (focused)
            CPerformanceManager::CreateDownloadPerformance(focus.fPort);
        else
            CPerformanceManager::CreateLocalPerformance();
        return;
    }
    if (focused)
        Patches().CreateEmptyDownloadPatch(focus.fPort, focus.fSlot);
    else
        Patches().CreateEmptyLocalPatch();
}

void CEditorApp::HandleMenuFileOpen()
{
    // A focused synth in performance mode offers performances first.
    bool performanceFirst = false;
    SFocus focus;
    if (FindFocus(focus))
    {
        CSynth const* synth = CPortManager::gManager->GetSynth(focus.fPort);
        performanceFirst = synth != nullptr && synth->IsInPerformanceMode();
    }
    NSVostrane::CUserFileTypeList kinds;
    if (performanceFirst)
    {
        kinds.AddFileType(&kPerformanceFileTypeQ5);
        kinds.AddFileType(&kPatchFileTypeQ5);
    }
    else
    {
        kinds.AddFileType(&kPatchFileTypeQ5);
        kinds.AddFileType(&kPerformanceFileTypeQ5);
    }
    std::unique_ptr<NSVostrane::CFileType> kind;
    std::unique_ptr<CFileSpec> file;
    if (!NSVostrane::COpenFileDialog::DoOpenDialogSomeFileTypes(this, kOpenDialogTitle, kinds,
                                                                &kind, &file, nullptr, nullptr))
        return;
    CPatchFilePort().LoadComplete(*file);
}

void CEditorApp::HandleMenuFileOpenRecent(unsigned short index)
{
    CPrefManager const* prefs = CPrefManager::gPrefManager;
    if (prefs == nullptr || index >= prefs->GetNumberOfRecentFiles())
        return;
    // The preferences keep the document's absolute path as the file system
    // gave it.
    const std::string path = prefs->GetRecentFileName(index, nullptr, nullptr);
    std::unique_ptr<CFileSpec> file;
    try
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
        file = std::make_unique<CFileSpec>(&spec);
    }
    catch (...)
    {
        throw XFileBase("Failed to open file!");
    }
    CPatchFilePort().LoadComplete(*file);
}

void CEditorApp::HandleMenuFileSave()
{
    CPatch* patch = TopPatch();
    if (patch == nullptr)
        return;
    if (patch->IsPerformancePatch())
        CPerformanceManager::SavePerformance(patch->GetPerformance());
    else
        patch->SavePatch();
}

void CEditorApp::HandleMenuFileSaveAs()
{
    CPatch* patch = TopPatch();
    if (patch == nullptr)
        return;
    CPerformance* performance = patch->IsPerformancePatch() ? patch->GetPerformance() : nullptr;
    std::string name;
    if (performance != nullptr)
    {
        name = performance->GetSuggestedFileName();
        Utils::RemovePerformanceFileExtension(name);
    }
    else
    {
        name = patch->GetSuggestedFileName();
        Utils::RemovePatchFileExtension(name);
    }
    const NSVostrane::CFileType& kind =
        performance != nullptr ? kPerformanceFileTypeQ5 : kPatchFileTypeQ5;
    std::unique_ptr<CFileSpec> file;
    if (!NSVostrane::CSaveFileDialog::DoSaveDialogOneFileType(this, kSaveDialogTitle, name.c_str(),
                                                              kind, &file, nullptr))
        return;
    if (performance != nullptr)
        performance->SaveToFile(*file);
    else
        patch->SaveToFile(*file);
}

void CEditorApp::HandleDefaultPatchSave(unsigned char n)
{
    CPatch* patch = TopPatch();
    if (patch == nullptr)
        return;
    // A copy: the open patch stays bound to its own document.
    patch->SaveCopyToFile(*DefaultPatchFile(n));
}

void CEditorApp::HandleDefaultPatchOpen(unsigned char n)
{
    // Called by the main toolbar's buttons as well as by menus, so it
    // reports its own failures.
    NSEditorMenuGuards::Opening([&] { OpenDefaultPatch(n); },
                                NSEditorMenuGuards::EOtherFailure::kDeferredAlert);
}

namespace
{

void OpenDefaultPatch(unsigned char n)
{
    const std::unique_ptr<CFileSpec> file = DefaultPatchFile(n);
    if (!file->DoesFileExist())
        return;
    // With a patch in front, the new patch takes its place only where the
    // front patch is a slot's: in that slot, through the slot hand-over, as
    // a new patch or a document opened into a slot does (the instrument
    // holds a slot's patch, and a performance's slot stays in its still-open
    // performance). Otherwise the new patch opens beside the front one,
    // which stays open as it is. Nothing closes either way, so nothing is
    // asked.
    CPatch* top = TopPatch();
    // Without a patch in front the user chooses where the new one goes,
    // unless no synth is there to offer.
    CDialogSlot::CDialogSlotInfo target(kNewPatchTitle, false);
    target.SetLocalSelected();
    if (top == nullptr)
    {
        if (CPortManager::gManager != nullptr && CPortManager::gManager->GetActivePortCount() != 0)
        {
            NSVostrane::CModalDialog::RunCentred(std::make_unique<CDialogSlot>(target));
        }
        else
            target.SetNotCancel();
        if (target.IsCancel() || target.GetExitButton() == CDialogSlot::kNotEnded)
            return;
    }

    const std::unique_ptr<CFileData> loaded = CPatchFilePort().Load(*file, nullptr);
    // Anything but a patch is left without a word.
    if (loaded->GetFileType() != CFileData::kFileTypePatch)
        return;
    const CPatchFileCurrent patch(*loaded);
    if (top != nullptr && top->IsConnected())
        Patches().CreateDownloadPatchFromFile(CPortManager::TPortNumber(top->GetPortNumber()),
                                              top->GetSlotNumber(), patch, *file);
    else if (top == nullptr && !target.IsLocalSelected())
        Patches().CreateDownloadPatchFromFile(
            target.GetSelectedPort(), CPatch::TSlot(target.GetSelectedSlot().fValue), patch, *file);
    else
        Patches().CreateLocalPatchFromFile(patch, *file);
}

} // namespace
