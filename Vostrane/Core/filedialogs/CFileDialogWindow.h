#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/filedialogs/SNavCBRec.h"
#include "platform/controls/CControlWatch.h"
#include "platform/files/SFileSpec.h"
#include "platform/process/SAppleEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The program's own open, save and choose-folder dialog: a modal dialog
// (CModalDialog) with a path line, an "Up" button, a list of the folder's
// items (CFileListView: folders first, then by name ignoring case; names
// starting with '.' and invisible items are left out), a name field for a
// save, an optional custom area of the client's, a message line and the
// Cancel and confirm buttons.
//
// The client talks to it as to the desktop's navigation dialogs: Run takes
// option flags, texts, a start folder and three callbacks with the client's
// data, and answers a result code and a reply whose selection holds one file
// descriptor ('fss ', a packed file location). It shows no preview area
// (IsPreviewShowing is false), so it takes no preview callback. Callbacks:
//   event:   kNavCBCustomize while the dialog is made (the custom area is
//            negotiated: the dialog proposes a rectangle and calls again
//            with the answer, cut to kMaxCustomWidth by kMaxCustomHeight,
//            until the answer equals its proposal or kMaxNegotiation calls
//            were made; the last answer holds; a failure here means no
//            custom area), kNavCBStart once it is shown, kNavCBEvent for a
//            mouse-down in the custom area (windows are drawn by the
//            program's own loop, so no update event is passed on),
//            kNavCBTerminate once the user has decided (or when the dialog
//            goes otherwise). Failures of the start call
//            close the dialog and reach Run's caller; failures of the
//            others are dropped.
//   filter:  asked for each file of an open dialog whether it is listed.
//
// Safety: a name typed into a save dialog names an item of the folder shown
// and nothing else: a name that is empty, "." or "..", longer than 255
// bytes, or holds '/' or a control character is refused with a message and
// the dialog stays. An existing file is replaced only after a second
// confirmation; an existing folder is never a save target. A folder that
// cannot be read leaves the dialog where it was, with a message.
//
// Text shown is Mac Roman; file and folder names stay as the file system
// has them (bytes, UTF-8 where they were written so), in the list, the
// folder's path line and the name field alike. Main thread only.
namespace NSVostrane
{

class CFileInfo;
class CFileListView;
class CFolderPathView;
class CFileNameFieldView;
class CNavCustomAreaView;
class CPushButtonView;
class CSolidColorGroupView;
class CStaticTextView;

class CFileDialogWindow : public CModalDialog
{
public:
    enum class EKind
    {
        kGetFile,
        kPutFile,
        kChooseFolder
    };

    // Option flags: no kind pop-up of the dialog's own, no translation
    // items, previews allowed, several files, the extension of the proposed
    // name kept out of the first selection. This dialog never has a kind
    // pop-up, translation items, a preview area or several files; of the
    // flags it reads only kPreserveSaveFileExtension.
    static constexpr u32 kNoTypePopup = 0x1;
    static constexpr u32 kDontAddTranslateItems = 0x4;
    static constexpr u32 kAllowPreviews = 0x40;
    static constexpr u32 kAllowMultipleFiles = 0x80;
    static constexpr u32 kPreserveSaveFileExtension = 0x20000;

    // Selectors of the event callback.
    static constexpr s32 kNavCBEvent = 0;
    static constexpr s32 kNavCBCustomize = 1;
    static constexpr s32 kNavCBStart = 2;
    static constexpr s32 kNavCBTerminate = 3;
    static constexpr s32 kNavCBAdjustRect = 4;

    // Results of Run.
    static constexpr s16 kNoErr = 0;
    static constexpr s16 kParamErr = -50;
    static constexpr s16 kUserCanceledErr = -128;

    static constexpr int kMaxNegotiation = 8;
    // The largest custom area the dialog gives.
    static constexpr s16 kMaxCustomWidth = 600;
    static constexpr s16 kMaxCustomHeight = 200;
    // The longest name a save accepts, in bytes.
    static constexpr std::size_t kMaxNameBytes = 255;

    using TEventProc = void (*)(s32 selector, SNavCBRec* rec, void* userData);
    using TFilterProc = bool (*)(const NSPlatform::SAEDesc* item, const CFileInfo* info,
                                 void* userData, s16 filterMode);

    struct SSetup
    {
        EKind fKind = EKind::kGetFile;
        u32 fOptionFlags = 0;
        // The program's name: the window's title when fWindowTitle is
        // empty (Mac Roman).
        std::string fClientName;
        // The window's title the caller gives (Mac Roman).
        std::string fWindowTitle;
        // The prompt shown above the list; none when empty (Mac Roman).
        std::string fMessage;
        // The name a save proposes (Mac Roman).
        std::string fSavedFileName;
        // A folder descriptor ('fss '), or null: the last folder shown, else
        // the home folder.
        const NSPlatform::SAEDesc* fStartLocation = nullptr;
        TEventProc fEventProc = nullptr;
        TFilterProc fFilterProc = nullptr;
        void* fUserData = nullptr;
    };

    struct SReply
    {
        bool fValidRecord = false;
        // One file descriptor ('fss ') when valid.
        std::vector<NSPlatform::SAEDesc> fSelection;
    };

    // Shows the dialog and runs it until the user decides. kNoErr with a
    // valid reply when the user confirmed; kUserCanceledErr when the user
    // cancelled (or the dialog went otherwise); kParamErr without an
    // application to run it, or for a start location that is not a file
    // descriptor. Failures of the start callback pass on.
    static s16 Run(const SSetup& setup, SReply* reply);

    // The test stand-in for the user: called once each dialog is shown and
    // before it runs, so that a test can script input (clicks, keys) through
    // the headless window system or act on the dialog. Empty: none.
    using TUserStandIn = std::function<void(CFileDialogWindow&)>;
    static void SetUserStandIn(TUserStandIn standIn);

    ~CFileDialogWindow() override;

    // ---- What the client's callbacks may ask (NavCustomControl)
    bool IsPreviewShowing() const { return false; }
    // Adds a control of this window to the custom area, which then draws
    // it; XBase for a control of another window or a dialog without custom
    // area.
    void ConnectCustomControl(NSPlatform::CControl* control);
    CLocalRect GetCustomRect() const { return fCustomRect; }

    // ---- What the user sees (for the user stand-in)
    EKind GetKind() const { return fSetup.fKind; }
    const std::string& GetFolderPath() const { return fFolderPath; }
    CFileListView* GetListView() const { return fList.get(); }
    // Null but in a save.
    CFileNameFieldView* GetNameField() const { return fNameField.get(); }
    CPushButtonView* GetConfirmButton() const { return fConfirm.get(); }
    CPushButtonView* GetCancelButton() const { return fCancel.get(); }
    CPushButtonView* GetUpButton() const { return fUp.get(); }
    // The message line (Mac Roman); empty when there is none.
    std::string GetMessageText() const;
    // The prompt shown above the list (Mac Roman); empty when there is none.
    std::string GetPromptText() const;
    // The row of that name, or -1.
    int FindRow(const std::string& name) const;

    void HandleChangeRequests() override;
    void HandleKeyDownUp(const CKeySpec* key) override;

private:
    struct SOutcome;

    CFileDialogWindow(const SSetup& setup, SOutcome* outcome, std::string startFolder);

    void Build();
    void Negotiate();
    void Layout(s16* width, s16* height);
    void SendStart();
    void SendTerminate();
    // Calls the event callback; failures are dropped unless passOn.
    void SendEvent(s32 selector, SNavCBRec* rec, bool passOn);
    SNavCBRec MakeRecord();

    // Lists the folder; false (with a message, nothing changed) when it
    // cannot be read.
    bool ShowFolder(const std::string& path);
    bool IsListed(const std::string& name, const CFileInfo& info);
    void EnterSelectedFolder();
    void GoUp();
    void Confirm();
    void ConfirmSave();
    void RowActivated();
    void SelectionChanged();
    void UpdateConfirmButton();
    void SetMessage(const std::string& macRoman);
    // Ends the dialog with the item (confirmed) or without (cancelled).
    void Finish(const NSPlatform::SFileSpec* chosen);

    SSetup fSetup;
    SOutcome* fOutcome;
    std::string fFolderPath;
    std::string fMessageText;
    // The name whose replacement the user was asked to confirm.
    std::string fReplaceName;
    CLocalRect fCustomRect;
    std::vector<NSPlatform::CControlWatch> fCustomControls;
    bool fStarted = false;
    bool fTerminated = false;

    // Behind every other view, filling the window.
    std::unique_ptr<CSolidColorGroupView> fBackground;
    std::unique_ptr<CStaticTextView> fPrompt;
    std::unique_ptr<CPushButtonView> fUp;
    std::unique_ptr<CFolderPathView> fPathLine;
    std::unique_ptr<CStaticTextView> fNameLabel;
    std::unique_ptr<CFileNameFieldView> fNameField;
    std::unique_ptr<CFileListView> fList;
    std::unique_ptr<CNavCustomAreaView> fCustomArea;
    std::unique_ptr<CStaticTextView> fMessage;
    std::unique_ptr<CPushButtonView> fCancel;
    std::unique_ptr<CPushButtonView> fConfirm;

    friend class CNavCustomAreaView;
};

} // namespace NSVostrane
