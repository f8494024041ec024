/*
 * Runs the application from start-up to quit. Run calls Initialize, which makes the bitmap cache,
 * graphic manager and string manager, and then repeats DriveCompleteEventLoop: it waits for a
 * record, hands it to MacHandleNativeEvent, and lets RunStep quit or idle. Open requests gather in
 * a list that the idle pass empties. DriveEventLoop and IdleOtherApps are lighter passes for
 * nested waits, and neither carries out a quit. fRunState ties these together, while the set-up
 * passes at the end share two flags of their own.
 */
#include "Vostrane/Core/app/CApplication.h"

#include "Vostrane/Core/alerts/CResourceAlert.h"
#include "Vostrane/Core/alerts/FrameworkAlert.h"
#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "Vostrane/Core/app/CExitTask.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CVostraneApplicationPreferences.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CMacDiskMountInfo.h"
#include "Vostrane/Core/files/CVolumeInfo.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/images/CBitmapCache.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/services/COpenDocumentRequest.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "Vostrane/Core/support/PascalStringHelpers.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/files/CMountTable.h"
#include "platform/files/CSpecialFolders.h"
#include "platform/memory/CHandleHeap.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/process/CAppleEventQueue.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CScrap.h"
#include "platform/window/CWindowSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace NSVostrane
{

CPreviousMouseDown CApplication::gPreviousMouseDown;
// Static, so that the recorded request outlives a constructor that throws: no application object
// is left to ask by then.
std::optional<SFrameworkAlertRequest> CApplication::gFailedStartAlert;

namespace
{

using NSPlatform::EEventKind;
using NSPlatform::SEventRecord;

constexpr s16 kUnsupportedDepthAlertID = 10006;
// Every bit but bit 10 (0xFFFF - 0x0400). DriveEventLoop waits with this mask,
// DriveCompleteEventLoop with the full one.
constexpr u16 kModalEventMask = 0xFBFF;
constexpr u32 kIdleOtherAppsSleepTicks = 6;
constexpr s16 kDoubleClickSlop = 4;
// Free memory beyond its own size that the memory reserve leaves when it is
// set aside again, in bytes.
constexpr std::size_t kReserveMargin = 2048;

// Null when no window system runs; the callers test for that and do without it.
NSPlatform::CWindowSystem* System()
{
    return NSPlatform::CWindowSystem::Current();
}

// Exactly these three depths pass; a main screen that reports 24 bits is refused.
bool IsSupportedDepth(int depth)
{
    return depth == 8 || depth == 16 || depth == 32;
}

} // namespace

CFileSpec CApplication::GetFileSpecForCurrentApplication()
{
    std::string path;
    if (NSPlatform::CSpecialFolders::ExecutablePath(path) != NSPlatform::EFileResult::kOk)
        throw XInternalError();
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    // The last part of the path must be a usable file name, since the file specification is built
    // from it.
    if (!NSPlatform::IsValidLeafName(spec.fName))
        throw XInternalError();
    return CFileSpec(&spec);
}

CApplication::CApplication(const CApplicationStartupInfo* info)
    : CLowLevelApplication(info->fApplicationName, info->fFileSpec),
      fMacGrowZoneReserveSize(info->fMacGrowZoneReserveSize)
{
    // Tested before anything is allocated. An unsupported depth ends the construction with an
    // exception, after the reason has been recorded and, where possible, shown.
    if (!IsSupportedDepth(CGraphicManager::GetMainScreenBitDepth()))
    {
        // Input that was waiting from before the start is thrown away, so that an old key or click
        // does not answer the alert.
        if (System() != nullptr)
            System()->FlushEvents(NSPlatform::kEveryEventMask);
        char text[512] = {};
        std::snprintf(text, sizeof text,
                      "%s cannot run!\rYour screen is set to an unsupported color depth. "
                      "Please Quit, increase the color depth and try again.",
                      info->fApplicationName);
        gFailedStartAlert = SFrameworkAlertRequest{kUnsupportedDepthAlertID, text};
        // The alert runs its own modal loop on this half-built application;
        // when it cannot be shown, the recorded request still tells why the
        // start failed.
        try
        {
            ShowFrameworkAlert(*gFailedStartAlert);
        }
        catch (...)
        {
            // The start fails just below either way; the recorded request still says why.
        }
        throw XBase();
    }
    try
    {
        if (System() != nullptr)
            System()->FlushEvents(NSPlatform::kEveryEventMask);
        // The wheel and drag handlers are the loop's own dispatch of the
        // window system's wheel and drag records.
        if (fMacGrowZoneReserveSize < 0)
            throw std::bad_alloc();
        // The size cannot be negative here. Cast to an unsigned size, a negative one would become
        // an enormous request, so it is turned into the same bad_alloc beforehand.
        fMacGrowZoneReserve =
            std::make_unique<u8[]>(static_cast<std::size_t>(fMacGrowZoneReserveSize));
    }
    catch (...)
    {
        // The destructor does not run for an object whose constructor throws, so the clean-up is
        // called by hand.
        Dispose();
        throw;
    }
}

CApplication::~CApplication()
{
    Dispose();
}

CApplication* CApplication::Get()
{
    // A program (or test) may run on the low-level application alone.
    return dynamic_cast<CApplication*>(CLowLevelApplication::Get());
}

// Called by the destructor and by the failing constructor. Each step leaves a null pointer or an
// empty list behind, so it also works on an application that was never initialized, and a second
// call finds nothing left to do.
void CApplication::Dispose()
{
    DeleteToolbar();
    DisposeDocumentRequestList();
    fMacGrowZoneReserve.reset();
    CStringManager::gStringMgr.reset();
    fActiveFlag = false;
    // The shared pointer is cleared only when it is this application's manager, and before that
    // manager is destroyed, so that it is not left dangling.
    if (CGraphicManager::gGraphicMgr == fGraphicManager.get())
        CGraphicManager::gGraphicMgr = nullptr;
    fGraphicManager.reset();
    fDefaultBitmapCache.reset();
}

// ---- Bitmaps

CABCBitmap* CApplication::GetBitmap(const CBitmapDest* dest, const TBitmapID& id)
{
    // The cache is made by Initialize; asking for a bitmap before that, or after Dispose, is an
    // internal error.
    if (!fDefaultBitmapCache)
        throw XInternalError();
    if (CABCBitmap* cached = fDefaultBitmapCache->Find(id))
        return cached;
    // Reached once per id as long as the bitmap stays cached: the loaded bitmap is registered, and
    // the next request finds it above.
    return fDefaultBitmapCache->LoadAndRegisterFromJPEGResource(dest, id);
}

void CApplication::FlushBitmap(const TBitmapID& id)
{
    if (fDefaultBitmapCache)
        fDefaultBitmapCache->Flush(id);
}

void CApplication::ScreenBitmapDestChanged(const CBitmapDest*)
{
    if (fDefaultBitmapCache)
        fDefaultBitmapCache->FlushAll();
}

// ---- Run

void CApplication::Run()
{
    // In this state an event loop pass run from Initialize still dispatches records, but it starts
    // no idle work and opens no queued documents.
    fRunState = kInitializing;
    Initialize();
    fRunState = kRunningEventLoop;
    // Quit sets kQuitting only when the windows have agreed to close, so a refused quit stays in
    // this loop.
    while (fRunState != kQuitting)
        DriveCompleteEventLoop();
    CleanUp();
    // The toolbar goes while the main window still exists, since DeleteToolbar lays that window
    // out again.
    DeleteToolbar();
    // A main window that the quit sequence leaves (a control window) goes
    // last, after the toolbar that shows in it.
    CABCWindow::Take(fMainWindow).reset();
}

void CApplication::Initialize()
{
    fIdleRate = kDefaultIdleRate;
    fDefaultBitmapCache = std::make_unique<CBitmapCache>();
    fGraphicManager = std::make_unique<CGraphicManager>();
    // The manager is published before its first screen report, so that code reached from the
    // report finds it through the shared pointer.
    CGraphicManager::gGraphicMgr = fGraphicManager.get();
    fGraphicManager->ScreenBitDepthOrPaletteChanged();
    CStringManager::gStringMgr = std::make_unique<CStringManager>();
    MacInitAppleEvents();
    CMouse::SetArrowShape();
}

// ---- Idle

void CApplication::DriveIdle()
{
    const TMilliSecond now = CTimer::GetSystemMS();
    // The idle rate is a minimum distance, not a period. With a rate of 50, a call 50 ms after the
    // last idle returns and one at 51 ms goes on; a boost count of 1 or more lets every call
    // through.
    if (fBoostIdleRefCount < 1 && CTimer::MSBetween(fPreviousIdleMS, now) <= fIdleRate)
        return;
    // Stamped before the work, so that a nested loop run from Idle does not find the next idle due
    // at once.
    fPreviousIdleMS = now;
    Idle();
}

// Gives up the memory reserve and answers the bytes this freed. With a reserve of 40000 the first
// call answers 40000 and the next ones 0, until Idle has set the reserve aside again. The
// requested size is not looked at, and the warning to the user is left to Idle.
s32 CApplication::DoGrowZone(s32)
{
    if (!fMacGrowZoneReserve)
        return 0;
    fMacGrowZoneReserve.reset();
    fMacWarnUserAboutLowMemFlag = true;
    return static_cast<s32>(fMacGrowZoneReserveSize);
}

void CApplication::IdleNow()
{
    // A zero stamp makes the last idle look long past, and the null event ends a wait that is
    // already running, so the next pass idles instead of sleeping out its time.
    fPreviousIdleMS = 0;
    if (System() != nullptr)
        System()->PostNullEvent();
}

void CApplication::Idle()
{
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacPollForSeedChange();
    // The memory reserve: set aside again once it is gone and memory allows;
    // then no warning is due. Otherwise the warning is shown once per use
    // of the reserve.
    if (!fMacGrowZoneReserve && fMacGrowZoneReserveSize >= 0 &&
        NSPlatform::CHandleHeap::LargestFreeBlock() >
            static_cast<std::size_t>(fMacGrowZoneReserveSize) + kReserveMargin)
    {
        // Allocated without throwing: if it fails, the pointer stays null, the warning stays due
        // and a later idle tries again. With a reserve of 40000 the attempt is made only when the
        // largest free block is over 42048 bytes.
        fMacGrowZoneReserve = std::unique_ptr<u8[]>(
            new (std::nothrow) u8[static_cast<std::size_t>(fMacGrowZoneReserveSize)]);
        if (fMacGrowZoneReserve)
            fMacWarnUserAboutLowMemFlag = false;
    }
    if (fMacWarnUserAboutLowMemFlag)
    {
        // Cleared before the alert is shown. The alert runs a modal loop whose idle passes can
        // come back here, and a flag still set would bring up a second alert.
        fMacWarnUserAboutLowMemFlag = false;
        if (CResourceAlert::Exists(CResourceAlert::kLowMemoryAlertID))
            ShowFrameworkAlert(SFrameworkAlertRequest{CResourceAlert::kLowMemoryAlertID, ""});
    }
    // The pointer is followed only while the application is in front; Suspend clears the flag and
    // Resume sets it.
    if (fActiveFlag)
        CABCWindow::AdjustMouse();
    CABCWindow::IdleAll();
    // Done after IdleAll has returned, so that windows marked during it are closed in the same
    // pass and not while it is still at work.
    CABCWindow::CloseAllMarkedForClosing();
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacPollForSeedChange();
    // Documents open only in the normal running state; during the start or while a quit is
    // requested they stay queued.
    if (fRunState == kRunningEventLoop)
        PollForDragNDropDocuments();
}

// ---- Suspend and resume

void CApplication::Suspend()
{
    // The floaters go first and come back last in Resume, so the two calls mirror each other and
    // keep fHideFloatersCount balanced.
    HideFloaters();
    CABCWindow::DeactivateApplicationWindows();
    fActiveFlag = false;
    if (CABCWindow* front = CABCWindow::GetSelected())
        front->GetRidOfCaptures();
}

// The program is already in front: the desktop resumes it when one of its
// windows gains the focus.
void CApplication::Resume()
{
    fActiveFlag = true;
    CABCWindow::ActivateApplicationWindows();
    if (CABCWindow* front = CABCWindow::GetSelected())
        front->GetRidOfCaptures();
    ShowFloaters();
}

// Takes ownership of the toolbar; a null one just removes the present toolbar. Because fToolbar
// already names the new toolbar when the old window is destroyed, a ForgetToolbar call for the old
// one does not match and leaves the new one in place.
void CApplication::SetToolbar(std::unique_ptr<CApplicationToolbar> toolbar)
{
    // The new toolbar is the application's before the old one goes.
    const CApplicationToolbar* old = std::exchange(fToolbar, toolbar.get());
    CABCWindow::Adopt(std::move(toolbar));
    CABCWindow::Take(old).reset();
    if (fToolbar != nullptr)
    {
        fToolbar->Prime();
        fToolbar->MacActivate();
    }
    // The toolbar's height is part of the main window's top band, so the band is worked out again
    // whenever the toolbar changes.
    MacLayOutMainWindow();
}

void CApplication::ForgetToolbar(const CApplicationToolbar* toolbar)
{
    // For a toolbar that goes by another way than DeleteToolbar. Any other pointer, null included,
    // is ignored, so a late call for a replaced toolbar does no harm to its successor.
    if (toolbar != nullptr && toolbar == fToolbar)
    {
        fToolbar = nullptr;
        MacLayOutMainWindow();
    }
}

void CApplication::DeleteToolbar()
{
    // The member is emptied before the window is destroyed, so that nothing called from the
    // destruction reaches a half-destroyed toolbar through it. Without a toolbar this only lays
    // the main window out.
    CABCWindow::Take(std::exchange(fToolbar, nullptr)).reset();
    MacLayOutMainWindow();
}

// ---- The main window

void CApplication::SetMainWindow(CABCWindow* window)
{
    // Setting the same window again must change nothing: the steps below would delete its toolbar.
    if (window == fMainWindow)
        return;
    if (fMainWindow != nullptr)
    {
        // This order matters: DeleteToolbar ends by laying out fMainWindow, which is still the old
        // window, and would give it a band again if the band had been cleared first.
        DeleteToolbar();
        fMainWindow->MacSetTopBand(0);
    }
    fMainWindow = window;
    if (CMenuBar* bar = GetMenuBar())
        bar->MacShowInWindow(window != nullptr ? window->GetNative() : nullptr);
    MacLayOutMainWindow();
}

// For a main window that is going away by itself: the pointer is dropped and the menu bar
// detached, but unlike in SetMainWindow the old window is not touched any more.
void CApplication::ForgetMainWindow(const CABCWindow* window)
{
    if (window == nullptr || window != fMainWindow)
        return;
    fMainWindow = nullptr;
    if (CMenuBar* bar = GetMenuBar())
        bar->MacShowInWindow(nullptr);
}

// The height kept free at the top of the main window: the menu bar, and below it the toolbar,
// which overlaps it by one row. With a menu bar of 20 and a toolbar of 30 the band is 20 + 30 - 1
// = 49.
s16 CApplication::GetMainWindowBand() const
{
    s16 band = static_cast<s16>(NSPlatform::CScreens::MenuBarHeight());
    if (fToolbar != nullptr)
    {
        CGlobalRect frame;
        fToolbar->GetFrameRect(&frame);
        band = static_cast<s16>(band + frame.GetHeight() - 1);
    }
    return band;
}

void CApplication::MacLayOutMainWindow()
{
    if (fMainWindow != nullptr)
        fMainWindow->MacSetTopBand(GetMainWindowBand());
}

// Decides on each main loop pass which window carries the menu bar strip. The main window is the
// usual host; a document window in front takes it over when it has room for the strip.
void CApplication::MacHostMenuBar()
{
    CMenuBar* bar = GetMenuBar();
    if (bar == nullptr || bar->MacGetBarWindow() == nullptr || fMainWindow == nullptr ||
        System() == nullptr)
        return;
    // The window the user works in: the front shown window of the document
    // layer that wants to be active; the platform's own windows (pop-ups
    // that are no framework window) are passed over, so that none takes the
    // strip away for the moment it shows.
    CABCWindow* front = nullptr;
    for (NSPlatform::CNativeWindow* native : System()->Windows())
    {
        if (!native->IsShown() || native->IsFloating())
            continue;
        if (CABCWindow* window = CABCWindow::FromNative(native);
            window != nullptr && window->WantsToBeActive())
        {
            front = window;
            break;
        }
    }
    CABCWindow* host = fMainWindow;
    if (front != nullptr && front != fMainWindow)
    {
        // While a modal window is in front the strip stays where it is, so it does not jump to the
        // main window and back around a dialog.
        if (front->IsModal())
            return;
        // The window must have asked for the strip, must not be about to close, which would take
        // the strip with it, and must keep at least the strip's height free at its top.
        if (front->CarriesMenuBar() && !front->IsMarkedForClosing() &&
            front->MacGetTopBand() >= GetMenuBarBand())
            host = front;
    }
    if (host->GetNative() != nullptr)
        bar->MacShowInWindow(host->GetNative());
}

// The height a window has to leave for the strip; 0 when there is no bar window or no main window,
// so that no room is kept for a strip that cannot appear.
s16 CApplication::GetMenuBarBand()
{
    const CMenuBar* bar = GetMenuBar();
    if (bar == nullptr || bar->MacGetBarWindow() == nullptr || fMainWindow == nullptr)
        return 0;
    return static_cast<s16>(NSPlatform::CScreens::MenuBarHeight());
}

// Gives the main window's frame when it covers the top edge of the main screen's work area. With
// that edge at 0, a frame from -5 to 60 counts, while one starting at 10 or ending at 0 does not.
// *frame is written only when the answer is true.
bool CApplication::MacGetMainWindowAlongTop(CGlobalRect* frame) const
{
    const NSPlatform::SScreenDevice* main = NSPlatform::CScreens::Main();
    if (fMainWindow == nullptr || main == nullptr || !fMainWindow->IsShown())
        return false;
    const NSPlatform::SPixelRect work = NSPlatform::CScreens::WorkArea(*main);
    CGlobalRect f;
    fMainWindow->GetFrameRect(&f);
    if (f.fTop > work.top || f.fBottom <= work.top || f.fRight <= work.left ||
        f.fLeft >= work.right)
        return false;
    *frame = f;
    return true;
}

namespace
{
// Whether the toolbar is a window of its own that the background hides (see
// HideFloaters).
bool IsToolbarHiddenInBackground(const CApplicationToolbar* toolbar)
{
    return toolbar != nullptr && toolbar->GetNative() != nullptr &&
           !toolbar->GetNative()->IsStrip();
}
} // namespace

void CApplication::HideFloaters()
{
    // Only the step from 0 to 1 hides the toolbar; further calls just count, so two hides need two
    // shows. A toolbar drawn as a strip inside the main window is left alone, as it goes with that
    // window.
    if (fHideFloatersCount == 0 && IsToolbarHiddenInBackground(fToolbar))
        fToolbar->Hide();
    ++fHideFloatersCount;
}

void CApplication::ShowFloaters()
{
    // A show without a matching hide is ignored; a negative count would make the next HideFloaters
    // miss the step from 0.
    if (fHideFloatersCount <= 0)
        return;
    --fHideFloatersCount;
    if (fHideFloatersCount == 0 && IsToolbarHiddenInBackground(fToolbar))
    {
        fToolbar->Show();
        fToolbar->MacActivate();
    }
}

// ---- Requests and open-document requests

void CApplication::MacProcessAppleEvents()
{
    // Until the handlers are installed the events stay in the queue, so that requests made early
    // in the start are served later and not lost.
    if (!fAppleEventHandlersInstalled)
        return;
    NSPlatform::SAppleEvent event;
    while (NSPlatform::CAppleEventQueue::Take(event))
        AEProcessAppleEvent(event, this);
}

void CApplication::MacHandleHighLevelEvent(const SEventRecord* event)
{
    NSPlatform::SAppleEvent request;
    // The record's message carries the event class. Only class and id are passed on, with no
    // direct object, so an open-documents request arriving this way queues nothing.
    request.fClass = event->message;
    request.fID = event->highLevelID;
    AEProcessAppleEvent(request, this);
}

void CApplication::AddOpenDocumentRequestFile(const CFileSpec* file)
{
    fOpenDocumentRequestList.push_back(std::make_unique<COpenDocumentRequest>(file));
}

void CApplication::AddOpenDocumentRequestDir(const CDirSpec* folder)
{
    fOpenDocumentRequestList.push_back(std::make_unique<COpenDocumentRequest>(folder));
}

void CApplication::AddOpenDocumentRequestNone()
{
    fOpenDocumentRequestList.push_back(std::make_unique<COpenDocumentRequest>());
}

void CApplication::PollForDragNDropDocuments()
{
    // Documents are placed below the main window's outer frame
    // (CDocumentPlacement): while the window manager has not told that frame
    // yet, as at the start, the requests wait for it.
    if (fMainWindow != nullptr && fMainWindow->GetNative() != nullptr &&
        fMainWindow->GetNative()->IsAwaitingFrame())
        return;
    while (!fOpenDocumentRequestList.empty())
    {
        const std::unique_ptr<COpenDocumentRequest> request =
            std::move(fOpenDocumentRequestList.front());
        // Taken off the list before it is opened. Opening can run a nested loop whose idle pass
        // polls this list again, and an entry still at the front would be met there already
        // emptied by the move.
        fOpenDocumentRequestList.pop_front();
        try
        {
            switch (request->GetType())
            {
            case COpenDocumentRequest::kFile:
            {
                // The type and creator are read from the file now, not when the request was
                // queued, so a file that has vanished in between fails here and is dropped.
                const std::unique_ptr<CFileSpec> file = request->GetFile();
                const CUnknownFileType type = file->GetFileType();
                const CFileCreator creator = file->MacGetCreator();
                OpenDragNDropFile(file.get(), &type, &creator);
                break;
            }
            case COpenDocumentRequest::kDirectory:
            {
                const std::unique_ptr<CDirSpec> folder = request->GetDirectory();
                OpenDragNDropDirectory(folder.get());
                break;
            }
            // A request with neither file nor folder, as AddOpenDocumentRequestNone queues it.
            default:
                OpenDefaultDocument();
                break;
            }
        }
        catch (...)
        {
            // The document that failed is dropped; the requests left wait for the next idle.
            return;
        }
    }
}

void CApplication::DisposeDocumentRequestList()
{
    fOpenDocumentRequestList.clear();
}

// ---- Recently used documents

namespace
{
constexpr u32 kMaxRecentlyUsedDocs = 8;
} // namespace

u16 CApplication::CountRecentlyUsedDocs() const
{
    return static_cast<u16>(fRecentlyUsedDocList.CountObjects());
}

const CFileSpec* CApplication::GetRecentlyUsedDoc(u16 index) const
{
    // The index is checked here because the list's iterator is taken straight from it; callers get
    // null for a place past the end.
    if (index >= fRecentlyUsedDocList.CountObjects())
        return nullptr;
    return fRecentlyUsedDocList.GetAt(fRecentlyUsedDocList.GetIterator(index)).get();
}

bool CApplication::ValidateRecentlyUsedDoc(u16 index) const
{
    const CFileSpec* file = GetRecentlyUsedDoc(index);
    return file != nullptr && file->DoesFileExist();
}

// Drops the files that no longer exist and tells whether there were any. RemoveAt gives the
// following entry, so the iterator advances only when an entry is kept.
bool CApplication::CheckRecentlyUsedDocs()
{
    bool removed = false;
    auto it = fRecentlyUsedDocList.GetStartIterator();
    while (it != fRecentlyUsedDocList.GetEndIterator())
    {
        if (fRecentlyUsedDocList.GetAt(it)->DoesFileExist())
        {
            it = it->fSucc;
            continue;
        }
        it = fRecentlyUsedDocList.RemoveAt(it);
        removed = true;
    }
    return removed;
}

void CApplication::AddDocumentToRecentlyUsed(const CFileSpec* file)
{
    // Copied before anything is removed: the caller may pass a pointer got from
    // GetRecentlyUsedDoc, and that entry is destroyed by the loop below.
    auto copy = std::make_unique<CFileSpec>(*file);
    auto it = fRecentlyUsedDocList.GetStartIterator();
    while (it != fRecentlyUsedDocList.GetEndIterator())
    {
        if (!fRecentlyUsedDocList.GetAt(it)->IsEqual(copy.get()))
        {
            it = it->fSucc;
            continue;
        }
        it = fRecentlyUsedDocList.RemoveAt(it);
    }
    // Makes room for one: the list is cut to 7 entries from its tail, so that it holds at most 8
    // after the new one is added. As equal entries went first, reopening a listed file pushes out
    // no other.
    while (fRecentlyUsedDocList.CountObjects() > kMaxRecentlyUsedDocs - 1)
        fRecentlyUsedDocList.RemoveTail();
    fRecentlyUsedDocList.Adopt(std::move(copy));
}

std::unique_ptr<CVostraneApplicationPreferences> CApplication::GetPreferences()
{
    // The check works on the live list, so asking for the preferences also makes the application
    // forget files that are gone at that moment.
    CheckRecentlyUsedDocs();
    auto preferences = std::make_unique<CVostraneApplicationPreferences>();
    preferences->GetRecentlyUsedDocs() = fRecentlyUsedDocList;
    return preferences;
}

void CApplication::SetPreferences(const CVostraneApplicationPreferences& preferences)
{
    fRecentlyUsedDocList = preferences.GetRecentlyUsedDocs();
}

// ---- Exit tasks

void CApplication::RegisterExitTask(CExitTask* task)
{
    // The list holds bare pointers and deletes none of them; the task remains its owner's. A task
    // registered twice is in the list twice, and UnregisterExitTask removes both entries.
    fExitTaskList.push_back(task);
}

void CApplication::UnregisterExitTask(CExitTask* task)
{
    std::erase(fExitTaskList, task);
}

// ---- Clipboard

bool CApplication::DoesClippingExist(const char* type) const
{
    return NSPlatform::CScrap::HasFlavor(PackStringToLong(type));
}

CClipping CApplication::GetClipping(const char* type) const
{
    std::vector<u8> data;
    NSPlatform::CScrap::GetFlavor(PackStringToLong(type), data);
    return CClipping(type, static_cast<long>(data.size()), data.data());
}

void CApplication::AddClipping(const char* type, long size, const unsigned char* data)
{
    // A negative size is taken as 0; converted directly to an unsigned size it would become a huge
    // length.
    NSPlatform::CScrap::PutFlavor(PackStringToLong(type), data,
                                  size > 0 ? static_cast<std::size_t>(size) : 0);
}

// ---- Event loop

// Every loop pass waits here, so the periodic tasks are served here: the due
// ones run first, and the wait ends in time for the next one.
bool CApplication::WaitNextEvent(u16 mask, u32 sleepTicks, SEventRecord* event)
{
    // Served before the wait, since a task that is already due would otherwise be held up until
    // the wait ends. LimitSleepTicks then shortens the wait for the next one.
    CTimer::ServeDueTimers();
    if (System() == nullptr)
    {
        *event = SEventRecord{};
        return false;
    }
    return System()->WaitNextEvent(mask, CTimer::LimitSleepTicks(sleepTicks), *event);
}

// One pass of the main loop: refresh the bar, serve queued requests, wait, dispatch, then quit or
// idle. Exceptions from any of these end the pass but not the program.
void CApplication::DriveCompleteEventLoop()
{
    try
    {
        MacRefreshMenuBar();
        MacProcessAppleEvents();
        // With idle boosted the wait is 0 ticks, so that idle passes follow each other without a
        // pause; otherwise it lasts at most the idle rate.
        const u32 sleep = IsIdleBoosted()
                              ? 0
                              : static_cast<u32>(CTimer::MSToTicks(fIdleRate > 0 ? fIdleRate : 0));
        SEventRecord event;
        bool dispatch = WaitNextEvent(NSPlatform::kEveryEventMask, sleep, &event);
        if (!dispatch)
        {
            // Modifier keys pressed alone bring no record, so an empty wait is used to compare
            // their state with the last one seen and a key event is made up from the difference.
            const u16 now = System() != nullptr ? System()->CurrentKeyModifiers() : 0;
            if (now != fLoopModifiers)
            {
                // The states are compared as numbers: pressing one more modifier adds a bit and
                // makes the value larger, which gives a key down; releasing one makes it smaller,
                // a key up.
                event.what = fLoopModifiers < now ? EEventKind::kKeyDown : EEventKind::kKeyUp;
                event.modifiers = now;
                event.message = kModifierKeyMessage;
                fLoopModifiers = now;
                dispatch = true;
            }
        }
        if (dispatch)
        {
            MacHandleNativeEvent(&event);
            // During a burst of records the next one is fetched before any idle work. With a rate
            // of 50, a record handled 20 ms after the last idle returns here and one at 60 ms goes
            // on. A quit requested by the record may thus wait for a later pass.
            if (CTimer::MSBetween(fPreviousIdleMS, CTimer::GetSystemMS()) <= fIdleRate)
                return;
        }
        RunStep();
    }
    catch (...)
    {
        // No exception leaves the event loop: it is reported once and the loop goes on.
        LogException(std::current_exception());
    }
}

void CApplication::RunStep()
{
    // Acts on the request here, between records, and not inside the handler that made it, so
    // windows are not closed beneath code that still uses them.
    if (fRunState == kRequestingQuit)
        Quit();
    else if (fRunState == kRunningEventLoop)
        DriveIdle();
}

void CApplication::RequestQuitFromOutside()
{
    // Once set, the leave to quit without questions is kept by further requests; Quit takes it
    // back after its attempt.
    fQuitWithoutQuestions =
        fQuitWithoutQuestions || std::exchange(fWaitingQuitForgoesQuestions, false);
    RequestQuit();
}

void CApplication::Quit()
{
    // Back to running before the windows are asked: their questions run nested loops, and
    // DriveEventLoop idles only in this state.
    fRunState = kRunningEventLoop;
    fClosing = true;
    bool closed = false;
    try
    {
        closed = CABCWindow::TryClosingAllWindows();
    }
    catch (...)
    {
        // A window that fails to close counts as one that refused: the program runs on.
    }
    // The leave holds for one attempt, so a later quit asks its questions again whether this one
    // succeeded or not.
    fQuitWithoutQuestions = false;
    if (closed)
    {
        fRunState = kQuitting;
        return;
    }
    // Set again because the state may have changed while the windows were asked; a refused quit
    // must not start over by itself in the next pass.
    fRunState = kRunningEventLoop;
    fClosing = false;
}

bool CApplication::IsQuitRequestWaiting() const
{
    if (System() == nullptr)
        return false;
    SEventRecord event;
    // Only looks at the record and leaves it in the queue, so the quit is still delivered to the
    // loop afterwards. A waiting high-level record of another class or id gives false.
    return System()->EventAvail(NSPlatform::EventMaskBit(EEventKind::kHighLevel), event) &&
           event.message == NSPlatform::kCoreEventClass &&
           event.highLevelID == NSPlatform::kQuitEventID;
}

// The pass for nested modal loops. It serves no queued application requests and does not call
// Quit: once a quit is requested it goes on dispatching records but stops idling, and the main
// loop acts on the request later.
void CApplication::DriveEventLoop()
{
    try
    {
        MacRefreshMenuBar();
        SEventRecord event;
        const u32 sleep = static_cast<u32>(CTimer::MSToTicks(fIdleRate > 0 ? fIdleRate : 0));
        if (WaitNextEvent(kModalEventMask, sleep, &event))
            MacHandleNativeEvent(&event);
        else if (fRunState == kRunningEventLoop)
            DriveIdle();
    }
    catch (...)
    {
        // No exception leaves the event loop: it is reported once and the loop goes on.
        LogException(std::current_exception());
    }
}

void CApplication::IdleOtherApps()
{
    try
    {
        SEventRecord event;
        // Waits at most 6 ticks, a tenth of a second, and handles at most one record. No idle work
        // is done here, so a long operation can call this without documents being opened in the
        // middle of it.
        if (WaitNextEvent(NSPlatform::kEveryEventMask, kIdleOtherAppsSleepTicks, &event))
            MacHandleNativeEvent(&event);
    }
    catch (...)
    {
        // No exception leaves the event loop: it is reported once and the loop goes on.
        LogException(std::current_exception());
    }
}

void CApplication::MacHandleNativeEvent(SEventRecord* event)
{
    switch (event->what)
    {
    case EEventKind::kMouseDown:
        MacHandleMouseDown(event);
        return;
    case EEventKind::kMouseUp:
        MacHandleMouseUp(event);
        return;
    case EEventKind::kKeyDown:
    case EEventKind::kKeyUp:
    case EEventKind::kAutoKey:
        MacHandleKeyEvent(event);
        return;
    case EEventKind::kUpdate:
        MacHandleUpdateEvent(event);
        return;
    case EEventKind::kDisk:
        MacHandleDiskEvent(event);
        return;
    case EEventKind::kActivate:
        // Windows that do not want to be active, and native windows that are not the framework's,
        // ignore the record.
        if (CABCWindow* w = CABCWindow::FromNative(event->window); w && w->WantsToBeActive())
        {
            if (event->modifiers & NSPlatform::kActiveFlag)
                w->DoActivate();
            else
                w->DoDeactivate();
        }
        return;
    case EEventKind::kOperatingSystem:
        // The top byte of the message tells the kind of record and 1 means suspend or resume; bit
        // 0 then tells which. So 0x01000001 resumes and 0x01000000 suspends.
        if ((event->message >> 24) == 1)
        {
            if (event->message & 1)
            {
                Resume();
            }
            else
            {
                Suspend();
                CMouse::SetArrowShape();
            }
        }
        return;
    case EEventKind::kHighLevel:
        // The quit request of the window system (the desktop, SIGTERM or
        // SIGINT).
        MacHandleHighLevelEvent(event);
        return;
    case EEventKind::kMouseWheel:
        if (CABCWindow* w = CABCWindow::FromNative(event->window))
            w->MacHandleMouseWheel(event->modifiers, event->wheelDelta, event->where.h,
                                   event->where.v);
        return;
    case EEventKind::kMouseDrag:
        CMouse::PushMouseDelta(event->motion.h, event->motion.v);
        return;
    case EEventKind::kWindowChanged:
        MacHandleWindowChange(event);
        return;
    case EEventKind::kNull:
        return;
    }
}

void CApplication::MacHandleDiskEvent(const SEventRecord* event)
{
    CMacDiskMountInfo info;
    info.fMessage = event->message;
    // The high half of the message is the error and the low half the drive number. 0x00000003 is
    // drive 3 without error; 0xFFC70003 is drive 3 with error -57, as the half is read as a signed
    // number.
    info.fErr = static_cast<s16>(event->message >> 16);
    info.fDriveNumber = static_cast<u16>(event->message);
    // The volume is looked up only after a successful mount. With an error the information goes
    // out with the message, error and drive number alone.
    if (info.fErr == 0)
    {
        std::vector<NSPlatform::SMountEntry> table;
        if (NSPlatform::CMountTable::Read(table) != NSPlatform::EFileResult::kOk)
            throw XFile();
        const std::vector<NSPlatform::SMountEntry> volumes =
            NSPlatform::CMountTable::Volumes(table);
        const auto found = std::find_if(volumes.begin(), volumes.end(),
                                        [&info](const NSPlatform::SMountEntry& volume)
                                        { return volume.fMountID == info.fDriveNumber; });
        const auto index = found - volumes.begin();
        // The reference number is the volume's place in the list and must fit in a signed 16-bit
        // number, hence the limit of 32767.
        if (found == volumes.end() || index > 0x7FFF)
            throw XFile();
        info.fVolumeRefNum = static_cast<s16>(index);
        char name[CVolumeInfo::kVolumeNameSize];
        GetVolumeName(found->fMountPoint, name);
        // At most one byte less than the field is copied, so a longer name is cut and the last
        // byte is not written.
        std::memcpy(info.fVolumeName, name,
                    std::min(std::strlen(name), sizeof info.fVolumeName - 1));
    }
    // The front window gets the first say; the application handles the mount itself only when no
    // window is selected.
    if (CABCWindow* front = CABCWindow::GetSelected())
        front->MacHandleDiskMount(&info);
    else
        MacHandleDiskMount(&info);
}

void CApplication::MacHandleWindowChange(const SEventRecord* event)
{
    CABCWindow* w = CABCWindow::FromNative(event->window);
    if (w == nullptr)
        return;
    switch (event->windowChange)
    {
    case NSPlatform::EWindowChange::kMoved:
        w->MacNativeWindowMoved();
        return;
    case NSPlatform::EWindowChange::kResized:
        w->MacNativeWindowResized();
        return;
    case NSPlatform::EWindowChange::kCloseBox:
        // While a modal dialog or alert waits for its answer, no window
        // beneath it closes: as a click on it, its close box is refused
        // until the answer is given.
        for (u16 i = 0; i < CABCWindow::CountWindows() && !w->IsModal(); ++i)
        {
            const CABCWindow* modal = CABCWindow::GetEnumWindow(i);
            if (modal->IsModal() && !modal->IsMarkedForClosing())
                return;
        }
        // Reached when the window is itself modal, or when no modal window is open other than
        // those already marked for closing.
        w->HandleCloseBox();
        return;
    case NSPlatform::EWindowChange::kFramed:
        w->MacNativeWindowFramed();
        return;
    case NSPlatform::EWindowChange::kNone:
        return;
    }
}

void CApplication::MacHandleUpdateEvent(const SEventRecord* event)
{
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacPollForSeedChange();
    if (event->window == nullptr)
        return;
    if (CABCWindow* w = CABCWindow::FromNative(event->window))
    {
        w->ForcePaint();
        return;
    }
    // A window that is not the framework's has nobody to paint it here. Its update is still begun
    // and ended, so that it counts as answered and is not reported again.
    const NSPlatform::CBandRegion region = event->window->BeginUpdate();
    event->window->EndUpdate(region);
}

void CApplication::MacRefreshMenuBar()
{
    // The host is settled before the bar is updated, so that the bar is drawn in the window that
    // now carries it.
    MacHostMenuBar();
    if (CMenuBar* bar = GetMenuBar(); bar != nullptr && bar->MacGetBarWindow() != nullptr)
    {
        bar->MacGetBarWindow()->HiliteMenu(0);
        bar->MacGetBarWindow()->Update();
    }
}

void CApplication::MacClickMenuBar(const SEventRecord* event)
{
    CMenuBar* bar = GetMenuBar();
    if (bar == nullptr || !bar->IsEnabled() || bar->MacGetBarWindow() == nullptr)
        return;
    // The items are reset and then set up by whoever has the focus, so that the menu opens with
    // the current state and not with that of an earlier choice.
    bar->ResetAllMenuItems();
    DispatchSetupMenus(bar);
    bar->MacGetBarWindow()->Update();
    const TMenuCommandID command =
        bar->MacMenuToCommandID(bar->MacGetBarWindow()->TrackClick(event->where).Packed());
    // Command 0 means that the user let go without choosing an item.
    if (command == 0)
        return;
    DispatchSetupMenus(bar);
    DispatchHandleMenuSelection(bar, command);
}

// True means that the key was used up, even if no item was chosen, so the caller must not pass it
// on as a key press. False leaves the key to the caller.
bool CApplication::MacOpenMenuBarFromKeys()
{
    CMenuBar* bar = GetMenuBar();
    if (bar == nullptr || !bar->IsEnabled() || bar->MacGetBarWindow() == nullptr)
        return false;
    bar->ResetAllMenuItems();
    DispatchSetupMenus(bar);
    bar->MacGetBarWindow()->Update();
    const TMenuCommandID command =
        bar->MacMenuToCommandID(bar->MacGetBarWindow()->TrackFromKeys().Packed());
    if (command == 0)
        return true;
    DispatchSetupMenus(bar);
    DispatchHandleMenuSelection(bar, command);
    return true;
}

void CApplication::MacHandleMouseDown(const SEventRecord* event)
{
    // The bar's window is compared first, because it is no framework window and FromNative would
    // not lead the click to the menus.
    if (CMenuBar* bar = GetMenuBar(); bar != nullptr && bar->MacGetBarWindow() != nullptr &&
                                      event->window == &bar->MacGetBarWindow()->Window())
    {
        MacClickMenuBar(event);
        return;
    }
    if (CABCWindow* w = CABCWindow::FromNative(event->window))
        MacClickInWindowContent(w, event);
}

void CApplication::MacClickInWindowContent(CABCWindow* window, const SEventRecord* event)
{
    CFloaterWindow::EndFloaterKeyboardCapture();
    s16 x = 0, y = 0;
    window->MacGlobalToLocal(event->where.h, event->where.v, &x, &y);
    // A click is handled where its event happened: the view there becomes
    // the view under the mouse (which some views ask before they answer a
    // context click), though the motion onto it came in the same batch of
    // input as the click and no idle pass has seen it.
    window->AdjustMouseAt(x, y);
    const CModifierKeyStatus modifiers(static_cast<s16>(event->modifiers));
    // A click with the control key asks for the context menu. It returns before the click is
    // recorded, so it neither starts nor completes a double click, nor does it select the window.
    if (modifiers.MacIsControlKeyDown())
    {
        window->DoContextMenu(CLocalPoint(x, y));
        return;
    }
    const s32 ms = CTimer::TicksToMS(static_cast<s32>(event->when));
    const CPreviousMouseDown& prev = gPreviousMouseDown;
    // A double click needs the same window, less than the double-click time, and at most 4 units
    // of movement each way. After a click at (100, 50), one at (104, 47) counts and one at (105,
    // 50) does not.
    const bool isDouble =
        prev.window == window && event->when - prev.when < CMouse::GetDoubleClickTicks() &&
        std::abs(x - prev.x) <= kDoubleClickSlop && std::abs(y - prev.y) <= kDoubleClickSlop;
    if (isDouble)
    {
        window->Click(CClickSpec(CClickSpec::kDoubleClick, x, y, ms, modifiers));
        // The record is cleared, so that a third quick click starts afresh as a single one instead
        // of making a second double click with the one before it.
        gPreviousMouseDown = CPreviousMouseDown{0, 0, nullptr, 0};
    }
    else
    {
        window->Click(CClickSpec(CClickSpec::kClick, x, y, ms, modifiers));
        gPreviousMouseDown = CPreviousMouseDown{x, y, window, event->when};
    }
    // The click may have closed the window, so IsWindow is asked before the pointer is used again.
    // Selecting comes last: the click is handled while the window still has its old place.
    if (CABCWindow::IsWindow(window) && window != CABCWindow::GetSelected() &&
        window->WantsToBeActive())
        window->Select();
}

void CApplication::MacHandleMouseUp(const SEventRecord* event)
{
    // The button is released on every way out: after the drop, when the drop throws, and when the
    // mouse went up over no framework window.
    const CScopeExit release([] { CABCWindow::ReleaseMouseButton(); });
    if (CABCWindow* w = CABCWindow::FromNative(event->window))
    {
        s16 x = 0, y = 0;
        w->MacGlobalToLocal(event->where.h, event->where.v, &x, &y);
        w->Drop(CDropSpec(x, y, CTimer::TicksToMS(static_cast<s32>(event->when)),
                          CModifierKeyStatus(static_cast<s16>(event->modifiers))));
    }
}

void CApplication::MacHandleKeyEvent(const SEventRecord* event)
{
    // A command key without option and shift is looked up in the enabled
    // menu bar first; every other key, and a command key that chooses no
    // enabled item, is dispatched as a key.
    constexpr u16 kMenuKeyModifiers =
        NSPlatform::kCommandKey | NSPlatform::kOptionKey | NSPlatform::kShiftKey;
    // F10 alone opens the menu bar, as the desktop's menus open from the
    // keys; without an enabled bar (a modal dialog runs) it is a key.
    constexpr u8 kF10KeyCode = 109;
    // Any modifier, control included, makes F10 an ordinary key. MacOpenMenuBarFromKeys stands
    // last in the condition, as it is the part that opens the menus.
    if (event->what == EEventKind::kKeyDown && event->KeyCode() == kF10KeyCode &&
        (event->modifiers & (kMenuKeyModifiers | NSPlatform::kControlKey)) == 0 &&
        MacOpenMenuBarFromKeys())
        return;
    CMenuBar* bar = GetMenuBar();
    // Control is not in the mask, so command with control is still looked up. Key ups are left
    // out, or one stroke would choose the item twice.
    if (bar != nullptr && bar->IsEnabled() && event->what != EEventKind::kKeyUp &&
        (event->modifiers & kMenuKeyModifiers) == NSPlatform::kCommandKey)
    {
        bar->ResetAllMenuItems();
        DispatchSetupMenus(bar);
        const u8 key = event->Character();
        // Without a bar window the item is looked up in the menu registry, so that command keys
        // work even when no bar is on screen.
        const NSPlatform::SMenuChoice choice = bar->MacGetBarWindow() != nullptr
                                                   ? bar->MacGetBarWindow()->MenuKey(key)
                                                   : NSPlatform::CMenuRegistry::FindCommandKey(key);
        const TMenuCommandID command = bar->MacMenuToCommandID(choice.Packed());
        // No item for this key: it falls through and reaches the focused view or window as a
        // normal key.
        if (command != 0)
        {
            DispatchHandleMenuSelection(bar, command);
            return;
        }
    }
    const CKeySpec key(*event);
    DispatchKeyDownUp(&key);
}

void CApplication::HandleMenuSelection(CMenuBar* bar, TMenuCommandID command)
{
    if (bar != nullptr)
        bar->HandleMenuSelection(command);
}

void CApplication::DispatchSetupMenus(CMenuBar* bar)
{
    // Floating windows are passed over, so that the menus follow the document even while a palette
    // is selected. The focused view is asked first, then its window, and the application only when
    // no window is there.
    CABCWindow* front = CABCWindow::GetNonFloatingSelected();
    if (front == nullptr)
        SetupMenus(bar);
    else if (CView* focus = front->GetFocusView())
        focus->SetupMenus(bar);
    else
        front->SetupMenus(bar);
}

void CApplication::DispatchHandleMenuSelection(CMenuBar* bar, TMenuCommandID command)
{
    CABCWindow* front = CABCWindow::GetNonFloatingSelected();
    // As in DispatchSetupMenus, but a disabled focus view gets no command; its window handles the
    // command instead.
    if (front == nullptr)
        HandleMenuSelection(bar, command);
    else if (CView* focus = front->GetFocusView(); focus && focus->IsEnabled())
        focus->HandleMenuSelection(bar, command);
    else
        front->HandleMenuSelection(bar, command);
}

void CApplication::DispatchKeyDownUp(const CKeySpec* key)
{
    // A view that captured the keyboard gets every key, before the windows are considered at all.
    if (CView* capture = CView::GetKeyboardCaptureOwner())
    {
        capture->HandleKeyDownUp(key);
        return;
    }
    // While a modal window runs its loop the keys are its own. Otherwise they
    // go to the window that has the desktop's keyboard focus (the window the
    // user typed into: a dialog's keys never reach the floaters or documents
    // behind it); without one of ours, to the front window, in which the
    // floating layer stands before every other.
    CABCWindow* front = CABCWindow::GetSelected();
    if (CABCWindow* document = CABCWindow::GetNonFloatingSelected();
        document != nullptr && document->IsModal())
        front = document;
    else if (CABCWindow* focused = CABCWindow::GetKeyboardFocused();
             focused != nullptr && focused->WantsToBeActive())
        front = focused;
    if (front == nullptr)
        HandleKeyDownUp(key);
    else if (CView* focus = front->GetFocusView())
        focus->HandleKeyDownUp(key);
    else
        front->HandleKeyDownUp(key);
}

// ---- Set-up cycle

namespace
{
// Whether the running set-up pass is a tracked one; see IsTrackedSetup.
bool gTrackedSetup = false;
// See OweFullSetup.
bool gFullSetupOwed = false;

// Runs a pass with IsTrackedSetup answering `tracked`, and gives the flag
// back afterwards, even when the pass throws.
template <class TPass> void WithTracked(bool tracked, TPass&& pass)
{
    // The earlier value is put back, not simply false, so that a full pass run from within a
    // tracked one does not end the outer pass's tracking.
    const bool before = gTrackedSetup;
    gTrackedSetup = tracked;
    const CScopeExit restore([before] { gTrackedSetup = before; });
    pass();
}

void HandleWindowsChangeRequests()
{
    // The count is asked anew on each turn, since handling a request may open or close windows.
    for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        CABCWindow::GetEnumWindow(i)->HandleChangeRequests();
}
} // namespace

void CApplication::ForceSetup()
{
    // Cleared before the pass, so that a full set-up asked for while it runs is still owed
    // afterwards.
    gFullSetupOwed = false;
    WithTracked(false,
                [this]
                {
                    // Change requests go first: they can alter what the windows show, and
                    // ForceInvalidate then sets up and redraws from the result.
                    HandleWindowsChangeRequests();
                    ForceInvalidate();
                });
}

void CApplication::ForceSetupIfRunning()
{
    if (CApplication* app = Get())
        app->ForceSetup();
}

void CApplication::TrackedSetup()
{
    // A tracked pass does not stand in for a full one that is owed, so the full one is run instead
    // and settles the debt.
    if (gFullSetupOwed)
    {
        ForceSetup();
        return;
    }
    WithTracked(true,
                [this]
                {
                    HandleWindowsChangeRequests();
                    ForceInvalidate();
                });
}

void CApplication::TrackedSetupIfRunning()
{
    if (CApplication* app = Get())
        app->TrackedSetup();
}

void CApplication::TrackedInvalidate()
{
    // Runs without the tracked mark, but the debt stays: change requests are not handled here, and
    // ForceSetup alone clears the flag.
    if (gFullSetupOwed)
    {
        ForceInvalidate();
        return;
    }
    WithTracked(true, [this] { ForceInvalidate(); });
}

bool CApplication::IsTrackedSetup()
{
    return gTrackedSetup;
}

void CApplication::OweFullSetup()
{
    gFullSetupOwed = true;
}

void CApplication::ForceInvalidate()
{
    // Windows opened during the pass lie beyond the first count and are left out; the second test
    // keeps the index valid when windows close meanwhile.
    const u16 count = CABCWindow::CountWindows();
    for (u16 i = 0; i < count && i < CABCWindow::CountWindows(); ++i)
        CABCWindow::GetEnumWindow(i)->SetupState();
    // A second loop, so that every window's state is set up before the first one redraws; a redraw
    // then does not show another window's outdated state.
    for (u16 i = 0; i < count && i < CABCWindow::CountWindows(); ++i)
        CABCWindow::GetEnumWindow(i)->UpdateGraphics();
}

} // namespace NSVostrane
