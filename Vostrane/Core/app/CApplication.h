#pragma once

#include "Vostrane/Core/alerts/SFrameworkAlertRequest.h"
#include "Vostrane/Core/app/CApplicationStartupInfo.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/app/CPreviousMouseDown.h"
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileSpecList.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/services/CClipping.h"

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace NSPlatform
{
struct SEventRecord;
}

// The application object of a program built on the framework: one per
// program, made by the program's APPMain from the start-up record. It runs
// the event loop (`Run`) from `Initialize` to `CleanUp`: each pass takes one
// event from the platform's window system and dispatches it to the windows
// and their views, then runs the idle chain when its interval has passed or
// idle is boosted, and carries out a quit request.
//
// Run states: kInitializing -> kRunningEventLoop -> kRequestingQuit -> either
// kQuitting (every window closed; Run ends) or back to kRunningEventLoop.
//
// Exceptions: every exception of an event handler and of a loop pass passes
// up to the loop entry it ran under (DriveCompleteEventLoop, DriveEventLoop,
// IdleOtherApps), which writes it once to standard error and ends the pass;
// the next pass takes the next event. MacHandleNativeEvent lets them through.
//
// Threads: the main thread only, except `IsClosing`, which any thread may
// read.
namespace NSVostrane
{

class CABCBitmap;
class CABCWindow;
class CApplicationToolbar;
class CBitmapCache;
class CBitmapDest;
class CDirSpec;
class CExitTask;
class CGraphicManager;
class CKeySpec;
class CMenuBar;
class COpenDocumentRequest;
struct CMacDiskMountInfo;
class CVostraneApplicationPreferences;

class CApplication : public CLowLevelApplication
{
public:
    using TMenuCommandID = u32;

    enum ERunState
    {
        kInitializing = 44,
        kRunningEventLoop = 45,
        kRequestingQuit = 46,
        kQuitting = 47
    };

    // The message of the synthetic key events made from a modifier change.
    static constexpr u32 kModifierKeyMessage = 0xF000;
    static constexpr TMilliSecond kDefaultIdleRate = 50;

    // Throws XBase, after recording the stop alert 10006 with its text and
    // showing it until the user answers it, when the main screen's depth is
    // not 8, 16 or 32 bits; std::bad_alloc when the memory reserve cannot be
    // set aside.
    explicit CApplication(const CApplicationStartupInfo* info);
    ~CApplication() override;

    // The running program's file; XInternalError when it cannot be found.
    static CFileSpec GetFileSpecForCurrentApplication();
    // The running application, or null (none, or only a low-level one).
    static CApplication* Get();

    // ---- Virtual operations
    void Idle() override;
    virtual void Initialize();
    virtual void CleanUp() {}
    virtual void Suspend();
    virtual void Resume();
    virtual bool SaveAllPriorToCloseAll() { return true; }
    // No menu bar in the base: keys go to DispatchKeyDownUp.
    virtual CMenuBar* GetMenuBar() { return nullptr; }
    virtual void SetupMenus(CMenuBar*) {}
    // Passes the command to the bar (window-list commands select windows).
    virtual void HandleMenuSelection(CMenuBar* bar, TMenuCommandID command);
    virtual void HandleKeyDownUp(const CKeySpec*) {}
    // The program opens what the open-document requests ask for; the base
    // opens nothing.
    virtual void OpenDragNDropFile(const CFileSpec*, const CUnknownFileType*, const CFileCreator*)
    {
    }
    virtual void OpenDragNDropDirectory(const CDirSpec*) {}
    virtual void OpenDefaultDocument() {}
    // A volume was mounted; the base does nothing with it.
    virtual void MacHandleDiskMount(const CMacDiskMountInfo*) {}

    void Run();
    void Dispose();
    void RequestQuit() { fRunState = kRequestingQuit; }
    // The quit request of the outside (the desktop's, SIGTERM or SIGINT) as
    // a loop takes it: a quit, which asks no question when the request
    // ended one (ForgoQuestionsOfWaitingQuit).
    void RequestQuitFromOutside();
    // A question about unsaved work ended because a quit request of the
    // outside came while it waited for its answer (IsQuitRequestWaiting):
    // the user had the chance to answer, and a logout must not hang on it.
    // The quit that this request starts asks no question and saves nothing
    // (IsQuittingWithoutQuestions); every other quit asks as before.
    void ForgoQuestionsOfWaitingQuit() { fWaitingQuitForgoesQuestions = true; }
    // True while a quit runs that may ask no question: whatever asks about
    // unsaved work answers that nothing is saved, without showing anything.
    bool IsQuittingWithoutQuestions() const { return fQuitWithoutQuestions; }
    // Whether the window system holds a quit request (the desktop's, SIGTERM
    // or SIGINT) that no loop has taken yet. A modal loop takes no
    // high-level events: the request waits for the main loop, and meanwhile
    // every modal loop ends its dialog as Cancel does (CModalDialog), so that
    // the main loop reaches it. False without a window system.
    bool IsQuitRequestWaiting() const;
    bool IsRunningEventLoop() const { return fRunState == kRunningEventLoop; }
    ERunState GetRunState() const { return fRunState; }
    bool IsClosing() const { return fClosing.load(); }
    bool IsActive() const { return fActiveFlag; }

    // ---- Idle
    void StartBoostIdle() { ++fBoostIdleRefCount; }
    void StopBoostIdle() { --fBoostIdleRefCount; }
    bool IsIdleBoosted() const { return fBoostIdleRefCount > 0; }
    s16 GetBoostIdleRefCount() const { return fBoostIdleRefCount; }
    // Runs Idle when the idle interval has passed since the last one
    // (compared on the wrapping millisecond clock) or idle is boosted.
    void DriveIdle();
    TMilliSecond GetIdleRate() const { return fIdleRate; }
    void SetIdleRate(long ms) { fIdleRate = static_cast<TMilliSecond>(ms); }
    TMilliSecond GetPreviousIdleMS() const { return fPreviousIdleMS; }
    // The next pass idles at once.
    void IdleNow();
    // Whether the memory reserve is set aside.
    bool HasMemoryReserve() const { return fMacGrowZoneReserve != nullptr; }
    // Gives the memory reserve up, so that work which ran short of memory can
    // go on, and answers the bytes freed: the reserve's size, or 0 when no
    // reserve was set aside (it goes as a whole, whatever `needed` asks).
    // The next idle sets the reserve aside again when memory allows, and
    // otherwise shows the low-memory alert, once. Nothing calls it on its own
    // when an allocation fails: the program calls it where it wants the
    // reserve spent.
    s32 DoGrowZone(s32 needed);
    // Whether the next idle shows the low-memory alert.
    bool IsLowMemoryWarningDue() const { return fMacWarnUserAboutLowMemFlag; }

    // ---- Event loop
    void DriveCompleteEventLoop();
    void DriveEventLoop();
    void IdleOtherApps();
    void MacHandleNativeEvent(NSPlatform::SEventRecord* event);
    void MacClickInWindowContent(CABCWindow* window, const NSPlatform::SEventRecord* event);
    void DispatchSetupMenus(CMenuBar* bar);
    void DispatchHandleMenuSelection(CMenuBar* bar, TMenuCommandID command);
    void DispatchKeyDownUp(const CKeySpec* key);
    static const CPreviousMouseDown& GetPreviousMouseDown() { return gPreviousMouseDown; }

    // ---- Bitmaps
    // The bitmap of the id from the application's cache, or else its "JPEG"
    // resource decoded for the target and registered; the cache keeps it.
    // The loading's exceptions pass on.
    virtual CABCBitmap* GetBitmap(const CBitmapDest* dest, const TBitmapID& id);
    // Deletes the first bitmap cached under the id; nothing when none is.
    virtual void FlushBitmap(const TBitmapID& id);
    // The main screen's drawing target changed: the cache is emptied, every
    // bitmap pointer fetched before is invalid.
    virtual void ScreenBitmapDestChanged(const CBitmapDest* dest);
    // None before Initialize and after Dispose.
    CBitmapCache* GetBitmapCache() const { return fDefaultBitmapCache.get(); }

    // ---- Set-up cycle
    void ForceSetup();
    void ForceInvalidate();
    // The running application's set-up pass (ForceSetup), for code that
    // raised a change request and may run without an application (tests,
    // tools, start-up and shut-down): then it does nothing. Main thread only.
    static void ForceSetupIfRunning();
    // The set-up pass after changes the model recorded itself: the same
    // passes as ForceSetup, but a view whose own record says that nothing it
    // shows changed since its last pass may return at once (it asks
    // IsTrackedSetup). Every other pass, ForceSetup among them, re-reads
    // everything. Main thread only; nothing without an application.
    void TrackedSetup();
    static void TrackedSetupIfRunning();
    // ForceInvalidate's passes for a change that no view's record keeps
    // (a view that shows it reads it at every pass): a view whose record
    // says that nothing it shows changed may return at once, as in
    // TrackedSetup. While a full set-up is owed, a plain ForceInvalidate.
    void TrackedInvalidate();
    // True only while the passes of a TrackedSetup or TrackedInvalidate run
    // (a ForceSetup nested in them is a full pass again).
    static bool IsTrackedSetup();
    // For a change applied without its pass that no view's record can tell:
    // the next TrackedSetup is a full pass. Any full pass pays the debt.
    static void OweFullSetup();

    // ---- Requests and open-document requests
    // Installs the handlers of the required requests (Initialize does):
    // from then on the main loop's passes take the waiting requests of
    // NSPlatform::CAppleEventQueue and handle each.
    void MacInitAppleEvents() { fAppleEventHandlersInstalled = true; }
    // Handles every waiting request (the main loop's passes call it).
    void MacProcessAppleEvents();
    // Append a request holding a copy of the file or folder.
    void AddOpenDocumentRequestFile(const CFileSpec* file);
    void AddOpenDocumentRequestDir(const CDirSpec* folder);
    void AddOpenDocumentRequestNone();
    u32 CountOpenDocumentRequests() const
    {
        return static_cast<u32>(fOpenDocumentRequestList.size());
    }
    // Serves the queue, oldest first. A request whose opening throws is
    // dropped and the serving stops; the rest wait for the next call.
    // Idle calls it while the event loop runs. Nothing is served while the
    // main window waits for the window manager to tell its frame.
    void PollForDragNDropDocuments();
    void DisposeDocumentRequestList();

    // ---- Floating windows (the application toolbar) in the background
    // Hides nest: the toolbar shows again after as many shows as hides.
    // A toolbar shown as a strip inside the main window is part of that
    // window, which stays on the desktop in the background: it stays shown
    // (hidden, it would leave a blank band in the main window), and only
    // the count is kept.
    void HideFloaters();
    void ShowFloaters();
    s16 GetHideFloatersCount() const { return fHideFloatersCount; }

    // ---- Standard menu command ids (0 until the program sets them)
    TMenuCommandID GetCloseMenuCommandID() const { return fCloseMenuCommandID; }
    TMenuCommandID GetUndoRedoMenuCommandID() const { return fUndoRedoMenuCommandID; }
    TMenuCommandID GetCutMenuCommandID() const { return fCutMenuCommandID; }
    TMenuCommandID GetCopyMenuCommandID() const { return fCopyMenuCommandID; }
    TMenuCommandID GetPasteMenuCommandID() const { return fPasteMenuCommandID; }
    TMenuCommandID GetDeleteMenuCommandID() const { return fDeleteMenuCommandID; }
    TMenuCommandID GetSelectAllMenuCommandID() const { return fSelectAllMenuCommandID; }
    void SetCloseMenuCommandID(unsigned long id) { fCloseMenuCommandID = static_cast<u32>(id); }
    void SetUndoRedoMenuCommandID(unsigned long id)
    {
        fUndoRedoMenuCommandID = static_cast<u32>(id);
    }
    void SetCutMenuCommandID(unsigned long id) { fCutMenuCommandID = static_cast<u32>(id); }
    void SetCopyMenuCommandID(unsigned long id) { fCopyMenuCommandID = static_cast<u32>(id); }
    void SetPasteMenuCommandID(unsigned long id) { fPasteMenuCommandID = static_cast<u32>(id); }
    void SetDeleteMenuCommandID(unsigned long id) { fDeleteMenuCommandID = static_cast<u32>(id); }
    void SetSelectAllMenuCommandID(unsigned long id)
    {
        fSelectAllMenuCommandID = static_cast<u32>(id);
    }

    // ---- Recently used documents (at most 8, the oldest first)
    u16 CountRecentlyUsedDocs() const;
    // The entry (not a copy), or null past the end.
    const CFileSpec* GetRecentlyUsedDoc(u16 index) const;
    // Whether the entry's file still exists; false past the end.
    bool ValidateRecentlyUsedDoc(u16 index) const;
    // Removes the entries whose file is gone; true when it removed any.
    bool CheckRecentlyUsedDocs();
    // Appends a copy, after removing the entries equal to it and, while the
    // list holds more than 7, its last entry.
    void AddDocumentToRecentlyUsed(const CFileSpec* file);
    void DeleteAllRecentlyUsedDocuments() { fRecentlyUsedDocList.DeleteAll(); }
    // CheckRecentlyUsedDocs, then a record with a copy of the list.
    std::unique_ptr<CVostraneApplicationPreferences> GetPreferences();
    void SetPreferences(const CVostraneApplicationPreferences& preferences);

    // ---- Exit tasks (not owned)
    void RegisterExitTask(CExitTask* task);
    void UnregisterExitTask(CExitTask* task);
    u32 CountExitTasks() const { return static_cast<u32>(fExitTaskList.size()); }
    // The hook of the program's exit to the desktop. It does nothing: the
    // framework keeps no work for that moment (exit tasks run when the
    // program runs them, and a quit goes through the event loop's own
    // closing of the windows).
    static void ExitToShellPatch() {}

    // ---- Clipboard, by four-character flavour ("TEXT" is the desktop's)
    bool DoesClippingExist(const char* type) const;
    // A copy of the flavour's data; an empty clipping when there is none.
    CClipping GetClipping(const char* type) const;
    // Replaces the flavour's data by a copy of `size` bytes.
    void AddClipping(const char* type, long size, const unsigned char* data);
    // Leaves the clipboard as it is: adding a flavour replaces it.
    void ZeroClipboard() {}

    // ---- The main window
    // The program's one main window (observed; null for none): an ordinary
    // desktop window whose content shows the menu bar strip at its top (while
    // no document window that carries the bar is active: MacHostMenuBar) and
    // the application toolbar under it (CApplicationWindow, or a window of
    // the program's own, whose views then move down below the strips:
    // CABCWindow::MacSetTopBand). Set it before the toolbar: a toolbar set
    // before is deleted with its strip when another window becomes the main
    // window. The window's going (its Dispose) forgets it, and the menu bar
    // then shows nowhere until another main window is set. Run deletes a
    // main window still listed after CleanUp.
    void SetMainWindow(CABCWindow* window);
    CABCWindow* GetMainWindow() const { return fMainWindow; }
    void ForgetMainWindow(const CABCWindow* window);
    // The height the main window's strips cover: the menu bar's, and under
    // it the toolbar's frame height less 1 while there is a toolbar.
    s16 GetMainWindowBand() const;
    // The main window's frame when the main window is shown and lies along
    // the top of the main screen's work area (the frame holds the work
    // area's top edge); false otherwise. What the screen information leaves
    // out and documents keep below.
    bool MacGetMainWindowAlongTop(CGlobalRect* frame) const;
    // The main window's band follows the toolbar (the toolbar's height
    // changed, or it came or went).
    void MacLayOutMainWindow();
    // The menu bar's strip goes to the window the user works in: the front
    // shown window of the document layer that wants to be active (the
    // platform's own windows passed over) when it carries the bar
    // (CABCWindow::CarriesMenuBar), else the main window; a modal window in
    // front leaves it where it is. Nothing without a shown bar. The event
    // loop asks on every pass, so the strip follows activations and windows
    // that close; a strip tracking a press stays until the tracking ends.
    void MacHostMenuBar();
    // The band a window that carries the menu bar keeps at its top for the
    // strip (CABCWindow::MacSetTopBand): the menu bar's height while the
    // bar shows in a main window, else 0.
    s16 GetMenuBarBand();

    // ---- Application toolbar
    // Hands the toolbar (null for none) to the window list and observes it; a
    // toolbar that was set before is deleted. A toolbar is shown and
    // activated (Prime, MacActivate); the main window's band grows by it.
    // Run deletes it after CleanUp.
    void SetToolbar(std::unique_ptr<CApplicationToolbar> toolbar);
    // The toolbar, or null (none until the program sets one).
    CApplicationToolbar* GetToolbar() const { return fToolbar; }
    // The toolbar's destructor: the application no longer observes it.
    void ForgetToolbar(const CApplicationToolbar* toolbar);

    // The framework alert that a failed start-up asked for, if any.
    static const std::optional<SFrameworkAlertRequest>& GetFailedStartAlert()
    {
        return gFailedStartAlert;
    }

protected:
    // For program classes that drive the loop themselves.
    void SetRunState(ERunState state) { fRunState = state; }

private:
    void RunStep();
    void Quit();
    // Takes the toolbar from the window list and deletes it; none after.
    void DeleteToolbar();
    void MacHandleMouseDown(const NSPlatform::SEventRecord* event);
    void MacClickMenuBar(const NSPlatform::SEventRecord* event);
    // F10: the enabled menu bar opens its first menu for the keys (see
    // CMenuBarWindow::TrackFromKeys) and the chosen item's command is
    // handled as a click's. False when there is no enabled bar to open.
    bool MacOpenMenuBarFromKeys();
    // Takes the hilite off the menu bar's titles and draws the bar again when
    // its menus changed.
    void MacRefreshMenuBar();
    void MacHandleMouseUp(const NSPlatform::SEventRecord* event);
    void MacHandleKeyEvent(const NSPlatform::SEventRecord* event);
    void MacHandleUpdateEvent(const NSPlatform::SEventRecord* event);
    void MacHandleWindowChange(const NSPlatform::SEventRecord* event);
    void MacHandleHighLevelEvent(const NSPlatform::SEventRecord* event);
    // Fills the record of a disk event and hands it to the front window, or
    // to the application when there is none. XFile when the volume is no
    // longer in the mount table.
    void MacHandleDiskEvent(const NSPlatform::SEventRecord* event);
    bool WaitNextEvent(u16 mask, u32 sleepTicks, NSPlatform::SEventRecord* event);

    static CPreviousMouseDown gPreviousMouseDown;
    static std::optional<SFrameworkAlertRequest> gFailedStartAlert;

    // Read by the USB receive thread.
    std::atomic<bool> fClosing{false};
    TMenuCommandID fCloseMenuCommandID = 0;
    TMenuCommandID fUndoRedoMenuCommandID = 0;
    TMenuCommandID fCutMenuCommandID = 0;
    TMenuCommandID fCopyMenuCommandID = 0;
    TMenuCommandID fPasteMenuCommandID = 0;
    TMenuCommandID fDeleteMenuCommandID = 0;
    TMenuCommandID fSelectAllMenuCommandID = 0;
    s16 fBoostIdleRefCount = 0;
    TMilliSecond fPreviousIdleMS = 0;
    TMilliSecond fIdleRate = 0;
    ERunState fRunState = kInitializing;
    // Set when a quit request of the outside ended a question; taken by the
    // loop that takes that request, for the quit it starts.
    bool fWaitingQuitForgoesQuestions = false;
    // For the quit that runs; cleared when it ends, whether or not it ended
    // the program.
    bool fQuitWithoutQuestions = false;
    bool fActiveFlag = true;
    long fMacGrowZoneReserveSize;
    std::unique_ptr<u8[]> fMacGrowZoneReserve;
    bool fMacWarnUserAboutLowMemFlag = false;
    // The decoded images; made before the graphic manager, deleted with it.
    std::unique_ptr<CBitmapCache> fDefaultBitmapCache;
    // The program's graphic manager (CGraphicManager::gGraphicMgr observes it).
    std::unique_ptr<CGraphicManager> fGraphicManager;
    // Owned by the window list (SetToolbar adopts it); null once it is gone.
    CApplicationToolbar* fToolbar = nullptr;
    // Owned by the window list; null once it is gone.
    CABCWindow* fMainWindow = nullptr;
    s16 fHideFloatersCount = 0;
    bool fAppleEventHandlersInstalled = false;
    std::deque<std::unique_ptr<COpenDocumentRequest>> fOpenDocumentRequestList;
    CFileSpecList fRecentlyUsedDocList;
    std::vector<CExitTask*> fExitTaskList;
    // The modifier word seen at the last pass without an event.
    u16 fLoopModifiers = 0;
};

} // namespace NSVostrane
