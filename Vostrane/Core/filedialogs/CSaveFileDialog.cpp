/*
 * Shows the save dialog and turns its answer into a file spec and a copy of a kind. The one-kind
 * forms wrap their kind in a list and the application forms pass a null window, so all calls end
 * in the first overload. That one finds the starting kind, fills a setup and has
 * RunFileDialogForOne run it. With two kinds or more, MyEventProc passes the dialog's events to
 * saveParams, from which the chosen index is read once the dialog has closed.
 */
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/filedialogs/CNavSaveDialogParams.h"
#include "Vostrane/Core/filedialogs/FileDialogHelpers.h"
#include "Vostrane/Core/filedialogs/NavCallbacks.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"

#include <cstring>

namespace NSVostrane
{

// The extension is measured first, so a long name loses its own tail and never the extension: with
// ".txt", room is 31 - 4 = 27, and a 40-character name keeps its first 27. A null name gives the
// extension alone. out needs 32 bytes, the last for the terminator that strcpy writes.
void CSaveFileDialog::MakeProposedName(const char* proposedName, const CUserFileTypeList& kinds,
                                       char* out)
{
    char extension[CFileType::kMaxExtensionLength + 1];
    kinds.GetFileType(0)->GetExtension(extension, 0);
    const std::size_t room = kMaxProposedNameLength - std::strlen(extension);
    const std::size_t length = proposedName != nullptr ? strnlen(proposedName, room) : 0;
    std::memcpy(out, proposedName != nullptr ? proposedName : "", length);
    std::strcpy(out + length, extension);
}

bool CSaveFileDialog::DoSaveDialogSomeFileTypes(
    CABCWindow*, const char* label, const char* proposedName, const CUserFileTypeList& kinds,
    const CFileType& proposedKind, std::unique_ptr<CFileSpec>* chosenFile,
    std::unique_ptr<CFileType>* chosenKind, const CDirSpec* start)
{
    // Cleared before anything can throw or return, so the caller never finds an earlier result
    // after a cancel or an error.
    chosenFile->reset();
    chosenKind->reset();
    CNavSaveDialogParams saveParams(label, &kinds);
    CNavDialogParams plainParams;

    // Stays 0, the first kind, when no listed kind equals the proposed one; among equal entries
    // the first wins.
    u16 index = 0;
    for (u16 i = 0; i < kinds.CountFileTypes(); ++i)
    {
        if (kinds.GetFileType(i)->IsEqual(&proposedKind))
        {
            index = i;
            break;
        }
    }
    saveParams.SetChosenIndex(index);

    CFileDialogWindow::SSetup setup;
    setup.fKind = CFileDialogWindow::EKind::kPutFile;
    setup.fOptionFlags = kFileDialogDefaultOptionFlags | CFileDialogWindow::kNoTypePopup |
                         CFileDialogWindow::kDontAddTranslateItems |
                         CFileDialogWindow::kPreserveSaveFileExtension;
    char name[kMaxProposedNameLength + 1];
    // For an empty list this throws, so the dialog is never shown without a kind.
    MakeProposedName(proposedName, kinds, name);
    setup.fSavedFileName = name;
    // The caller's label titles the window and heads the list (with two
    // kinds or more it heads their pop-up as well).
    if (label != nullptr)
    {
        setup.fWindowTitle = label;
        setup.fMessage = label;
    }
    setup.fEventProc = MyEventProc;
    // MyEventProc casts this untyped pointer back to CNavDialogParams*, so the address stored must
    // be of that base type. With one kind saveParams gets no events and its index stays 0, the
    // only entry.
    setup.fUserData =
        kinds.CountFileTypes() < 2 ? &plainParams : static_cast<CNavDialogParams*>(&saveParams);
    NSPlatform::SFileSpec spec;
    if (!RunFileDialogForOne(&setup, start, &spec))
        return false;
    // Both results are built before either is handed out: if the second throws, both out-arguments
    // are still null.
    auto file = std::make_unique<CFileSpec>(&spec);
    auto kind = std::make_unique<CFileType>(*kinds.GetFileType(saveParams.GetChosenIndex()));
    *chosenFile = std::move(file);
    *chosenKind = std::move(kind);
    return true;
}

bool CSaveFileDialog::DoSaveDialogSomeFileTypes(
    CApplication*, const char* label, const char* proposedName, const CUserFileTypeList& kinds,
    const CFileType& proposedKind, std::unique_ptr<CFileSpec>* chosenFile,
    std::unique_ptr<CFileType>* chosenKind, const CDirSpec* start)
{
    // The cast picks the window overload; a bare nullptr would fit both overloads equally.
    return DoSaveDialogSomeFileTypes(static_cast<CABCWindow*>(nullptr), label, proposedName, kinds,
                                     proposedKind, chosenFile, chosenKind, start);
}

bool CSaveFileDialog::DoSaveDialogOneFileType(CABCWindow* parent, const char* label,
                                              const char* proposedName, const CFileType& kind,
                                              std::unique_ptr<CFileSpec>* chosenFile,
                                              const CDirSpec* start)
{
    CUserFileTypeList kinds;
    kinds.AddFileType(&kind);
    // Receives the copy of the kind the shared overload insists on handing out; it is dropped on
    // return.
    std::unique_ptr<CFileType> chosenKind;
    return DoSaveDialogSomeFileTypes(parent, label, proposedName, kinds, kind, chosenFile,
                                     &chosenKind, start);
}

bool CSaveFileDialog::DoSaveDialogOneFileType(CApplication*, const char* label,
                                              const char* proposedName, const CFileType& kind,
                                              std::unique_ptr<CFileSpec>* chosenFile,
                                              const CDirSpec* start)
{
    return DoSaveDialogOneFileType(static_cast<CABCWindow*>(nullptr), label, proposedName, kind,
                                   chosenFile, start);
}

} // namespace NSVostrane
