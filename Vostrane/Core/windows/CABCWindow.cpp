/*
 * Holds the framework's side of a native window: it creates one, keeps its geometry, focus and
 * drawing port in step with it, and keeps the list of open windows. Input goes to the root view or
 * to the view holding the mouse capture, and keys and menu commands no view takes end at the
 * application. Moves by the program pass through Position to the native window and then to the
 * views; moves by the user come back through the MacNativeWindow calls. Closing has two stages: a
 * window is marked, and CloseAllMarkedForClosing later destroys the marked windows the list owns.
 */
#include "Vostrane/Core/windows/CABCWindow.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/controls/CScrollBarView.h"
#include "Vostrane/Core/dialogs/CDialogResource.h"
#include "Vostrane/Core/draw/CCanvasToWindowLink.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/views/CWindowSizeBoxView.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/ControlTypes.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CScreens.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/XWindowSystemError.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace NSVostrane
{

// The listed windows in the order they were added. An entry whose fOwner is null belongs to
// somebody else, and closing passes over it.
CABCWindow::CWindowList CABCWindow::gWindowList;
bool CABCWindow::gEnableRealtimeWindowsFlag = false;

namespace
{

NSPlatform::SPixelRect ToPixels(const CRect& r)
{
    return NSPlatform::SPixelRect{r.fLeft, r.fTop, r.fRight, r.fBottom};
}

CGlobalRect FromPlatform(const NSPlatform::SRect& r)
{
    return CGlobalRect(r.left, r.top, r.right, r.bottom);
}

CApplication* App()
{
    return CApplication::Get();
}

void RunSetupCycle()
{
    CApplication::ForceSetupIfRunning();
}

NSPlatform::CWindowSystem* System()
{
    return NSPlatform::CWindowSystem::Current();
}

// The "whole window" rectangle of DrawComplete.
const CLocalRect kWholeWindow(-32000, -32000, 32000, 32000);
// The clip of a port outside any update: larger than any window.
const NSPlatform::SPixelRect kMacMaxRect = NSPlatform::SPixelRect::Wide();

} // namespace

// ---- Construction, native window and destruction

CABCWindow::CABCWindow()
{
    // An object whose constructor throws gets no destructor call, so what was built is taken down
    // here before the exception goes on.
    try
    {
        fRootGroupView = std::make_unique<CWindowRootGroupView>(this);
    }
    catch (...)
    {
        Dispose();
        throw;
    }
}

CABCWindow::~CABCWindow()
{
    Dispose();
}

// Takes the window apart from the inside out. A failed creation and the destructor both come here,
// so it can run twice for one window: the second time the owning pointers are empty and
// RemoveWindow finds no entry.
void CABCWindow::Dispose()
{
    // The menu bar's strip goes before the window that shows it.
    if (CApplication* app = App(); app && app->GetMainWindow() == this)
        app->ForgetMainWindow(this);
    fDialogResource.reset();
    if (fRootGroupView)
    {
        // Whether the view under the mouse is ours is found by asking for its mother window, so
        // this check comes before the view tree goes.
        if (CView::GetMouseView() != nullptr && CView::GetMouseView()->GetMotherWindow() == this)
            CView::SetMouseView(nullptr);
        fRootGroupView.reset();
    }
    fFocusView = nullptr;
    fTabOrderList.clear();
    fCanvasToWindowLink = nullptr;
    fLinks.clear();
    // The port draws on the native window's surface and therefore goes before it.
    fPort.reset();
    fNativeWindow.reset();
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacSyncSuperPort();
    RemoveWindow();
}

// Makes the native window, its port and the values read from them. After a failure the window is
// disposed of before the exception leaves; a window system error reaches the caller as
// std::bad_alloc, other exceptions unchanged.
void CABCWindow::MakeNative(int kind, const char* title, bool closeBox, bool resizable)
{
    NSPlatform::CWindowSystem* system = System();
    try
    {
        if (system == nullptr)
            throw std::bad_alloc();
        NSPlatform::SWindowSpec spec;
        spec.kind = static_cast<NSPlatform::EWindowKind>(kind);
        spec.title = title != nullptr ? title : "";
        spec.closeBox = closeBox;
        spec.resizable = resizable;
        // Only a starting size; the real place comes with a later Position or PositionNative.
        spec.bounds = NSPlatform::SRect{0, 0, 100, 100};
        // A strip shows in the program's main window.
        if (spec.kind == NSPlatform::EWindowKind::kToolbar)
            if (CApplication* app = App(); app && app->GetMainWindow() != nullptr)
                spec.host = app->GetMainWindow()->GetNative();
        fNativeWindow = system->NewWindow(spec);
        fPort = std::make_unique<NSPlatform::CPort>(&fNativeWindow->Surface());
        fPort->SetClipRect(kMacMaxRect);
        // Kept apart from the port, whose colours change while drawing; ScrollRect sets this
        // colour on the port again.
        fBackgroundColor =
            CRGBColor(fPort->State().back.red, fPort->State().back.green, fPort->State().back.blue);
        MacStoreWindowBorderThickness();
        // The limits hold what the user may resize to; the program's own
        // sizes of a window the user cannot resize are not held (a toolbar
        // strip is lower than the 60 pixels of the base limits).
        if (resizable)
        {
            s16 minW = 0, minH = 0, maxW = 0, maxH = 0;
            GetMinMaxSize(&minW, &minH, &maxW, &maxH);
            fNativeWindow->SetSizeLimits(minW, minH, maxW, maxH);
        }
    }
    catch (const NSPlatform::XWindowSystemError&)
    {
        Dispose();
        throw std::bad_alloc();
    }
    catch (...)
    {
        Dispose();
        throw;
    }
}

void CABCWindow::MacCreateNativeDialog(s16 procID, const char* title, bool goAway)
{
    MacCreateNativeWindow2(procID, title, goAway);
}

// Maps a definition id to a window kind. Among the document ids the two grow ones make a resizable
// window, and a plain dialog gets no close box whatever goAway says.
void CABCWindow::MacCreateNativeWindow2(s16 procID, const char* title, bool goAway)
{
    using NSPlatform::EWindowKind;
    switch (procID)
    {
    case kDocumentProc:
        MakeNative(static_cast<int>(EWindowKind::kDocument), title, goAway, false);
        return;
    case kDocumentGrowProc:
    case kDocumentGrowZoomProc:
        MakeNative(static_cast<int>(EWindowKind::kDocument), title, goAway, true);
        return;
    case kPlainDialogProc:
        MakeNative(static_cast<int>(EWindowKind::kPopup), title, false, false);
        return;
    case kModalDialogProc:
    case kMovableModalDialogProc:
        MakeNative(static_cast<int>(EWindowKind::kModal), title, goAway, false);
        return;
    default:
        // A definition id the framework does not use makes no window.
        Dispose();
        throw std::bad_alloc();
    }
}

// Maps a window class to a window kind. The title is not used, and the attributes count for the
// floating class alone: a toolbar or help tag gets neither a close box nor resizing.
void CABCWindow::MacCreateNewNativeWindow(u32 windowClass, const char*, u32 attributes)
{
    switch (windowClass)
    {
    case kFloatingWindowClass:
        MakeNative(static_cast<int>(NSPlatform::EWindowKind::kFloating), "",
                   (attributes & kCloseBoxAttribute) != 0, (attributes & kResizableAttribute) != 0);
        return;
    case kToolbarWindowClass:
        MakeNative(static_cast<int>(NSPlatform::EWindowKind::kToolbar), "", false, false);
        return;
    case kHelpTagWindowClass:
        MakeNative(static_cast<int>(NSPlatform::EWindowKind::kMenu), "", false, false);
        return;
    default:
        // A class the framework does not use makes no window.
        Dispose();
        throw std::bad_alloc();
    }
}

// Takes title and size from the dialog resource. The size is that of the client area, so the frame
// is worked out around it and centred. PositionNative places just the native window; the views are
// laid out when the window is positioned or primed.
void CABCWindow::InitFromDialogResource(s16 id)
{
    fDialogResource = std::make_unique<CDialogResource>(this, id);
    char title[CDialogResource::kMaxTitleLength + 1] = {};
    fDialogResource->GetTitle(title);
    // A resource without a title shows the application's name; with no application the title stays
    // as it was.
    if (title[0] == '\0')
    {
        if (const CLowLevelApplication* app = CLowLevelApplication::Get())
            SetTitle(app->GetName());
    }
    else
    {
        SetTitle(title);
    }
    const CGlobalRect client = fDialogResource->GetClientRect();
    const CGlobalRect frame = SuggestCenterPositionClient(client.GetWidth(), client.GetHeight());
    PositionNative(&frame);
}

// Null when the window was not made from a dialog resource.
CDialogItemInfo* CABCWindow::GetDialogItemInfo(s16 item) const
{
    return fDialogResource ? fDialogResource->GetDialogItemInfo(item) : nullptr;
}

// Lists the window without an owner; Adopt can fill the owner in later.
void CABCWindow::AddWindow()
{
    gWindowList.push_back(SListEntry{this, nullptr});
}

CABCWindow* CABCWindow::FromNative(const NSPlatform::CNativeWindow* native)
{
    // A listed window that has no native window yet holds null as well, so a null argument would
    // match it in the loop below.
    if (native == nullptr)
        return nullptr;
    for (const SListEntry& entry : gWindowList)
    {
        if (entry.fWindow->fNativeWindow.get() == native)
            return entry.fWindow;
    }
    return nullptr;
}

void CABCWindow::SetWindowHasSizeBox()
{
    fRootGroupView->SetupWindowSizeBox();
}

void CABCWindow::MacSetWindowSizeBoxBig(bool big)
{
    fRootGroupView->MacSetupWindowSizeBoxBig(big);
}

// ---- Attributes

void CABCWindow::SetTitle(const char* title)
{
    if (!fNativeWindow)
        return;
    // Null counts as an empty title and a longer one is cut to 255 bytes. The cut text is what
    // gets compared, so setting the same long title twice reaches the native window once.
    const std::string wanted(title != nullptr ? title : "", 0,
                             title != nullptr ? strnlen(title, 255) : 0);
    if (fNativeWindow->Title() == wanted)
        return;
    fNativeWindow->SetTitle(wanted);
}

// The caller's buffer must hold 256 characters: up to 255 of the title and the closing zero.
// Without a native window the result is an empty string.
void CABCWindow::GetTitle(char* title) const
{
    const std::string current = fNativeWindow ? fNativeWindow->Title() : std::string();
    const std::size_t n = std::min<std::size_t>(current.size(), 255);
    std::memcpy(title, current.data(), n);
    title[n] = '\0';
}

std::string CABCWindow::GetWindowsMenuName() const
{
    char title[256];
    GetTitle(title);
    return title;
}

void CABCWindow::Show()
{
    if (fNativeWindow)
        fNativeWindow->Show();
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacPollForSeedChange();
}

void CABCWindow::Hide()
{
    if (fNativeWindow)
        fNativeWindow->Hide();
}

bool CABCWindow::IsShown() const
{
    return fNativeWindow && fNativeWindow->IsShown();
}

// ---- Focus and tab order

CView* CABCWindow::GetFocusView() const
{
    // A native control holding the keyboard focus goes before fFocusView, which answers when no
    // framework view stands for the focused control.
    if (fNativeWindow)
    {
        if (CView* view = CNativeControlView::FromNative(fNativeWindow->Controls().Focus()))
            return view;
    }
    return fFocusView;
}

void CABCWindow::MacSetKeyboardFocus(NSPlatform::CControl* control)
{
    if (!fNativeWindow)
        return;
    fNativeWindow->Controls().SetFocus(control, NSPlatform::kControlFocusNextPart, false);
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacSyncSuperPort();
}

void CABCWindow::MacClearKeyboardFocus()
{
    if (!fNativeWindow)
        return;
    fNativeWindow->Controls().ClearFocus(false);
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacSyncSuperPort();
}

NSPlatform::CControl* CABCWindow::MacGetKeyboardFocus() const
{
    return fNativeWindow ? fNativeWindow->Controls().Focus() : nullptr;
}

// Moves the focus by having the old view give it up before the new one takes it, so that two views
// do not hold it at once. A view that cannot have the focus, or null, leaves the window without a
// focused view.
void CABCWindow::SetFocusView(CView* view)
{
    CView* old = GetFocusView();
    if (old == view)
        return;
    if (old != nullptr)
        old->FWSetNoFocus();
    if (view != nullptr && view->CanHaveFocus())
        view->FWSetFocusToThisView();
}

void CABCWindow::SetNoFocus()
{
    if (CView* focus = GetFocusView())
        focus->FWSetNoFocus();
}

void CABCWindow::UnPrime()
{
    SetNoFocus();
}

// Removes the first entry for the view; a view that is not in the list changes nothing.
void CABCWindow::RemoveFromTabOrderList(CView* view)
{
    const auto it = std::find(fTabOrderList.begin(), fTabOrderList.end(), view);
    if (it != fTabOrderList.end())
        fTabOrderList.erase(it);
}

// A disabled ancestor rules a view out too, because IsEnabled asks the whole chain above it.
bool CABCWindow::IsFocusCandidate(const CView* view) const
{
    return view->CanHaveFocus() && view->IsEnabled();
}

// Without any candidate the window ends up with no focus instead of keeping the old one.
void CABCWindow::FirstFocusItem()
{
    for (std::size_t i = 0; i < fTabOrderList.size(); ++i)
    {
        if (IsFocusCandidate(fTabOrderList[i]))
        {
            fTabOrderList[i]->SetFocus();
            return;
        }
    }
    SetNoFocus();
}

void CABCWindow::LastFocusItem()
{
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty list gets no round.
    for (std::size_t i = fTabOrderList.size(); i-- > 0;)
    {
        if (IsFocusCandidate(fTabOrderList[i]))
        {
            fTabOrderList[i]->SetFocus();
            return;
        }
    }
    SetNoFocus();
}

void CABCWindow::NextFocusItem()
{
    const auto at = std::find(fTabOrderList.begin(), fTabOrderList.end(), GetFocusView());
    // Stepping on from the focus needs a place in the list: at + 1 may not be formed from the end
    // iterator. A focus outside the list, or none, starts from the front instead.
    if (GetFocusView() != nullptr && at != fTabOrderList.end())
    {
        for (auto it = at + 1; it != fTabOrderList.end(); ++it)
        {
            if (IsFocusCandidate(*it))
            {
                (*it)->SetFocus();
                return;
            }
        }
    }
    // Reached past the last candidate as well, so the order wraps round. For A, B, C with the
    // focus on C, A is next.
    FirstFocusItem();
}

void CABCWindow::PreviousFocusItem()
{
    const auto at = std::find(fTabOrderList.begin(), fTabOrderList.end(), GetFocusView());
    // The iterator steps back before it is read. A focus that is not in the list leaves it at the
    // end, so the search begins with the last view; with the focus on the first view the loop does
    // not run and LastFocusItem wraps to the end.
    for (auto it = at; it != fTabOrderList.begin();)
    {
        --it;
        if (IsFocusCandidate(*it))
        {
            (*it)->SetFocus();
            return;
        }
    }
    LastFocusItem();
}

// ---- Activation

void CABCWindow::DoDeactivate()
{
    // The captures end before the root view is disabled. Disabling the root disables the whole
    // tree, since a view counts as enabled only when its ancestors are; the setup cycle then runs
    // with the new state.
    Deactivate();
    GetRidOfCaptures();
    fRootGroupView->SetEnabled(false);
    RunSetupCycle();
}

// The part of DoDeactivate that a window about to be destroyed needs: it leaves out disabling the
// views and running a setup cycle.
void CABCWindow::DoDeactivateBeforeDelete()
{
    Deactivate();
    GetRidOfCaptures();
}

void CABCWindow::MacActivate()
{
    fRootGroupView->SetEnabled(true);
    RunSetupCycle();
}

// Captures are shared by all windows, so a capture is ended here only when its view belongs to
// this window. The owner is told through its CaptureLost calls rather than by changing the shared
// pointers.
void CABCWindow::GetRidOfCaptures()
{
    if (CView* keys = CView::GetKeyboardCaptureOwner(); keys && keys->GetMotherWindow() == this)
        keys->KeyboardCaptureLost();
    if (CView* mouse = CView::GetMouseCaptureOwner(); mouse && mouse->GetMotherWindow() == this)
        mouse->MouseCaptureLost();
}

void CABCWindow::ActivateApplicationWindows()
{
    if (CABCWindow* front = GetSelected())
        front->Activate();
}

void CABCWindow::DeactivateApplicationWindows()
{
    if (CABCWindow* front = GetSelected())
        front->DoDeactivate();
}

// ---- Window list

CABCWindow::CWindowList::~CWindowList()
{
    // The program is ending: its window system may be gone, so the windows
    // still listed are not destroyed (LeakSanitizer reports them as it
    // reports any window never closed).
    for (SListEntry& entry : *this)
        static_cast<void>(entry.fOwner.release());
}

// Returns null for a window that is not listed. The pointer leads into the list itself, so use it
// at once: adding or erasing entries can move them.
CABCWindow::SListEntry* CABCWindow::FindEntry(const CABCWindow* window)
{
    const auto it =
        std::find_if(gWindowList.begin(), gWindowList.end(),
                     [window](const SListEntry& entry) { return entry.fWindow == window; });
    return it != gWindowList.end() ? &*it : nullptr;
}

// Gives the list ownership. A window that has already listed itself through AddWindow gets its
// owner filled in, so it does not appear twice; any other is appended. Null is ignored.
void CABCWindow::Adopt(std::unique_ptr<CABCWindow> window)
{
    if (!window)
        return;
    if (SListEntry* entry = FindEntry(window.get()))
    {
        entry->fOwner = std::move(window);
        return;
    }
    CABCWindow* listed = window.get();
    gWindowList.push_back(SListEntry{listed, std::move(window)});
}

// Moves the ownership out but leaves the entry in the list, without an owner, until the window's
// destructor removes it. Gives null for an unknown window or one the list does not own.
std::unique_ptr<CABCWindow> CABCWindow::Take(const CABCWindow* window)
{
    SListEntry* entry = window != nullptr ? FindEntry(window) : nullptr;
    return entry != nullptr ? std::move(entry->fOwner) : nullptr;
}

u16 CABCWindow::CountWindows()
{
    return static_cast<u16>(gWindowList.size());
}

// Throws XBase for an index at or past the count, so a caller must ask CountWindows anew after
// windows may have closed.
CABCWindow* CABCWindow::GetEnumWindow(u16 index)
{
    if (index >= gWindowList.size())
        throw XBase();
    return gWindowList[index].fWindow;
}

bool CABCWindow::IsWindow(const CABCWindow* window)
{
    return FindEntry(window) != nullptr;
}

void CABCWindow::RemoveWindow()
{
    const auto it = std::find_if(gWindowList.begin(), gWindowList.end(),
                                 [this](const SListEntry& entry) { return entry.fWindow == this; });
    if (it == gWindowList.end())
        return;
    // This window is going away: an entry that still owns it (a window
    // deleted behind the list's back) lets go of it, or it would be deleted
    // twice.
    static_cast<void>(it->fOwner.release());
    gWindowList.erase(it);
}

u16 CABCWindow::CountWindowsWhoWantsToBeOnWindowList()
{
    return static_cast<u16>(std::count_if(gWindowList.begin(), gWindowList.end(),
                                          [](const SListEntry& entry)
                                          { return entry.fWindow->WantsToBeOnWindowsMenu(); }));
}

CABCWindow* CABCWindow::GetSelected()
{
    // The frontmost shown window of ours: the platform's own windows in front
    // (the menu bar, open menus) are no framework windows and are passed over.
    // A window that never wants to be active (the application toolbar,
    // which stands in the floating layer to stay above the documents) is
    // passed over too: it never becomes the selected window.
    if (System() == nullptr)
        return nullptr;
    // The windows come front to back, so the first one that passes the tests is the answer.
    for (NSPlatform::CNativeWindow* native : System()->Windows())
        if (native->IsShown())
            if (CABCWindow* window = FromNative(native); window && window->WantsToBeActive())
                return window;
    return nullptr;
}

CABCWindow* CABCWindow::GetNonFloatingSelected()
{
    // A window that never wants to be active (the main window that holds
    // only the menu bar and the toolbar) is passed over: the window the user
    // works in keeps the menus while the menu bar's window has the focus.
    if (System() == nullptr)
        return nullptr;
    for (NSPlatform::CNativeWindow* native : System()->Windows())
    {
        if (!native->IsShown() || native->IsFloating())
            continue;
        CABCWindow* window = FromNative(native);
        // A shown, non-floating window that is not the framework's ends the search with null; a
        // framework window behind it is not reported in its place.
        if (window == nullptr || window->WantsToBeActive())
            return window;
    }
    return nullptr;
}

// Asks for the window with the keyboard focus, not the frontmost one, and does not check
// WantsToBeActive, so the answer can differ from GetSelected. A hidden window or one of the
// platform's own gives null.
CABCWindow* CABCWindow::GetKeyboardFocused()
{
    if (System() == nullptr)
        return nullptr;
    NSPlatform::CNativeWindow* native = System()->FocusedWindow();
    if (native == nullptr || !native->IsShown())
        return nullptr;
    return FromNative(native);
}

CABCWindow* CABCWindow::FindWindowAtCoord(s16 x, s16 y)
{
    if (System() == nullptr)
        return nullptr;
    // The platform's point takes the vertical coordinate first.
    return FromNative(System()->WindowAt(NSPlatform::SPoint{y, x}));
}

CABCWindow* CABCWindow::GetWindowUnderMouseCursor()
{
    const CMouse::CGlobalState state = CMouse::GetState();
    return FindWindowAtCoord(state.fX, state.fY);
}

// The selected window idles first, then the others in list order. Afterwards front is only
// compared, not called.
void CABCWindow::IdleAll()
{
    CABCWindow* front = GetSelected();
    if (front != nullptr)
        front->Idle();
    // The count is asked again each round, because an Idle may change the list; a shorter list is
    // then not read past its end.
    for (u16 i = 0; i < CountWindows(); ++i)
    {
        CABCWindow* w = gWindowList[i].fWindow;
        if (w != front)
            w->Idle();
    }
}

void CABCWindow::UpdateAll()
{
    for (u16 i = 0; i < CountWindows(); ++i)
        gWindowList[i].fWindow->UpdateGraphics();
}

// Marks the windows without asking IsCloseOK, unlike TryClosingAllWindows. Windows the list does
// not own, or that a nested loop holds, outlast the call.
void CABCWindow::CloseAll()
{
    for (const SListEntry& entry : gWindowList)
        entry.fWindow->MarkForClosing();
    CloseAllMarkedForClosing();
}

void CABCWindow::CloseAllMarkedForClosing()
{
    // The index moves on only past windows that stay. With A, B, C listed and B closed, C slides
    // to index 1 and is looked at next.
    u16 i = 0;
    while (i < CountWindows())
    {
        CABCWindow* w = gWindowList[i].fWindow;
        // A window the list does not own stays, still marked, for its owner.
        if (!w->IsMarkedForClosing() || w->IsHeldForNestedLoop() || !gWindowList[i].fOwner)
        {
            ++i;
            continue;
        }
        // Cleared first, so that a call back into this function while the window gives up its
        // focus passes over it.
        w->fCloseFlag = false;
        // Must come before the window is destroyed: its captures belong to views that are about to
        // go.
        if (w == GetSelected())
            w->DoDeactivateBeforeDelete();
        w->SetNoFocus();
        w->UnPrime();
        // Freed through the owner taken out of its entry; the window's
        // destructor erases the entry, and the next window moves into this
        // index.
        Take(w).reset();
    }
}

// Asks first and destroys last: the application may save or refuse, then the windows are asked in
// turn, and nothing is destroyed unless all of them agree.
bool CABCWindow::TryClosingAllWindows()
{
    if (CApplication* app = App(); app && !app->SaveAllPriorToCloseAll())
        return false;
    for (u16 i = 0; i < CountWindows(); ++i)
    {
        CABCWindow* w = gWindowList[i].fWindow;
        // A control window is neither asked nor marked, so it stays open.
        if (w->IsWindowIsControlWindow())
            continue;
        if (!w->IsCloseOK())
            return false;
        w->MarkForClosing();
    }
    CloseAllMarkedForClosing();
    return true;
}

// True when a captured mouse settles the cursor, which the capturing view then sets. During a
// drag-and-drop the answer is false even with a capture, so that the view under the mouse is still
// followed.
bool CABCWindow::CaptureHoldsMouse()
{
    CView* capture = CView::GetMouseCaptureOwner();
    if (capture == nullptr || CView::GetDragDropManager() != nullptr)
        return false;
    capture->SetMouseCursor();
    return true;
}

// Takes window-local coordinates. The view becomes the class-wide mouse view before it sets the
// cursor; a point with no view clears the mouse view and leaves the cursor alone.
void CABCWindow::SetMouseViewAt(s16 x, s16 y)
{
    CView* v = fRootGroupView->GetViewAtCoord(x, y);
    CView::SetMouseView(v);
    if (v != nullptr)
        v->SetMouseCursor();
}

void CABCWindow::AdjustMouse()
{
    if (CaptureHoldsMouse())
        return;
    CABCWindow* w = GetWindowUnderMouseCursor();
    if (w == nullptr)
    {
        // Outside the framework's windows no view remains to answer for the cursor, so the mouse
        // view is dropped and the arrow set here.
        CView::SetMouseView(nullptr);
        CMouse::SetArrowShape();
        return;
    }
    const CMouse::CLocalState state = w->GetMouseState();
    w->SetMouseViewAt(state.fX, state.fY);
}

// For a caller that already knows the window and the local point; it spares the search that
// AdjustMouse does.
void CABCWindow::AdjustMouseAt(s16 x, s16 y)
{
    if (!CaptureHoldsMouse())
        SetMouseViewAt(x, y);
}

// The release goes to the view that holds the capture, wherever the mouse is by then; without a
// capture nobody is told.
void CABCWindow::ReleaseMouseButton()
{
    if (CView* capture = CView::GetMouseCaptureOwner())
        capture->Release();
}

// ---- Closing and priming

void CABCWindow::TryClosing()
{
    // Only sets the mark. The window is still there when this returns, so a view may call it from
    // its own click handling; CloseAllMarkedForClosing destroys it later.
    if (IsCloseOK())
        MarkForClosing();
}

// The flag is kept even without a native window, but the platform is told to block other windows
// only if there is one at this moment.
void CABCWindow::SetModalFlag(bool flag)
{
    fModalFlag = flag;
    if (GetNative() != nullptr)
        GetNative()->SetBlocking(flag);
}

void CABCWindow::HandleCloseBox()
{
    if (GetNative() != nullptr && GetNative()->HasCloseBox())
        TryClosing();
}

void CABCWindow::MarkForClosing()
{
    fCloseFlag = true;
}

// Brings a new window to the screen. Place, change requests, state and graphics are settled while
// it need not be visible yet, so that it appears finished; then it is shown and selected, and
// Primed comes last, when the views can count on all of it.
void CABCWindow::PrimeAtPos(const CGlobalRect* frame)
{
    Position(frame);
    HandleChangeRequests();
    SetupState();
    UpdateGraphics();
    Show();
    Select();
    fRootGroupView->Primed();
}

// Primes the window where it stands now.
void CABCWindow::Prime()
{
    CGlobalRect frame;
    GetFrameRect(&frame);
    PrimeAtPos(&frame);
}

// Brings the window forward and reports whether it did so. False means there was nothing to do or
// it was not allowed: no window system or native window, a modal window in front, or this one
// selected already.
bool CABCWindow::Select()
{
    NSPlatform::CWindowSystem* system = System();
    if (system == nullptr || !fNativeWindow)
        return false;
    CApplication* app = App();
    CABCWindow* front = GetSelected();
    // A modal window in front keeps its place; it may still select itself.
    if (front != nullptr && front != this && front->IsModal())
        return false;
    // Showing a window puts it in front without the keyboard focus: the front
    // window is selected only once it has the focus too.
    if (front == this &&
        (system->FocusedWindow() == fNativeWindow.get() || (app != nullptr && !app->IsActive())))
        return false;
    if (app == nullptr || app->IsActive())
    {
        system->SelectWindow(fNativeWindow.get());
    }
    else
    {
        // While the application is inactive the keyboard focus is not asked for. The window only
        // rises within its layer: each window found in front is sent behind it, until this one is
        // in front or the front window belongs to the other layer, floating or not.
        NSPlatform::CNativeWindow* frontNative = system->FrontWindow();
        while (frontNative != nullptr && frontNative != fNativeWindow.get() &&
               frontNative->IsFloating() == fNativeWindow->IsFloating())
        {
            system->SendBehind(frontNative, fNativeWindow.get());
            frontNative = system->FrontWindow();
        }
    }
    return true;
}

// ---- Default routing

void CABCWindow::Click(const CClickSpec& spec)
{
    // The view with the capture gets the click wherever it lands, which lets a drag go on outside
    // that view. A disabled target swallows the click.
    CView* target = CView::GetMouseCaptureOwner();
    if (target == nullptr)
        target = fRootGroupView.get();
    if (target->IsEnabled())
        target->Click(spec);
}

void CABCWindow::DoContextMenu(const CLocalPoint& point)
{
    CView* target = CView::GetMouseCaptureOwner();
    if (target == nullptr)
        target = fRootGroupView.get();
    target->DoContextMenu(point);
}

void CABCWindow::Drop(const CDropSpec& spec)
{
    fRootGroupView->Drop(spec);
}

void CABCWindow::Draw()
{
    fRootGroupView->Draw();
}

void CABCWindow::HandleChangeRequests()
{
    fRootGroupView->HandleChangeRequests();
}

void CABCWindow::SetupState()
{
    fRootGroupView->SetupState();
}

void CABCWindow::UpdateGraphics()
{
    fRootGroupView->UpdateGraphics();
}

// Last stop before the application: a key no view took comes from the root view to here.
void CABCWindow::HandleKeyDownUp(const CKeySpec* key)
{
    if (CApplication* app = App())
        app->HandleKeyDownUp(key);
}

void CABCWindow::SetupMenus(CMenuBar* bar)
{
    CApplication* app = App();
    if (app == nullptr)
        return;
    // The close command is offered only when the window wants it and the application has given it
    // an id; 0 stands for no such command.
    if (WantsCloseMenu() && bar != nullptr && app->GetCloseMenuCommandID() != 0)
        bar->SetMenuItemEnable(app->GetCloseMenuCommandID(), true);
    app->SetupMenus(bar);
}

void CABCWindow::HandleMenuSelection(CMenuBar* bar, unsigned long command)
{
    CApplication* app = App();
    if (WantsCloseMenu())
    {
        const u32 close = app != nullptr ? app->GetCloseMenuCommandID() : 0;
        if (close == 0)
            return;
        // The close command is used up here and does not reach the application.
        if (command == close)
        {
            TryClosing();
            return;
        }
    }
    if (app != nullptr)
        app->HandleMenuSelection(bar, command);
}

void CABCWindow::MacHandleDiskMount(const CMacDiskMountInfo* info)
{
    if (CApplication* app = App())
        app->MacHandleDiskMount(info);
}

void CABCWindow::Idle()
{
    fRootGroupView->Idle();
}

// ---- Other

CMouse::CLocalState CABCWindow::GetMouseState() const
{
    // The button state is taken over as it is; only the position depends on the window.
    const CMouse::CGlobalState global = CMouse::GetState();
    CMouse::CLocalState local;
    local.fButtonDown = global.fButtonDown;
    MacGlobalToLocal(global.fX, global.fY, &local.fX, &local.fY);
    return local;
}

void CABCWindow::MacHandleMouseWheel(u16 modifiers, s32 delta, s16 globalX, s16 globalY)
{
    s16 x = 0, y = 0;
    MacGlobalToLocal(globalX, globalY, &x, &y);
    // A negative y lies above the client area, over the title bar for instance, where no view can
    // scroll.
    if (y < 0)
        return;
    fRootGroupView->DoMouseWheel(modifiers, static_cast<s16>(delta), CLocalPoint(x, y));
}

// ---- Geometry

void CABCWindow::MacLocalToGlobal(s16 x, s16 y, s16* gx, s16* gy) const
{
    // With the client area at left 100, top 50, the local point 10, 20 becomes 110, 70. Without a
    // native window the origin is 0, 0 and the point stays as it is.
    const NSPlatform::SRect client =
        fNativeWindow ? fNativeWindow->ClientBounds() : NSPlatform::SRect{};
    *gx = static_cast<s16>(x + client.left);
    *gy = static_cast<s16>(y + client.top);
}

// The reverse of MacLocalToGlobal; points left of or above the client area come out negative.
void CABCWindow::MacGlobalToLocal(s16 x, s16 y, s16* lx, s16* ly) const
{
    const NSPlatform::SRect client =
        fNativeWindow ? fNativeWindow->ClientBounds() : NSPlatform::SRect{};
    *lx = static_cast<s16>(x - client.left);
    *ly = static_cast<s16>(y - client.top);
}

void CABCWindow::GetClientRect(CGlobalRect* rect) const
{
    *rect = fNativeWindow ? FromPlatform(fNativeWindow->ClientBounds()) : CGlobalRect();
}

// Built from the client area and the stored border widths, not asked from the platform, so it is
// right only as long as MacStoreWindowBorderThickness has run since the borders last changed.
void CABCWindow::GetFrameRect(CGlobalRect* rect) const
{
    CGlobalRect client;
    GetClientRect(&client);
    ClientToFrame(&client, rect);
}

CLocalRect CABCWindow::GetInnerRect() const
{
    CGlobalRect client;
    GetClientRect(&client);
    // The part below the top band, in local coordinates. The band is cut to the client height:
    // with a band of 30 in a client 20 high the rectangle is empty instead of upside down.
    return CLocalRect(0, std::min(fTopBand, client.GetHeight()), client.GetWidth(),
                      client.GetHeight());
}

namespace
{
// Every view below the group, parents before their children, each with its
// place now.
void CollectViews(const CGroupView& group, std::vector<std::pair<CView*, CLocalRect>>& out)
{
    for (std::size_t i = 0; i < group.CountSubViews(); ++i)
    {
        CView* view = group.GetSubView(i);
        out.emplace_back(view, view->GetRect());
        // Goes down into groups only; a plain view has nothing below it.
        if (const auto* inner = dynamic_cast<const CGroupView*>(view))
            CollectViews(*inner, out);
    }
}
} // namespace

void CABCWindow::MacSetTopBand(s16 height)
{
    // Changing the band from 0 to 28 gives a delta of 28: a view at top 10 moves to 38 and the
    // client area grows by 28 at the bottom, so the room for the views stays the same. A smaller
    // band shifts everything back up.
    const s16 delta = static_cast<s16>(height - fTopBand);
    if (delta == 0 || !fNativeWindow)
        return;
    fTopBand = height;
    // The places are taken first: a group that lays out its children when it
    // moves must not move them twice.
    std::vector<std::pair<CView*, CLocalRect>> views;
    CollectViews(*fRootGroupView, views);
    for (auto& [view, rect] : views)
    {
        rect.Offset(0, delta);
        view->Position(&rect);
    }
    CGlobalRect client;
    GetClientRect(&client);
    client.fBottom = static_cast<s16>(client.fBottom + delta);
    CGlobalRect frame;
    ClientToFrame(&client, &frame);
    Position(&frame);
}

// Adds the stored borders on all four sides. With borders of 5 left, 30 top, 5 right and 5 bottom,
// the client 100, 100, 400, 300 has the frame 95, 70, 405, 305.
void CABCWindow::ClientToFrame(const CGlobalRect* client, CGlobalRect* frame) const
{
    *frame = CGlobalRect(static_cast<s16>(client->fLeft - fLeftWidth),
                         static_cast<s16>(client->fTop - fTopWidth),
                         static_cast<s16>(client->fRight + fRightWidth),
                         static_cast<s16>(client->fBottom + fBottomWidth));
}

// The exact reverse of ClientToFrame, so a frame converted both ways comes back unchanged unless a
// value leaves the s16 range.
void CABCWindow::FrameToClient(const CGlobalRect* frame, CGlobalRect* client) const
{
    *client = CGlobalRect(static_cast<s16>(frame->fLeft + fLeftWidth),
                          static_cast<s16>(frame->fTop + fTopWidth),
                          static_cast<s16>(frame->fRight - fRightWidth),
                          static_cast<s16>(frame->fBottom - fBottomWidth));
}

void CABCWindow::ClientToFrame(s16* width, s16* height) const
{
    const CGlobalRect client(0, 0, *width, *height);
    CGlobalRect frame;
    ClientToFrame(&client, &frame);
    *width = frame.fRight;
    *height = frame.fBottom;
}

// Asks the platform for both rectangles, unlike GetFrameRect. Without a native window both are
// empty, which makes the border widths 0.
void CABCWindow::MacGetWindowRects(CGlobalRect* frame, CGlobalRect* client) const
{
    if (!fNativeWindow)
    {
        *frame = CGlobalRect();
        *client = CGlobalRect();
        return;
    }
    *frame = FromPlatform(fNativeWindow->FrameBounds());
    *client = FromPlatform(fNativeWindow->ClientBounds());
}

// Must run again whenever the platform may have changed the frame, since the conversions between
// frame and client rest on these four widths.
void CABCWindow::MacStoreWindowBorderThickness()
{
    CGlobalRect frame, client;
    MacGetWindowRects(&frame, &client);
    fLeftWidth = static_cast<s16>(client.fLeft - frame.fLeft);
    fTopWidth = static_cast<s16>(client.fTop - frame.fTop);
    fRightWidth = static_cast<s16>(frame.fRight - client.fRight);
    fBottomWidth = static_cast<s16>(frame.fBottom - client.fBottom);
}

void CABCWindow::GetDefaultScrollbarPositions(CLocalRect* horizontal, CLocalRect* vertical) const
{
    // The bars lie one pixel outside the inner rectangle, so that their outer lines fall on its
    // edge. With bars 16 thick in an inner rectangle 0, 0, 300, 200, the horizontal one is -1,
    // 185, 286, 201 and the vertical one starts at 285.
    const CLocalRect r = GetInnerRect();
    const s16 h = CScrollBarView::GetSystemScrollBarHeight();
    const s16 w = CScrollBarView::GetSystemScrollBarWidth();
    *horizontal = CLocalRect(static_cast<s16>(r.fLeft - 1), static_cast<s16>(r.fBottom - h + 1),
                             static_cast<s16>(r.fRight - w + 2), static_cast<s16>(r.fBottom + 1));
    *vertical = CLocalRect(static_cast<s16>(r.fRight - w + 1), static_cast<s16>(r.fTop - 1),
                           static_cast<s16>(r.fRight + 1), static_cast<s16>(r.fBottom - w + 2));
}

void CABCWindow::GetApplicationRecommendedSize(s16* width, s16* height)
{
    *width = 300;
    *height = 500;
}

void CABCWindow::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = 60;
    *minHeight = 60;
    *maxWidth = 20000;
    *maxHeight = 20000;
}

// Places the native window first, because the views are laid out from the client area it has
// afterwards. The setup cycle comes last and so sees the final layout.
void CABCWindow::Position(const CGlobalRect* frame)
{
    PositionNative(frame);
    const CLocalRect inner = GetInnerRect();
    fRootGroupView->Position(&inner);
    PositionSubViews();
    RunSetupCycle();
}

void CABCWindow::PositionSubViews()
{
    const CLocalRect inner = GetInnerRect();
    fRootGroupView->Position(&inner);
}

// For a window whose borders are still unknown. The wanted frame is remembered together with the
// client area it led to, and TakeKeptFrame applies it again once the window manager has framed the
// window.
void CABCWindow::PositionKeepingFrame(const CGlobalRect* frame)
{
    const CGlobalRect wanted = *frame;
    const CGlobalRect held = HeldToSizeLimits(wanted);
    PositionNative(&held);
    // Must follow PositionNative, which drops a kept frame whenever it moves or resizes the
    // window.
    if (fNativeWindow && !IsFrameKnown())
    {
        fKeptFrame = wanted;
        GetClientRect(&fKeptClient);
    }
}

// Moves or resizes the native window only, leaving the views alone. When nothing differs it
// returns early, and a kept frame then stays valid.
void CABCWindow::PositionNative(const CGlobalRect* frame)
{
    if (!fNativeWindow)
        return;
    CGlobalRect wanted;
    FrameToClient(frame, &wanted);
    CGlobalRect current;
    GetClientRect(&current);
    CGlobalRect currentFrame;
    GetFrameRect(&currentFrame);
    const bool resize =
        wanted.GetWidth() != current.GetWidth() || wanted.GetHeight() != current.GetHeight();
    const bool move = frame->fLeft != currentFrame.fLeft || frame->fTop != currentFrame.fTop;
    if (!resize && !move)
        return;
    fKeptFrame.reset();
    // Starts from the present client area and changes just what differs, so a pure move passes the
    // old size on and a pure resize the old corner.
    CGlobalRect target = current;
    if (move)
        target.Position(wanted.fLeft, wanted.fTop);
    if (resize)
        target.SetSize(wanted.GetWidth(), wanted.GetHeight());
    fNativeWindow->SetClientBounds(target.MacGetRect());
    // The native window may have a new surface after the change, and the port must draw on that
    // one.
    SyncPort();
}

namespace
{

CGlobalRect MainScreenRect()
{
    return CGraphicManager::GetMainScreenRect();
}

} // namespace

// Centres the window at its present size without laying out the views.
void CABCWindow::SetCenterPositionRecommendedByClass()
{
    CGlobalRect frame;
    GetFrameRect(&frame);
    frame.Center(MainScreenRect());
    PositionNative(&frame);
}

CGlobalRect CABCWindow::SuggestCenterPositionFrame(s16 width, s16 height) const
{
    CGlobalRect r(0, 0, width, height);
    r.Center(MainScreenRect());
    return r;
}

// Takes a client size and centres the frame around it, so the borders count towards the centring.
CGlobalRect CABCWindow::SuggestCenterPositionClient(s16 width, s16 height) const
{
    const CGlobalRect client(0, 0, width, height);
    CGlobalRect frame;
    ClientToFrame(&client, &frame);
    return SuggestCenterPositionFrame(frame.GetWidth(), frame.GetHeight());
}

// Spreads new windows over eight places, each 16 pixels further right and down, and picks the one
// where the fewest other windows stand.
CGlobalRect CABCWindow::SuggestStackedPositionFrame(s16 width, s16 height) const
{
    // The usable screen: the main screen's work area without the main
    // window along its top, shrunk by 2.
    CGlobalRect usable =
        CGraphicManager::GetScreenInfo(CGraphicManager::GetMainScreenIndex()).fUsableRect;
    usable.Shrink(2);
    constexpr int kSlots = 8;
    constexpr s16 kStep = 16;
    int counts[kSlots] = {};
    for (const SListEntry& entry : gWindowList)
    {
        const CABCWindow* w = entry.fWindow;
        if (w == this)
            continue;
        CGlobalRect f;
        w->GetFrameRect(&f);
        for (int k = 0; k < kSlots; ++k)
        {
            // Only an exact match of the top-left corner counts; a window the user has moved by
            // one pixel frees its place.
            if (f.fLeft == usable.fLeft + kStep * k && f.fTop == usable.fTop + kStep * k)
                ++counts[k];
        }
    }
    // The comparison is strict, so the lowest of equal places wins. With one window on each of
    // places 0 and 1 the result is place 2, 32 pixels in from the corner; with equal counts
    // everywhere it is place 0.
    int best = 0;
    for (int k = 1; k < kSlots; ++k)
    {
        if (counts[k] < counts[best])
            best = k;
    }
    const s16 left = static_cast<s16>(usable.fLeft + kStep * best);
    const s16 top = static_cast<s16>(usable.fTop + kStep * best);
    return CGlobalRect(left, top, static_cast<s16>(left + width), static_cast<s16>(top + height));
}

CGlobalRect CABCWindow::SuggestStackedPositionClient(s16 width, s16 height) const
{
    const CGlobalRect client(0, 0, width, height);
    CGlobalRect frame;
    ClientToFrame(&client, &frame);
    return SuggestStackedPositionFrame(frame.GetWidth(), frame.GetHeight());
}

// The four calls from here differ in two ways: whether the size is that of the frame or of the
// client area, and whether the window is centred or stacked.
void CABCWindow::PrimeAtSuggestedCenterPositionFrame(s16 width, s16 height)
{
    const CGlobalRect r = SuggestCenterPositionFrame(width, height);
    PrimeAtPos(&r);
}

void CABCWindow::PrimeAtSuggestedCenterPositionClient(s16 width, s16 height)
{
    const CGlobalRect r = SuggestCenterPositionClient(width, height);
    PrimeAtPos(&r);
}

void CABCWindow::PrimeAtSuggestedStackedPositionFrame(s16 width, s16 height)
{
    const CGlobalRect r = SuggestStackedPositionFrame(width, height);
    PrimeAtPos(&r);
}

void CABCWindow::PrimeAtSuggestedStackedPositionClient(s16 width, s16 height)
{
    const CGlobalRect r = SuggestStackedPositionClient(width, height);
    PrimeAtPos(&r);
}

void CABCWindow::PrimeAtCentre()
{
    CGlobalRect frame;
    GetFrameRect(&frame);
    frame.Center(MainScreenRect());
    PrimeAtPos(&frame);
}

// Keeps a document window's title bar from lying under the main window along the top of the
// screen. Nothing happens for the main window itself or when the application reports no such
// strip.
void CABCWindow::MacAvoidIllegalWindowPositions()
{
    CGlobalRect f;
    GetFrameRect(&f);
    CApplication* app = App();
    CGlobalRect t;
    if (app == nullptr || app->GetMainWindow() == this || !app->MacGetMainWindowAlongTop(&t))
        return;
    // Leaves a gap of 2 pixels. With the strip ending at 60 and a frame starting at 50, d becomes
    // 62 - 50 = 12.
    t.fBottom = static_cast<s16>(t.fBottom + 2);
    if (!f.DoesIntersect(t))
        return;
    const s16 d = static_cast<s16>(t.fBottom - f.fTop);
    if (d <= 0)
        return;
    if (dynamic_cast<CDocumentWindow*>(this) != nullptr)
    {
        try
        {
            s16 minW = 0, minH = 0, maxW = 0, maxH = 0;
            GetMinMaxSize(&minW, &minH, &maxW, &maxH);
            // The top edge moves down while the bottom stays, which makes the window lower; the
            // bottom gives way only when less than the least height is left. With borders of 30
            // and 5 and a least client height of 60 that is 95.
            const s16 need = static_cast<s16>(fTopWidth + fBottomWidth + minH);
            f.fTop = static_cast<s16>(f.fTop + d);
            if (f.fBottom - f.fTop < need)
                f.fBottom = static_cast<s16>(f.fTop + need);
        }
        catch (...)
        {
            // A check after a move: without its limits the window stays where it was put.
        }
    }
    Position(&f);
}

// The area a live drag is held to: one rectangle around the work areas of all screens, shrunk by
// 4. Between screens of different sizes it can cover places no screen shows.
void CABCWindow::MacGetDragRect(CGlobalRect* rect) const
{
    CGlobalRect desk;
    bool first = true;
    for (const NSPlatform::SScreenDevice& d : NSPlatform::CScreens::Devices())
    {
        const NSPlatform::SPixelRect work = NSPlatform::CScreens::WorkArea(d);
        const CGlobalRect b(static_cast<s16>(work.left), static_cast<s16>(work.top),
                            static_cast<s16>(work.right), static_cast<s16>(work.bottom));
        if (first)
            desk = b;
        else
            desk.Add(b);
        first = false;
    }
    // No screen was listed, so the main screen's rectangle stands in.
    if (first)
        desk = MainScreenRect();
    desk.Shrink(4);
    *rect = desk;
}

void CABCWindow::MacNativeWindowMoved()
{
    // The user dragged the window: as a drag by the title bar, it ends the
    // keyboard capture of the floating windows.
    CFloaterWindow::EndFloaterKeyboardCapture();
    SyncPort();
    // Read before the widths are stored again, so that the move which first makes the frame known
    // can be told from later ones.
    const bool framed = IsFrameKnown();
    // The window manager frames a window once it shows it: its frame is
    // known from its first move on.
    MacStoreWindowBorderThickness();
    if (fKeptFrame)
    {
        // A move while the window awaits its frame is the framing itself;
        // the frame told with it is the moment to take the kept frame.
        if (fNativeWindow && fNativeWindow->IsAwaitingFrame())
            return;
        if (!framed && IsFrameKnown() && TakeKeptFrame())
            return;
        // The window was moved for another reason than its framing, so the remembered place no
        // longer counts.
        fKeptFrame.reset();
    }
    MacAvoidIllegalWindowPositions();
}

void CABCWindow::MacNativeWindowFramed()
{
    // The new border widths must be stored before TakeKeptFrame, which measures with them and
    // converts the kept frame through them.
    SyncPort();
    MacStoreWindowBorderThickness();
    // A window moved while it awaited its frame is held where it was moved
    // to, as any other move is.
    if (fKeptFrame && !TakeKeptFrame())
        MacAvoidIllegalWindowPositions();
}

// Four widths of 0 count as not yet framed, so a window that has no borders at all stays unknown.
bool CABCWindow::IsFrameKnown() const
{
    return fLeftWidth != 0 || fTopWidth != 0 || fRightWidth != 0 || fBottomWidth != 0;
}

// Needs a kept frame to be set. The frame is used up whatever the outcome; false means the window
// has been moved since and stays where it is.
bool CABCWindow::TakeKeptFrame()
{
    const CGlobalRect kept = *fKeptFrame;
    fKeptFrame.reset();
    // A window manager puts the frame where the content was asked to be, or
    // the content there and the frame around it: either way the content
    // moves by no more than the frame's widths.
    CGlobalRect client;
    GetClientRect(&client);
    const int dx = client.fLeft - fKeptClient.fLeft;
    const int dy = client.fTop - fKeptClient.fTop;
    // With borders of 5 left and right, 30 top and 5 bottom, a shift of up to 10 across and 35
    // down passes as framing; anything more was a real move.
    if (std::abs(dx) > fLeftWidth + fRightWidth || std::abs(dy) > fTopWidth + fBottomWidth)
        return false;
    const CGlobalRect held = HeldToSizeLimits(kept);
    Position(&held);
    return true;
}

// Limits the client size and keeps the top-left corner, so the right and bottom edges move. With a
// least width of 60 a client 40 wide becomes 60 wide.
CGlobalRect CABCWindow::HeldToSizeLimits(const CGlobalRect& frame)
{
    CGlobalRect client;
    FrameToClient(&frame, &client);
    s16 minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    GetMinMaxSize(&minWidth, &minHeight, &maxWidth, &maxHeight);
    // std::clamp needs its lower bound not to exceed the upper one, so a maximum below the minimum
    // is raised to the minimum.
    client.fRight = static_cast<s16>(
        client.fLeft + std::clamp<int>(client.GetWidth(), minWidth, std::max(minWidth, maxWidth)));
    client.fBottom =
        static_cast<s16>(client.fTop + std::clamp<int>(client.GetHeight(), minHeight,
                                                       std::max(minHeight, maxHeight)));
    CGlobalRect held;
    ClientToFrame(&client, &held);
    return held;
}

void CABCWindow::MacNativeWindowResized()
{
    CFloaterWindow::EndFloaterKeyboardCapture();
    SyncPort();
    MacStoreWindowBorderThickness();
    // The frame read back is the one the window already has, so PositionNative inside Position
    // finds nothing to change and only the views are laid out anew.
    CGlobalRect frame;
    GetFrameRect(&frame);
    Position(&frame);
}

// ---- Drawing

void CABCWindow::SyncPort() const
{
    // The native window can change its surface, and a port still pointing at the old one would
    // draw in the wrong place. Comparing first leaves the port alone in the usual case.
    if (fPort && fNativeWindow && fPort->Surface() != &fNativeWindow->Surface())
        fPort->SetSurface(&fNativeWindow->Surface());
}

// Brings the port up to date before handing it out; ask for it again after a resize. Null before
// the native window is made and after Dispose.
NSPlatform::CPort* CABCWindow::MacGetPort() const
{
    SyncPort();
    return fPort.get();
}

void CABCWindow::AdoptLink(std::unique_ptr<CCanvasToWindowLink> link) const
{
    fLinks.push_back(std::move(link));
}

// Destroys one link. An unknown link is ignored.
void CABCWindow::ReleaseLink(CCanvasToWindowLink* link) const
{
    const auto it = std::find_if(fLinks.begin(), fLinks.end(),
                                 [link](const auto& owned) { return owned.get() == link; });
    if (it == fLinks.end())
        return;
    // The other links must drop their pointers to this one before it is destroyed, and the current
    // link falls back to the one before it.
    for (const auto& other : fLinks)
        other->Forget(link);
    if (fCanvasToWindowLink == link)
        fCanvasToWindowLink = link->GetPrevious();
    fLinks.erase(it);
}

// Shares the current link if there is one, else makes a new one. The window keeps ownership in
// fLinks; the caller holds just a reference, which CHold gives back in DrawComplete.
CCanvasToWindowLink* CABCWindow::GetCanvasSpec() const
{
    if (fCanvasToWindowLink != nullptr)
        return fCanvasToWindowLink->Attach();
    auto link = std::make_unique<CCanvasToWindowLink>(const_cast<CABCWindow*>(this));
    // Taken before the move, after which link is empty.
    CCanvasToWindowLink* result = link.get();
    AdoptLink(std::move(link));
    return result;
}

// The window keeps a plain pointer to the bitmap and does not own it, so the bitmap must last
// until DetachOffscreen.
void CABCWindow::AttachOffscreen(CABCBitmap* bitmap)
{
    AdoptLink(std::make_unique<CCanvasToWindowLink>(this, bitmap));
    fOffscreenBitmap = bitmap;
}

void CABCWindow::DetachOffscreen()
{
    if (fCanvasToWindowLink != nullptr)
        fCanvasToWindowLink->Detach();
    fOffscreenBitmap = nullptr;
}

// Gives the rectangle around the clip, which may cover more than the clip itself; IsVisible tests
// against the exact region.
CLocalRect CABCWindow::GetClipRect() const
{
    if (!fPort)
        return CLocalRect();
    const NSPlatform::SPixelRect b = MacGetPort()->Clip().Bounds();
    return CLocalRect(static_cast<s16>(b.left), static_cast<s16>(b.top), static_cast<s16>(b.right),
                      static_cast<s16>(b.bottom));
}

// False for a rectangle that falls into a gap of the clip region, and for a window without a port.
bool CABCWindow::IsVisible(const CLocalRect& rect) const
{
    return fPort && MacGetPort()->Clip().IntersectsRect(ToPixels(rect));
}

void CABCWindow::Invalidate(const CLocalRect* rect)
{
    if (fNativeWindow)
        fNativeWindow->Invalidate(ToPixels(*rect));
}

void CABCWindow::Invalidate(const CRegion* region)
{
    if (fNativeWindow && region->GetNative() != nullptr)
        fNativeWindow->Invalidate(*region->GetNative());
}

// Covers the area below the top band; the band itself is left out.
void CABCWindow::Invalidate()
{
    const CLocalRect inner = GetInnerRect();
    Invalidate(&inner);
}

void CABCWindow::Validate(const CLocalRect* rect)
{
    if (fNativeWindow)
        fNativeWindow->Validate(NSPlatform::CBandRegion(ToPixels(*rect)));
}

void CABCWindow::Validate(const CRegion* region)
{
    if (fNativeWindow && region->GetNative() != nullptr)
        fNativeWindow->Validate(*region->GetNative());
}

void CABCWindow::Validate()
{
    const CLocalRect inner = GetInnerRect();
    Validate(&inner);
}

void CABCWindow::DrawComplete(CLocalRect* rect)
{
    if (!fNativeWindow)
        return;
    // Drawing lands only inside the port's clip (during an update, the
    // update region): only that part of the rectangle needs presenting.
    NSPlatform::CBandRegion drawn(ToPixels(*rect));
    if (NSPlatform::CPort* port = MacGetPort())
        drawn.Intersect(port->Clip());
    {
        // The block ends the clip and gives the link back before the area is validated, also when
        // Draw throws.
        const CCanvasToWindowLink::CHold hold(GetCanvasSpec());
        const CClipRect clip(this, *rect);
        Draw();
    }
    Validate(rect);
    // Uses the part cut to the clip as it was before drawing, so what Draw did to the clip does
    // not count.
    fNativeWindow->MarkDrawn(drawn);
}

void CABCWindow::DrawComplete()
{
    CLocalRect whole = kWholeWindow;
    DrawComplete(&whole);
}

// Paints what is pending at once instead of waiting for the next update.
void CABCWindow::ForcePaint()
{
    if (!fNativeWindow)
        return;
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacPollForSeedChange();
    NSPlatform::CPort* port = MacGetPort();
    CGraphicManager::MakeCurrent(CMacSuperPort(port));
    const NSPlatform::CBandRegion update = fNativeWindow->BeginUpdate();
    // The clip limits the drawing to the area being updated, although DrawComplete is asked for
    // the whole window.
    port->SetClip(update);
    // Runs when the function is left, by an exception too: otherwise the port would stay clipped
    // to an old update area and the update would remain open.
    const CScopeExit endUpdate(
        [&]
        {
            port->SetClipRect(kMacMaxRect);
            fNativeWindow->EndUpdate(update);
        });
    DrawComplete();
}

void CABCWindow::ScrollRect(CLocalRect rect, s16 dx, s16 dy)
{
    try
    {
        // Pending areas are painted first. Otherwise outdated pixels would be moved along while
        // the area marked for repainting stayed in the old place.
        ForcePaint();
        NSPlatform::CPort* port = MacGetPort();
        if (port == nullptr)
            return;
        // Saved so that the background colour set for the scroll does not stay on the port.
        const NSPlatform::SPortState saved = port->State();
        port->SetBackColor(NSPlatform::SColor{fBackgroundColor.fRed, fBackgroundColor.fGreen,
                                              fBackgroundColor.fBlue});
        const NSPlatform::CBandRegion uncovered =
            NSPlatform::CRaster::ScrollRect(*port, ToPixels(rect), dx, dy);
        port->SetState(saved);
        fNativeWindow->MarkDrawn(NSPlatform::CBandRegion(ToPixels(rect)));
        // The scroll leaves these parts without valid content; they are drawn by the next update,
        // not here.
        fNativeWindow->Invalidate(uncovered);
    }
    catch (...)
    {
        // Only pixels are at stake: a failed scroll must not fail the view that asked for it.
    }
}

} // namespace NSVostrane
