#pragma once

#include "Vostrane/Core/filedialogs/CNavDialogParams.h"

#include <memory>

// The open dialog: the user picks one existing file of the listed kinds
// (folders are shown to move through; files of other kinds are not). Each
// operation answers true when the user chose a file and false when the user
// cancelled (the out-arguments then stay null); what it hands out belongs
// to the caller. XBase when the dialog cannot run or its answer cannot be
// read. The parent window and the application are not used: the dialog is
// application-modal. Main thread only.
namespace NSVostrane
{

class CABCWindow;
class CApplication;
class CDirSpec;
class CFileSpec;
class CFileType;
class CUserFileTypeList;

class COpenFileDialog
{
public:
    // The prompt (Mac Roman) titles the window and is shown above the list;
    // without one the window bears the program's name. The chosen kind is a
    // copy of the first listed kind whose type code is the file's, or null
    // when none has it (the file was listed by its extension). start may be
    // null: the folder the dialogs showed last.
    static bool DoOpenDialogSomeFileTypes(CABCWindow* parent, const char* prompt,
                                          const CUserFileTypeList& kinds,
                                          std::unique_ptr<CFileType>* chosenKind,
                                          std::unique_ptr<CFileSpec>* chosenFile,
                                          const CDirSpec* start,
                                          CNavDialogParams::TPreviewFunction preview);
    static bool DoOpenDialogSomeFileTypes(CApplication* application, const char* prompt,
                                          const CUserFileTypeList& kinds,
                                          std::unique_ptr<CFileType>* chosenKind,
                                          std::unique_ptr<CFileSpec>* chosenFile,
                                          const CDirSpec* start,
                                          CNavDialogParams::TPreviewFunction preview);
    // The same for one kind; only the file is handed out.
    static bool DoOpenDialogOneFilterType(CABCWindow* parent, const char* prompt,
                                          const CFileType& kind,
                                          std::unique_ptr<CFileSpec>* chosenFile,
                                          const CDirSpec* start,
                                          CNavDialogParams::TPreviewFunction preview);
    static bool DoOpenDialogOneFilterType(CApplication* application, const char* prompt,
                                          const CFileType& kind,
                                          std::unique_ptr<CFileSpec>* chosenFile,
                                          const CDirSpec* start,
                                          CNavDialogParams::TPreviewFunction preview);
};

} // namespace NSVostrane
