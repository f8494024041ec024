#pragma once

#include <memory>

// The save dialog: the user names a file in a folder. It proposes the given
// name with the first extension of the first listed kind, cut so that the
// whole has at most 31 characters; with two kinds or more a pop-up under
// the list (headed by the label) picks the kind, starting at the proposed
// kind (or the first when it is not listed). Each operation answers true
// when the user confirmed, handing out the file (which need not exist) and
// a copy of the chosen kind, and false when the user cancelled (the
// out-arguments then stay null); what it hands out belongs to the caller.
// XBase when the dialog cannot run, the list is empty, or its answer cannot
// be read. The parent window and the application are not used. Main thread
// only.
namespace NSVostrane
{

class CABCWindow;
class CApplication;
class CDirSpec;
class CFileSpec;
class CFileType;
class CUserFileTypeList;

class CSaveFileDialog
{
public:
    // The longest proposed name, extension included.
    static constexpr int kMaxProposedNameLength = 31;

    // Texts are Mac Roman. The label titles the window and is shown above
    // the list; without one the window bears the program's name. start may
    // be null: the folder the dialogs showed last.
    static bool DoSaveDialogSomeFileTypes(CABCWindow* parent, const char* label,
                                          const char* proposedName, const CUserFileTypeList& kinds,
                                          const CFileType& proposedKind,
                                          std::unique_ptr<CFileSpec>* chosenFile,
                                          std::unique_ptr<CFileType>* chosenKind,
                                          const CDirSpec* start);
    static bool DoSaveDialogSomeFileTypes(CApplication* application, const char* label,
                                          const char* proposedName, const CUserFileTypeList& kinds,
                                          const CFileType& proposedKind,
                                          std::unique_ptr<CFileSpec>* chosenFile,
                                          std::unique_ptr<CFileType>* chosenKind,
                                          const CDirSpec* start);
    // The same for one kind; only the file is handed out.
    static bool DoSaveDialogOneFileType(CABCWindow* parent, const char* label,
                                        const char* proposedName, const CFileType& kind,
                                        std::unique_ptr<CFileSpec>* chosenFile,
                                        const CDirSpec* start);
    static bool DoSaveDialogOneFileType(CApplication* application, const char* label,
                                        const char* proposedName, const CFileType& kind,
                                        std::unique_ptr<CFileSpec>* chosenFile,
                                        const CDirSpec* start);

    // The name the dialog proposes: at most 31 − length(e) characters of the
    // name, then e, the first extension of the first kind (dot included).
    // XBase for an empty list.
    static void MakeProposedName(const char* proposedName, const CUserFileTypeList& kinds,
                                 char* out);
};

} // namespace NSVostrane
