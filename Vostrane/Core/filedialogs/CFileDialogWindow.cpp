/*
 * Runs a modal dialog for opening a file, saving one or choosing a folder. Run settles the start
 * folder, creates the window, sends the client its start event and enters the modal loop. User
 * actions are picked up in HandleChangeRequests; a choice or a cancel goes to Finish, which writes
 * the outcome on Run's stack, sends the terminate event and closes the window. The client may
 * supply an event procedure, a filter and a custom area; its exceptions are stopped here, except
 * those of the start event. Paths and names are UTF-8, messages Mac Roman.
 */
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/filedialogs/CFileListView.h"
#include "Vostrane/Core/filedialogs/CFileNameFieldView.h"
#include "Vostrane/Core/filedialogs/CFolderPathView.h"
#include "Vostrane/Core/filedialogs/CNavCustomAreaView.h"
#include "Vostrane/Core/files/CFileInfo.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/services/CAEDesc.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CControlList.h"
#include "platform/draw/CMacRoman.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CSpecialFolders.h"
#include "platform/window/CNativeWindow.h"

#include <algorithm>
#include <optional>

namespace NSVostrane
{

using NSPlatform::CFileSystem;
using NSPlatform::CMacRoman;
using NSPlatform::EFileResult;

// What Run learns from its dialog: the dialog writes it before it goes.
struct CFileDialogWindow::SOutcome
{
    // Starts as cancelled, so a window that goes away without Finish reports a cancel.
    s16 fResult = kUserCanceledErr;
    SReply fReply;
};

namespace
{

// Layout, in pixels.
constexpr s16 kMargin = 12;
constexpr s16 kWidth = 520;
constexpr s16 kListRows = 10;
constexpr s16 kButtonWidth = 88;
constexpr s16 kButtonHeight = 26;

// A function-local static exists from its first use, whatever the order in which source files are
// initialised.
CFileDialogWindow::TUserStandIn& StandIn()
{
    static CFileDialogWindow::TUserStandIn standIn;
    return standIn;
}

// The folder the dialogs showed last (UTF-8 path), where the next one
// without a start location begins.
std::string& LastFolder()
{
    static std::string folder;
    return folder;
}

bool IsFolder(const std::string& path)
{
    NSPlatform::SFileStat stat;
    return CFileSystem::Stat(path, stat) == EFileResult::kOk && stat.fIsFolder;
}

// Tries the last folder, then the home folder, then the root. The last folder is checked again
// because it may have been deleted since it was shown.
std::string DefaultFolder()
{
    if (!LastFolder().empty() && IsFolder(LastFolder()))
        return LastFolder();
    std::string home;
    if (NSPlatform::CSpecialFolders::HomeFolder(home) == EFileResult::kOk && IsFolder(home))
        return home;
    return "/";
}

int LowerAscii(char c)
{
    // The cast keeps bytes above 0x7F positive, so they sort after ASCII; they are returned
    // unchanged.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
}

// Folders first, then by name ignoring the case of ASCII letters, then byte
// by byte.
bool ComesBefore(const CFileListView::SEntry& a, const CFileListView::SEntry& b)
{
    if (a.fIsFolder != b.fIsFolder)
        return a.fIsFolder;
    const std::size_t n = std::min(a.fName.size(), b.fName.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const int ca = LowerAscii(a.fName[i]);
        const int cb = LowerAscii(b.fName[i]);
        if (ca != cb)
            return ca < cb;
    }
    // Here the shorter name equals the start of the longer one apart from case, so "Note" comes
    // before "notes".
    if (a.fName.size() != b.fName.size())
        return a.fName.size() < b.fName.size();
    // The names now differ in case at most. Comparing bytes puts "README" before "readme" and
    // gives false for equal names, as std::sort requires.
    return a.fName < b.fName;
}

// The name as the user reads it in a message.
std::string Quoted(const std::string& utf8)
{
    return "\"" + CMacRoman::FromUtf8(utf8) + "\"";
}

// Why a typed name cannot be saved under, or nothing.
std::optional<std::string> RefusalOfName(const std::string& name)
{
    if (name.empty())
        return "Please type a name.";
    if (name == "." || name == "..")
        return "The name " + Quoted(name) + " cannot be used.";
    // A slash would make the name a path that leads out of the folder shown.
    if (name.find('/') != std::string::npos)
        return std::string("A name cannot contain \"/\".");
    for (const char c : name)
    {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without the cast and
        // pass for a control character.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return std::string("A name cannot contain control characters.");
    }
    // The limit counts UTF-8 bytes, so a name with accented letters reaches it with fewer
    // characters.
    if (name.size() > CFileDialogWindow::kMaxNameBytes)
        return std::string("The name is too long.");
    return std::nullopt;
}

// The proposed name's selection: the whole name, or without its extension.
s32 SelectionEndOfName(const std::string& name, bool keepExtension)
{
    if (!keepExtension)
        return static_cast<s32>(name.size());
    // In "report.txt" the dot is at 6, so "report" is selected; "archive.tar.gz" selects
    // "archive.tar". A dot at 0, as in ".profile", begins no extension and the whole name is
    // selected.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? static_cast<s32>(name.size())
                                                : static_cast<s32>(dot);
}

const char* ConfirmTitle(CFileDialogWindow::EKind kind)
{
    switch (kind)
    {
    case CFileDialogWindow::EKind::kGetFile:
        return "Open";
    case CFileDialogWindow::EKind::kPutFile:
        return "Save";
    case CFileDialogWindow::EKind::kChooseFolder:
        return "Choose";
    }
    return "OK";
}

} // namespace

// ---- Running

void CFileDialogWindow::SetUserStandIn(TUserStandIn standIn)
{
    StandIn() = std::move(standIn);
}

// The reply is emptied first, so a failure or a cancel leaves no old selection in it. Returns
// kParamErr without an application or with an unreadable start location, otherwise the outcome's
// result: kNoErr for a choice, kUserCanceledErr for a cancel. An exception from the start event
// reaches the caller.
s16 CFileDialogWindow::Run(const SSetup& setup, SReply* reply)
{
    *reply = SReply();
    if (CApplication::Get() == nullptr)
        return kParamErr;
    std::string start;
    if (setup.fStartLocation != nullptr)
    {
        if (setup.fStartLocation->fType != NSPlatform::kAEFileSpecType ||
            setup.fStartLocation->fData.empty())
            return kParamErr;
        // The setup is const, so the media gets a writable copy of the bytes, which has to outlive
        // it.
        std::vector<u8> bytes = setup.fStartLocation->fData;
        CMemoryMedia media(static_cast<TMediaPos>(bytes.size()), bytes.data());
        try
        {
            start = ReadFSSpec(&media).Path();
        }
        catch (const XBase&)
        {
            return kParamErr;
        }
    }
    else
    {
        start = DefaultFolder();
    }

    // The dialog writes here through a pointer, so this local must last until the window is gone
    // or its fOutcome has been cleared.
    SOutcome outcome;
    // The window list owns the dialog; the modal loop ends once it is gone.
    CFileDialogWindow* dialog = CABCWindow::Adopt(
        std::unique_ptr<CFileDialogWindow>(new CFileDialogWindow(setup, &outcome, start)));
    try
    {
        dialog->SendStart();
    }
    catch (...)
    {
        // The modal loop is not entered on this path, so the window is closed here. Clearing
        // fOutcome first cuts its tie to the local above.
        dialog->fOutcome = nullptr;
        dialog->SendTerminate();
        dialog->MarkForClosing();
        CABCWindow::CloseAllMarkedForClosing();
        throw;
    }
    if (StandIn())
        StandIn()(*dialog);
    DoModalDialog(dialog);
    *reply = std::move(outcome.fReply);
    return outcome.fResult;
}

// ---- Making

CFileDialogWindow::CFileDialogWindow(const SSetup& setup, SOutcome* outcome,
                                     std::string startFolder)
    : CModalDialog(static_cast<CABCWindow*>(nullptr), kMovableModalStyle,
                   setup.fWindowTitle.empty() ? setup.fClientName.c_str()
                                              : setup.fWindowTitle.c_str()),
      fSetup(setup), fOutcome(outcome)
{
    // Run has already turned the start location into startFolder, so the copied setup keeps no
    // pointer to the caller's data.
    fSetup.fStartLocation = nullptr;
    try
    {
        // The order is fixed: Build creates the views and asks for the custom area's size, Layout
        // needs that size, and ShowFolder fills the list and the path line.
        Build();
        s16 width = 0, height = 0;
        Layout(&width, &height);
        if (!ShowFolder(startFolder))
        {
            // Nothing to show, but the user can still go up from there.
            fFolderPath = startFolder;
            fPathLine->SetPath(fFolderPath);
            UpdateConfirmButton();
        }
        PrimeAtSuggestedCenterPositionClient(width, height);
        if (fNameField)
        {
            // Focused first: taking the focus selects the whole text.
            fNameField->SetFocus();
            const std::string name = CMacRoman::ToUtf8(fSetup.fSavedFileName);
            const bool keepExtension = (fSetup.fOptionFlags & kPreserveSaveFileExtension) != 0;
            fNameField->SetText(name, 0, SelectionEndOfName(name, keepExtension));
        }
    }
    catch (...)
    {
        // When a constructor throws, this class's destructor does not run, so the window has to be
        // removed here.
        RemoveWindow();
        throw;
    }
}

CFileDialogWindow::~CFileDialogWindow()
{
    // A window closed without Finish still owes the client its terminate event, and it is sent
    // while the views exist. After Finish this does nothing.
    SendTerminate();
    // The views go before fBackground, which is their parent and so is deleted last.
    fConfirm.reset();
    fCancel.reset();
    fMessage.reset();
    fCustomArea.reset();
    fList.reset();
    fNameField.reset();
    fNameLabel.reset();
    fPathLine.reset();
    fUp.reset();
    fPrompt.reset();
    fBackground.reset();
}

void CFileDialogWindow::Build()
{
    fBackground = std::make_unique<CSolidColorGroupView>(GetRootView());
    CGroupView* root = fBackground.get();
    fPrompt = std::make_unique<CStaticTextView>(root, fSetup.fMessage.c_str());
    fUp = std::make_unique<CPushButtonView>(root, "Up");
    fPathLine = std::make_unique<CFolderPathView>(root);
    if (fSetup.fKind == EKind::kPutFile)
    {
        // Only a save creates these two, so other methods test fNameField to tell a save from the
        // other kinds.
        fNameLabel = std::make_unique<CStaticTextView>(root, "Name:");
        fNameField = std::make_unique<CFileNameFieldView>(root);
    }
    fList = std::make_unique<CFileListView>(root);
    fMessage = std::make_unique<CStaticTextView>(root, "");
    fCancel = std::make_unique<CPushButtonView>(root, "Cancel");
    fConfirm = std::make_unique<CPushButtonView>(root, ConfirmTitle(fSetup.fKind));
    SetDefaultItem(fConfirm.get());
    SetCancelItem(fCancel.get());
    Negotiate();
}

void CFileDialogWindow::Negotiate()
{
    if (fSetup.fEventProc == nullptr)
        return;
    // The area's top-left is settled by the layout; only its size is asked.
    CLocalRect proposal(kMargin, 0, 0, 0);
    try
    {
        // Asks until the client leaves the offered rectangle as it is, or until the rounds run
        // out, when the last limited answer counts. If the client answers right 212 and bottom 80,
        // within the limits, the next offer is 12, 0, 212, 80, and leaving that alone ends the
        // loop.
        for (int i = 0; i < kMaxNegotiation; ++i)
        {
            SNavCBRec rec = MakeRecord();
            rec.fCustomRect = proposal;
            // This call comes from within the constructor, so the client is asked for its size
            // before it sees the start event.
            fSetup.fEventProc(kNavCBCustomize, &rec, fSetup.fUserData);
            CLocalRect answer = rec.fCustomRect;
            answer.fLeft = proposal.fLeft;
            answer.fTop = proposal.fTop;
            // The size is held between zero and the maximum. A client that ignores the first offer
            // of 12, 0, 0, 0 has its right edge raised to 12, which makes the width zero instead
            // of negative.
            answer.fRight = std::clamp<s16>(answer.fRight, answer.fLeft,
                                            static_cast<s16>(answer.fLeft + kMaxCustomWidth));
            answer.fBottom = std::clamp<s16>(answer.fBottom, answer.fTop,
                                             static_cast<s16>(answer.fTop + kMaxCustomHeight));
            if (answer.IsEqual(proposal))
                break;
            proposal = answer;
        }
    }
    catch (...)
    {
        // A client that fails here gets no custom area.
        proposal = CLocalRect(kMargin, 0, kMargin, 0);
    }
    // Without a positive width and height fCustomArea stays null, and Layout leaves no gap for it.
    if (proposal.GetWidth() > 0 && proposal.GetHeight() > 0)
    {
        fCustomRect = proposal;
        fCustomArea = std::make_unique<CNavCustomAreaView>(fBackground.get(), this);
    }
}

// Places the views from top to bottom, with y as the top of the next row, and returns the client
// size this needs. The width is 520 unless the custom area needs more: an area 500 wide would need
// 500 + 24, so 524.
void CFileDialogWindow::Layout(s16* width, s16* height)
{
    const s16 w = std::max<s16>(kWidth, static_cast<s16>(fCustomRect.GetWidth() + 2 * kMargin));
    const s16 right = static_cast<s16>(w - kMargin);
    s16 y = 10;
    CLocalRect r(kMargin, y, right, static_cast<s16>(y + 18));
    fPrompt->Position(&r);
    y = 34;
    r = CLocalRect(kMargin, y, static_cast<s16>(kMargin + 60), static_cast<s16>(y + 24));
    fUp->Position(&r);
    r = CLocalRect(static_cast<s16>(kMargin + 70), static_cast<s16>(y + 4), right,
                   static_cast<s16>(y + 20));
    fPathLine->Position(&r);
    y = 66;
    if (fNameField)
    {
        r = CLocalRect(kMargin, static_cast<s16>(y + 3), static_cast<s16>(kMargin + 50),
                       static_cast<s16>(y + 19));
        fNameLabel->Position(&r);
        r = CLocalRect(static_cast<s16>(kMargin + 54), y, right, static_cast<s16>(y + 22));
        fNameField->Position(&r);
        y = static_cast<s16>(y + 32);
    }
    r = CLocalRect(kMargin, y, static_cast<s16>(right - 15),
                   static_cast<s16>(y + 2 + kListRows * CFileListView::kRowHeight));
    fList->Position(&r);
    y = static_cast<s16>(r.fBottom + 8);
    if (fCustomArea)
    {
        // The negotiated rectangle gave only the size; its place is settled here. Records made
        // from now on carry this final rectangle.
        fCustomRect = CLocalRect(kMargin, y, static_cast<s16>(kMargin + fCustomRect.GetWidth()),
                                 static_cast<s16>(y + fCustomRect.GetHeight()));
        fCustomArea->Position(&fCustomRect);
        y = static_cast<s16>(fCustomRect.fBottom + 8);
    }
    r = CLocalRect(kMargin, y, right, static_cast<s16>(y + 34));
    fMessage->Position(&r);
    y = static_cast<s16>(y + 42);
    // At a width of 520 right is 508, so Cancel runs from 320 to 408 and the confirm button from
    // 420 to 508.
    r = CLocalRect(static_cast<s16>(right - 2 * kButtonWidth - 12), y,
                   static_cast<s16>(right - kButtonWidth - 12),
                   static_cast<s16>(y + kButtonHeight));
    fCancel->Position(&r);
    r = CLocalRect(static_cast<s16>(right - kButtonWidth), y, right,
                   static_cast<s16>(y + kButtonHeight));
    fConfirm->Position(&r);
    *width = w;
    *height = static_cast<s16>(y + kButtonHeight + kMargin);
    // The background covers the whole client area, whose height is known only after the last row.
    r = CLocalRect(0, 0, *width, *height);
    fBackground->Position(&r);
}

// ---- The client's callbacks

SNavCBRec CFileDialogWindow::MakeRecord()
{
    SNavCBRec rec;
    rec.fWindow = this;
    rec.fCustomRect = fCustomRect;
    return rec;
}

// Only SendStart sets passOn. The terminate event can come from the destructor, where an escaping
// exception would end the program.
void CFileDialogWindow::SendEvent(s32 selector, SNavCBRec* rec, bool passOn)
{
    if (fSetup.fEventProc == nullptr)
        return;
    try
    {
        fSetup.fEventProc(selector, rec, fSetup.fUserData);
    }
    catch (...)
    {
        // The client's callback: only a failed start concerns the dialog; the rest is its own.
        if (passOn)
            throw;
    }
}

void CFileDialogWindow::SendStart()
{
    SNavCBRec rec = MakeRecord();
    // Set before the call, so a client whose start event throws still gets its terminate event
    // from the clean-up in Run.
    fStarted = true;
    SendEvent(kNavCBStart, &rec, true);
    if (fCustomArea)
        fCustomArea->Invalidate(false);
}

void CFileDialogWindow::SendTerminate()
{
    // Finish, the clean-up in Run and the destructor all come here; the two flags limit the event
    // to once, and to dialogs that were started.
    if (!fStarted || fTerminated)
        return;
    // Set before the call, so a client that gets back into the dialog during the event cannot
    // cause a second one.
    fTerminated = true;
    SNavCBRec rec = MakeRecord();
    SendEvent(kNavCBTerminate, &rec, false);
    fCustomControls.clear();
}

void CFileDialogWindow::ConnectCustomControl(NSPlatform::CControl* control)
{
    // The control must already be in this window's control list, and the dialog must have a custom
    // area; otherwise this throws.
    if (control == nullptr || !fCustomArea || GetNative() == nullptr ||
        !GetNative()->Controls().Contains(control))
        throw XBase();
    for (const NSPlatform::CControlWatch& watch : fCustomControls)
    {
        // Connecting the same control again changes nothing.
        if (watch.Get() == control)
            return;
    }
    fCustomControls.push_back(control->Watch());
    fCustomArea->Invalidate(false);
}

// ---- The folder shown

bool CFileDialogWindow::IsListed(const std::string& name, const CFileInfo& info)
{
    // Only files in an open dialog are put to the client's filter. Folders stay listed so that the
    // user can move through them.
    if (fSetup.fKind != EKind::kGetFile || info.fIsDirectoryFlag || fSetup.fFilterProc == nullptr)
        return true;
    try
    {
        const CAEDesc item(NSPlatform::SFileSpec{fFolderPath, name});
        return fSetup.fFilterProc(&item.Get(), &info, fSetup.fUserData, 0);
    }
    catch (...)
    {
        // The client's filter answers yes or no: an item it cannot judge stays listed.
        return true;
    }
}

bool CFileDialogWindow::ShowFolder(const std::string& path)
{
    std::vector<std::string> names;
    // The folder is read before anything changes, so a failure leaves the current list and path in
    // place and only sets the message.
    if (CFileSystem::ListFolder(path, names) != EFileResult::kOk)
    {
        SetMessage("The folder " + Quoted(NSPlatform::FileSpecFromPath(path).fName) +
                   " cannot be read.");
        return false;
    }
    const std::string previous = fFolderPath;
    // Set before the loop, because IsListed builds each item from fFolderPath; otherwise the
    // filter would be asked about items of the previous folder.
    fFolderPath = path;
    std::vector<CFileListView::SEntry> entries;
    for (const std::string& name : names)
    {
        if (name.empty() || name.front() == '.')
            continue;
        std::unique_ptr<CFileInfo> info;
        try
        {
            info = CFileInfo::FromPath(NSPlatform::SFileSpec{path, name}.Path());
        }
        catch (const XBase&)
        {
            // Gone meanwhile, or not to be examined: not offered.
            continue;
        }
        if (info->fInvisibleFlag || !IsListed(name, *info))
            continue;
        // Only folders and regular files are offered: a pipe, a device or a
        // socket is no document, and opening one could wait for ever.
        NSPlatform::SFileStat kind;
        // A failed Stat drops nothing: the entry is skipped only when it is known not to be a
        // regular file.
        if (!info->fIsDirectoryFlag &&
            CFileSystem::Stat(NSPlatform::SFileSpec{path, name}.Path(), kind) == EFileResult::kOk &&
            !kind.fIsFile)
            continue;
        CFileListView::SEntry entry;
        entry.fName = name;
        entry.fIsFolder = info->fIsDirectoryFlag;
        // When choosing a folder, files are listed but cannot be selected.
        entry.fSelectable = entry.fIsFolder || fSetup.fKind != EKind::kChooseFolder;
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), ComesBefore);
    fList->SetEntries(std::move(entries));
    fPathLine->SetPath(fFolderPath);
    // A replacement agreed to in the previous folder does not count here, so the next Save asks
    // again.
    fReplaceName.clear();
    // Reading the same folder again keeps the message on show.
    if (previous != fFolderPath)
        SetMessage("");
    // Remembered as soon as it is shown, so even a cancelled dialog decides where the next one
    // begins.
    LastFolder() = fFolderPath;
    UpdateConfirmButton();
    return true;
}

void CFileDialogWindow::EnterSelectedFolder()
{
    const CFileListView::SEntry* entry = fList->GetSelectedEntry();
    if (entry == nullptr || !entry->fIsFolder)
        return;
    // ShowFolder replaces the list's entries, so entry must not be used after this call.
    ShowFolder(NSPlatform::SFileSpec{fFolderPath, entry->fName}.Path());
}

void CFileDialogWindow::GoUp()
{
    const NSPlatform::SFileSpec here = NSPlatform::FileSpecFromPath(fFolderPath);
    // An empty name means that there is no folder above to go to.
    if (here.fName.empty())
        return;
    ShowFolder(here.fFolder);
}

int CFileDialogWindow::FindRow(const std::string& name) const
{
    const std::vector<CFileListView::SEntry>& entries = fList->GetEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        // Compares byte for byte, unlike the sort, so "Note" does not find "note".
        if (entries[i].fName == name)
            return static_cast<int>(i);
    }
    return -1;
}

// ---- What the user does

void CFileDialogWindow::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    // The base class may have closed the dialog while handling its own requests.
    if (fTerminated || IsMarkedForClosing())
        return;
    // Selection comes before activation, so in a save the chosen file's name is in the name field
    // before RowActivated confirms it.
    if (fList && fList->IsSelectionChangeRequested())
        SelectionChanged();
    if (fList && fList->IsActivationRequested())
        RowActivated();
    if (fUp && fUp->IsActionRequested())
        GoUp();
    // Cancel comes before confirm, so it wins if both are requested in one pass: once the dialog
    // is terminated, a later Finish returns at once.
    if (fCancel && fCancel->IsActionRequested())
        Finish(nullptr);
    if (fConfirm && fConfirm->IsActionRequested())
        Confirm();
}

void CFileDialogWindow::HandleKeyDownUp(const CKeySpec* key)
{
    // Handled before the base class sees the key, so the arrows move the list's selection instead
    // of going on to other views.
    if (key->fState != CKeySpec::kUp && fList)
    {
        if (key->fVirtualKey == CKeySpec::kArrowUp)
        {
            fList->MoveSelection(-1);
            return;
        }
        if (key->fVirtualKey == CKeySpec::kArrowDown)
        {
            fList->MoveSelection(1);
            return;
        }
    }
    CModalDialog::HandleKeyDownUp(key);
}

void CFileDialogWindow::SelectionChanged()
{
    const CFileListView::SEntry* entry = fList->GetSelectedEntry();
    // In a save, a file chosen in the list lends its name.
    if (fNameField && entry != nullptr && !entry->fIsFolder)
    {
        // The whole name is selected, extension included, whatever the option flags say.
        fNameField->SetText(entry->fName, 0, static_cast<s32>(entry->fName.size()));
    }
    UpdateConfirmButton();
}

void CFileDialogWindow::RowActivated()
{
    const CFileListView::SEntry* entry = fList->GetSelectedEntry();
    if (entry == nullptr)
        return;
    if (entry->fIsFolder)
    {
        EnterSelectedFolder();
        return;
    }
    // A file row does nothing when a folder is being chosen.
    if (fSetup.fKind == EKind::kGetFile)
        Confirm();
    else if (fSetup.fKind == EKind::kPutFile)
        ConfirmSave();
}

void CFileDialogWindow::Confirm()
{
    const CFileListView::SEntry* entry = fList->GetSelectedEntry();
    switch (fSetup.fKind)
    {
    case EKind::kGetFile:
        if (entry == nullptr)
            return;
        // Confirming a folder in an open dialog enters it; only a file ends the dialog.
        if (entry->fIsFolder)
        {
            EnterSelectedFolder();
            return;
        }
        {
            const NSPlatform::SFileSpec chosen{fFolderPath, entry->fName};
            Finish(&chosen);
        }
        return;
    case EKind::kPutFile:
        ConfirmSave();
        return;
    case EKind::kChooseFolder:
    {
        // A selected folder is chosen, otherwise the folder on show: with /tmp on show, selecting
        // "a" gives /tmp/a and no selection gives /tmp itself.
        const NSPlatform::SFileSpec chosen = entry != nullptr && entry->fIsFolder
                                                 ? NSPlatform::SFileSpec{fFolderPath, entry->fName}
                                                 : NSPlatform::FileSpecFromPath(fFolderPath);
        // The folder may have been deleted since it was listed; the dialog then stays open.
        if (!IsFolder(chosen.Path()))
        {
            SetMessage("The folder " + Quoted(chosen.fName) + " cannot be found.");
            return;
        }
        Finish(&chosen);
        return;
    }
    }
}

void CFileDialogWindow::ConfirmSave()
{
    const std::string name = fNameField->GetText();
    if (const std::optional<std::string> refusal = RefusalOfName(name))
    {
        SetMessage(*refusal);
        return;
    }
    // Checked at each save, because the folder may have changed since it was shown.
    if (!IsFolder(fFolderPath) || !CFileSystem::IsWritable(fFolderPath))
    {
        SetMessage("You cannot save in the folder " +
                   Quoted(NSPlatform::FileSpecFromPath(fFolderPath).fName) + ".");
        return;
    }
    const NSPlatform::SFileSpec chosen{fFolderPath, name};
    NSPlatform::SFileStat stat;
    if (CFileSystem::Stat(chosen.Path(), stat) == EFileResult::kOk)
    {
        if (stat.fIsFolder)
        {
            SetMessage(Quoted(name) + " is a folder. Please choose another name.");
            return;
        }
        // Replacing takes two saves with the same name: the first stores "a.txt" and warns, the
        // second finds it stored and goes on. Any other existing name is warned about first.
        if (fReplaceName != name)
        {
            fReplaceName = name;
            SetMessage(Quoted(name) + " already exists. Click Save again to replace it.");
            return;
        }
    }
    Finish(&chosen);
}

void CFileDialogWindow::UpdateConfirmButton()
{
    if (!fConfirm)
        return;
    // Only an open needs a selection. A save or a folder choice can be confirmed without one, and
    // a refusal is explained in the message.
    const bool enabled = fSetup.fKind != EKind::kGetFile || fList->GetSelectedEntry() != nullptr;
    // Compared first, so that the button is not redrawn when nothing changes.
    if (fConfirm->GetOwnEnabledFlag() != enabled)
    {
        fConfirm->SetEnabled(enabled);
        fConfirm->Invalidate(false);
    }
}

void CFileDialogWindow::SetMessage(const std::string& macRoman)
{
    fMessageText = macRoman;
    if (fMessage)
        fMessage->SetString(macRoman.c_str());
}

std::string CFileDialogWindow::GetMessageText() const
{
    return fMessageText;
}

std::string CFileDialogWindow::GetPromptText() const
{
    // One byte more than the longest string, for the closing zero.
    std::vector<char> text(CStaticTextView::kMaxStringLength + 1);
    fPrompt->GetString(text.data());
    return text.data();
}

void CFileDialogWindow::Finish(const NSPlatform::SFileSpec* chosen)
{
    // The first result stands; later calls change nothing.
    if (fTerminated)
        return;
    if (fOutcome != nullptr)
    {
        // Reset to a cancel first, so a null chosen needs no further step and a failure below
        // cannot leave a half-filled reply.
        fOutcome->fResult = kUserCanceledErr;
        fOutcome->fReply = SReply();
        if (chosen != nullptr)
        {
            try
            {
                fOutcome->fReply.fSelection.push_back(CAEDesc(*chosen).Get());
                fOutcome->fReply.fValidRecord = true;
                fOutcome->fResult = kNoErr;
            }
            catch (const XBase&)
            {
                // The dialog stays open with the result still a cancel, so the user can choose
                // something else.
                SetMessage("The item " + Quoted(chosen->fName) + " cannot be used.");
                fOutcome->fReply = SReply();
                return;
            }
        }
    }
    // The outcome is complete before the client hears of the end and the window closes, because
    // Run reads it once the modal loop returns.
    SendTerminate();
    TryClosing();
}

} // namespace NSVostrane
