/*
 * Runs the open-file dialog and hands back the chosen file and its type. The four entry points,
 * for a window or an application and for a list of types or a single one, all end in the first
 * function here, which fills an SSetup, runs CFileDialogWindow and reads the reply. True means a
 * file was chosen; cancelling or an invalid reply gives false, and other dialog errors throw
 * XBase. The outputs are cleared at the start and filled only on success.
 */
#include "Vostrane/Core/COpenFileDialog.h"

#include "Vostrane/Core/CAEDesc.h"
#include "Vostrane/Core/CAEDescList.h"
#include "Vostrane/Core/CApplication.h"
#include "Vostrane/Core/CDirSpec.h"
#include "Vostrane/Core/CFileDialogWindow.h"
#include "Vostrane/Core/CFileSpec.h"
#include "Vostrane/Core/CFileType.h"
#include "Vostrane/Core/CNavOpenDialogParams.h"
#include "Vostrane/Core/CUserFileTypeList.h"
#include "Vostrane/Core/Exceptions.h"
#include "Vostrane/Core/NavCallbacks.h"

#include <optional>

namespace NSVostrane
{

namespace
{

constexpr u32 kDefaultOptionFlags = CFileDialogWindow::kDontAddTranslateItems |
                                    CFileDialogWindow::kAllowPreviews |
                                    CFileDialogWindow::kAllowMultipleFiles;

} // namespace

bool COpenFileDialog::DoOpenDialogSomeFileTypes(CABCWindow*, const char* prompt,
                                                const CUserFileTypeList& kinds,
                                                std::unique_ptr<CFileType>* chosenKind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    chosenKind->reset();
    chosenFile->reset();

    CFileDialogWindow::SSetup setup;
    setup.fKind = CFileDialogWindow::EKind::kGetFile;
    // Of the defaults only kDontAddTranslateItems survives, with kNoTypePopup added. With
    // kAllowMultipleFiles cleared, one file is expected, and only index 0 of the reply is read
    // below.
    setup.fOptionFlags = (kDefaultOptionFlags & ~(CFileDialogWindow::kAllowPreviews |
                                                  CFileDialogWindow::kAllowMultipleFiles)) |
                         CFileDialogWindow::kNoTypePopup;
    if (const CLowLevelApplication* app = CLowLevelApplication::Get())
        setup.fClientName = app->GetName();
    if (prompt != nullptr)
        setup.fMessage = prompt;
    CNavOpenDialogParams params(&kinds, preview);
    setup.fEventProc = MyEventProc;
    setup.fFilterProc = MyFilterProc;
    // The setup holds only the address of params, so params must stay alive until Run returns.
    setup.fUserData = &params;
    // Declared outside the if because setup points into it during Run; it stays empty when no
    // start folder is given.
    std::optional<CAEDesc> startDesc;
    if (start != nullptr)
    {
        NSPlatform::SFileSpec spec;
        start->MacGetFSSpec(&spec);
        startDesc.emplace(spec);
        setup.fStartLocation = &startDesc->Get();
    }

    CFileDialogWindow::SReply reply;
    const s16 result = CFileDialogWindow::Run(setup, &reply);
    // Cancelling is an ordinary outcome and must be tested before the general error check, which
    // would throw for it.
    if (result == CFileDialogWindow::kUserCanceledErr)
        return false;
    if (result != CFileDialogWindow::kNoErr)
        throw XBase();
    if (!reply.fValidRecord)
        return false;
    NSPlatform::SFileSpec spec;
    CAEDescList(&reply.fSelection, false).GetIndexAsFileSpec(0, spec);
    // File and type stay in locals until both lookups are done, so an exception cannot leave just
    // one output set.
    auto file = std::make_unique<CFileSpec>(&spec);
    // The file's type code (XFileNotFound, an XBase, when it went meanwhile).
    std::unique_ptr<CFileType> kind = kinds.FindMacFileType(file->GetFileType().MacGet());
    *chosenFile = std::move(file);
    *chosenKind = std::move(kind);
    return true;
}

bool COpenFileDialog::DoOpenDialogSomeFileTypes(CApplication*, const char* prompt,
                                                const CUserFileTypeList& kinds,
                                                std::unique_ptr<CFileType>* chosenKind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    // The cast picks the window overload; a bare nullptr would fit both overloads and not compile.
    return DoOpenDialogSomeFileTypes(static_cast<CABCWindow*>(nullptr), prompt, kinds, chosenKind,
                                     chosenFile, start, preview);
}

bool COpenFileDialog::DoOpenDialogOneFilterType(CABCWindow* parent, const char* prompt,
                                                const CFileType& kind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    // A list of one entry lets the general function do the work. The type it finds goes into a
    // local and is dropped, as the caller already supplied it.
    CUserFileTypeList kinds;
    kinds.AddFileType(&kind);
    std::unique_ptr<CFileType> chosenKind;
    return DoOpenDialogSomeFileTypes(parent, prompt, kinds, &chosenKind, chosenFile, start,
                                     preview);
}

bool COpenFileDialog::DoOpenDialogOneFilterType(CApplication*, const char* prompt,
                                                const CFileType& kind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    return DoOpenDialogOneFilterType(static_cast<CABCWindow*>(nullptr), prompt, kind, chosenFile,
                                     start, preview);
}

} // namespace NSVostrane
