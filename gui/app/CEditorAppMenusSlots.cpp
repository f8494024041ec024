// The application's commands on the instrument's slots: a new patch, a
// document or a save for one slot of the top performance, connecting the top
// performance, showing the focused slot and asking for a dump.

#include "gui/app/CEditorApp.h"

#include "Vostrane/Core/filedialogs/COpenFileDialog.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "gui/app/EditorMenuCommands.h"
#include "messages/CBubble.h"
#include "messages/synth/CMDumpOneRequest.h"
#include "portable/File/CFileData.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/DocumentTypes.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

#include <memory>
#include <string>

namespace
{

using NSVostrane::CFileSpec;

constexpr char kOpenDialogTitle[] = "Open";
constexpr char kSaveDialogTitle[] = "Save";

// The synth of the focused port and the focused slot; none without a focus.
CSynth* FocusedSynth()
{
    // Null has two sources here, a missing focus and a synth that GetSynth doesn't find, so
    // callers need only one test.
    CPortManager const* ports = CPortManager::gManager;
    if (ports == nullptr || !ports->DoesSlotFocusExist())
        return nullptr;
    return ports->GetSynth(CPortManager::TPortNumber(ports->GetFocusedPort().fValue));
}

} // namespace

// Works on the top performance, not on the focused port, and does nothing when no performance is
// on top.
void CEditorApp::HandleMenuFileNewTo(unsigned char slot)
{
    CPerformance* performance = CPerformanceManager::GetTopPerformance();
    if (performance == nullptr || CPatchManager::gManager == nullptr)
        return;
    CPatchManager::gManager->CreateEmptyPerformancePatch(*performance, CPatch::TSlot(slot));
}

// The dialog offers patches and MIDI files, but what was loaded decides: only data that turns out
// to be a patch is put into the slot.
void CEditorApp::HandleMenuFileOpenTo(unsigned char slot)
{
    NSVostrane::CUserFileTypeList kinds;
    kinds.AddFileType(&kPatchFileTypeQ5);
    kinds.AddFileType(&NSVostrane::CFileType::kMIDIType);
    std::unique_ptr<NSVostrane::CFileType> kind;
    std::unique_ptr<CFileSpec> file;
    if (!NSVostrane::COpenFileDialog::DoOpenDialogSomeFileTypes(this, kOpenDialogTitle, kinds,
                                                                &kind, &file, nullptr, nullptr))
        return;
    const std::unique_ptr<CFileData> loaded = CPatchFilePort().Load(*file, nullptr);
    // The top performance is looked up after the dialog and the loading, so the patch goes to the
    // one on top at that moment.
    CPerformance* performance = CPerformanceManager::GetTopPerformance();
    if (performance != nullptr && loaded->GetFileType() == CFileData::kFileTypePatch &&
        CPatchManager::gManager != nullptr)
        CPatchManager::gManager->CreatePerformancePatchFromFile(*performance, CPatch::TSlot(slot),
                                                                CPatchFileCurrent(*loaded), *file);
    // The recent files name a document by its absolute path as the file
    // system gives it.
    if (CPrefManager::gPrefManager != nullptr)
        CPrefManager::gPrefManager->AddRecentFileName(file->GetSpec().Path(), 0, 0);
}

// Nothing is asked when there is no top performance or its slot holds no patch; both are tested
// before the dialog opens.
void CEditorApp::HandleMenuFileSaveFrom(unsigned char slot)
{
    CPerformance* performance = CPerformanceManager::GetTopPerformance();
    if (performance == nullptr)
        return;
    CPatch* patch = performance->GetPatch(CPatch::TSlot(slot));
    if (patch == nullptr)
        return;
    // The proposed name is made from the patch's own name, whereas Save As starts from the
    // document's suggested file name.
    const std::string name = Utils::MakeFileNameFromPatchName(patch->GetFlashName());
    std::unique_ptr<CFileSpec> file;
    // The file is used only after the dialog returns true; on false the command ends with nothing
    // written.
    if (!NSVostrane::CSaveFileDialog::DoSaveDialogOneFileType(this, kSaveDialogTitle, name.c_str(),
                                                              kPatchFileTypeQ5, &file, nullptr))
        return;
    patch->SaveToFile(*file);
}

namespace NSEditorMenuCommands
{

// Joins the performance of the front patch to the synth that has the slot focus. A missing
// manager, patch, performance, focus or synth ends as a null pointer, so the single test below
// covers them all.
void ConnectTopPerformance()
{
    CPatch* top =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    CPerformance* performance = top != nullptr ? top->GetPerformance() : nullptr;
    CSynth* synth = FocusedSynth();
    if (performance == nullptr || synth == nullptr)
        return;
    performance->ConnectSynth(synth, true);
}

// Opens the view by port and slot, so the patch shown is the focused slot's even when another
// patch is in front.
void ShowFocusedSlot()
{
    CPortManager const* ports = CPortManager::gManager;
    if (ports == nullptr || !ports->DoesSlotFocusExist() || CPatchManager::gManager == nullptr)
        return;
    // The focus values are rewrapped from their raw numbers because the patch manager takes its
    // own port and slot types.
    CPatchManager::gManager->OpenPatchView(
        CPortManager::TPortNumber(ports->GetFocusedPort().fValue),
        CPatch::TSlot(ports->GetFocusedSlot().fValue));
}

// Sends a single dump request to the synth with the slot focus, and does nothing without one.
void RequestDump()
{
    CSynth* synth = FocusedSynth();
    if (synth == nullptr)
        return;
    // The bubble owns the request and is destroyed when this function ends, so SendUserBubble has
    // to read or take over the request before it returns.
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMDumpOneRequest>());
    synth->SendUserBubble(bubble);
}

} // namespace NSEditorMenuCommands
