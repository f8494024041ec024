#pragma once

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CDropSpec.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CView.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSPlatform
{
class CControl;
class CNativeWindow;
class CPort;
} // namespace NSPlatform

// The base of every framework window. A window wraps one native window of the
// platform's window system, owns the root view of its view tree, keeps the
// keyboard focus and the tab order, and takes part in the application's
// cycles of change requests, setup, redraw, idle and closing.
//
// The window list (`gWindowList`) lists every live window in the order it was
// added (creation order; the stacking order is the window system's): a window
// joins it in its constructor (AddWindow) and leaves it in its destructor.
// Code never deletes a window it closes: it marks it, and the application's
// next idle pass deletes the marked windows.
//
// Coordinates: frame and client rectangles are global; the inner rectangle
// and everything inside the window are window-local, (0, 0) at the content's
// top-left. Drawing goes through the window's port (`MacGetPort`) or, while
// one is attached, an off-screen bitmap (see CCanvasToWindowLink).
//
// Ownership: windows are made on the heap and handed to the window list with
// Adopt once made; from then on the list owns them and the closing pass
// (CloseAllMarkedForClosing) deletes them. Code that keeps a pointer to an
// adopted window observes it. A listed window the list does not own (not
// adopted yet, or kept by its maker, as a splash screen on the start-up
// code's stack) is never deleted by the list: the closing pass passes it
// over. A window owns its native window, its port and its root view; not its
// palette, focus view, tab-order views or off-screen bitmap. Main thread only.
//
// The list's invariant: each entry names one live window and, once the window
// is adopted, holds its owner (a std::unique_ptr to that same window), else
// none. A window is deleted only through that owner: the closing pass and
// Take move the owner out of the entry, and the window is freed from there;
// the entry stays listed, owning nothing, until the window's destructor
// erases it (RemoveWindow), so the dying window is listed during its
// destructor as it always was. A destructor that still finds its window
// owned by its entry (a window deleted behind the list's back) takes the
// entry out without deleting, so no window is deleted twice. Windows still
// listed when the program's statics are destroyed are let go, not deleted.
namespace NSVostrane
{

class CABCBitmap;
class CCanvasToWindowLink;
class CDialogItemInfo;
class CDialogResource;
struct CMacDiskMountInfo;
class CMenuBar;
class CPalette;
class CRegion;

class CABCWindow
{
public:
    class CClipRect;
    class CWindowRootGroupView;
    class CWindowSizeBoxView;

    // Window definition ids of the native creation operations.
    static constexpr s16 kDocumentProc = 1024;
    static constexpr s16 kDocumentGrowProc = 1025;
    static constexpr s16 kDocumentGrowZoomProc = 1031;
    static constexpr s16 kPlainDialogProc = 1040;
    static constexpr s16 kModalDialogProc = 1042;
    static constexpr s16 kMovableModalDialogProc = 1043;
    // Window classes and attributes of MacCreateNewNativeWindow.
    static constexpr u32 kFloatingWindowClass = 5;
    static constexpr u32 kHelpTagWindowClass = 10;
    static constexpr u32 kToolbarWindowClass = 12;
    static constexpr u32 kCloseBoxAttribute = 0x01;
    static constexpr u32 kCollapseBoxAttribute = 0x08;
    static constexpr u32 kResizableAttribute = 0x10;

    CABCWindow();
    CABCWindow(const CABCWindow&) = delete;
    CABCWindow& operator=(const CABCWindow&) = delete;
    virtual ~CABCWindow();

    // ---- Virtual operations
    virtual void Position(const CGlobalRect* frame);
    virtual void UnPrime();
    virtual void SetNoFocus();
    virtual void TryClosing();
    virtual void MarkForClosing();
    virtual bool IsMarkedForClosing() const { return fCloseFlag; }
    virtual void PrimeAtPos(const CGlobalRect* frame);
    virtual u32 GetContextHelpID() { return fContextHelpID; }
    virtual bool Select();
    virtual void Show();
    virtual void Click(const CClickSpec& spec);
    virtual void Drop(const CDropSpec& spec);
    virtual void Draw();
    virtual void HandleChangeRequests();
    virtual void SetupState();
    virtual void UpdateGraphics();
    virtual void DoContextMenu(const CLocalPoint& point);
    virtual void HandleKeyDownUp(const CKeySpec* key);
    virtual void SetupMenus(CMenuBar* bar);
    virtual void HandleMenuSelection(CMenuBar* bar, unsigned long command);
    virtual void Idle();
    virtual bool IsCloseOK() { return true; }
    // The window manager's close button was pressed: a window with a close
    // box tries to close; one without (a modal dialog) answers it as its
    // own kind says.
    virtual void HandleCloseBox();
    virtual void Activate() { MacActivate(); }
    virtual void Deactivate() {}
    virtual void GetApplicationRecommendedSize(s16* width, s16* height);
    virtual void GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight);
    virtual void PositionSubViews();
    virtual bool WantsToBeOnWindowsMenu() const { return true; }
    // The name the Windows menu lists the window under, in Mac Roman: its
    // title. A window whose name is empty is not listed.
    virtual std::string GetWindowsMenuName() const;
    virtual bool WantsCloseMenu() const { return false; }
    virtual bool WantsToBeActive() const { return true; }
    // A window that takes the program's commands and shows the menu bar at
    // its top while the user works in it (CApplication::MacHostMenuBar); it
    // keeps a band of CApplication::GetMenuBarBand at its top for the strip.
    virtual bool CarriesMenuBar() const { return false; }
    // A volume was mounted while the window was in front: the application's
    // MacHandleDiskMount.
    virtual void MacHandleDiskMount(const CMacDiskMountInfo* info);

    // ---- Native window
    // Each makes the hidden native window, or throws std::bad_alloc after
    // Dispose. The definition id picks the kind (document, document with
    // grow box, plain, modal). MacCreateNewNativeWindow makes a window of
    // the floating layer: a framed palette (kFloatingWindowClass; the user
    // may resize it only with kResizableAttribute), a frameless strip
    // (kToolbarWindowClass) or a frameless popup in front of every other
    // window that never takes the keyboard focus (kHelpTagWindowClass, no
    // attributes); it leaves the title to SetTitle.
    void MacCreateNativeDialog(s16 procID, const char* title, bool goAway);
    void MacCreateNativeWindow2(s16 procID, const char* title, bool goAway);
    void MacCreateNewNativeWindow(u32 windowClass, const char* title, u32 attributes);
    // Reads the dialog layout, takes its title (the application's name when
    // empty) and centres the hidden window with the layout's content size.
    void InitFromDialogResource(s16 id);
    // The item of the dialog layout, or null; only for windows built from one.
    CDialogItemInfo* GetDialogItemInfo(s16 item) const;
    void AddWindow();
    void Dispose();
    NSPlatform::CNativeWindow* GetNative() const { return fNativeWindow.get(); }
    static CABCWindow* FromNative(const NSPlatform::CNativeWindow* native);
    CWindowRootGroupView* GetRootView() const { return fRootGroupView.get(); }
    CWindowRootGroupView* GetGroupView() const { return fRootGroupView.get(); }
    void SetWindowHasSizeBox();
    void MacSetWindowSizeBoxBig(bool big);

    // ---- Attributes
    // The title in Mac Roman; the native title is touched only on a change.
    void SetTitle(const char* title);
    // At most 255 characters and the terminator.
    void GetTitle(char* title) const;
    void SetPalette(CPalette* palette) { fPalette = palette; }
    CPalette* GetPalette() const { return fPalette; }
    void SetContextHelpID(unsigned long id) { fContextHelpID = static_cast<u32>(id); }
    bool IsModal() const { return fModalFlag; }
    // A modal window blocks the others: its native window stands above the
    // floating layer in the window order.
    void SetModalFlag(bool flag);
    void SetWindowIsControlWindow() { fWindowIsControlWindow = true; }
    bool IsWindowIsControlWindow() const { return fWindowIsControlWindow; }
    void Hide();
    bool IsShown() const;
    CRGBColor GetBackgroundColor() const { return fBackgroundColor; }

    // ---- Focus and tab order
    // The view of the control that holds the native window's keyboard focus
    // (found through the control's reference), else the stored focus view.
    CView* GetFocusView() const;
    void SetFocusView(CView* view);
    CView* GetFocusViewPtr() const { return fFocusView; }
    void SetFocusViewPtr(CView* view) { fFocusView = view; }
    // Give the control the keyboard focus of the native window (its next
    // focus part), or take it away, drawing nothing; the controls show the
    // change when they are next drawn.
    void MacSetKeyboardFocus(NSPlatform::CControl* control);
    void MacClearKeyboardFocus();
    // The native control that holds the native window's keyboard focus, or
    // null (no control has it, or the window has no native window).
    NSPlatform::CControl* MacGetKeyboardFocus() const;
    void AddToEndOfTabOrder(CView* view) { view->AddToEndOfTabOrder(); }
    void RemoveFromTabOrder(CView* view) { view->RemoveFromTabOrder(); }
    void AddToEndOfTabOrderList(CView* view) { fTabOrderList.push_back(view); }
    void RemoveFromTabOrderList(CView* view);
    void FirstFocusItem();
    void LastFocusItem();
    void NextFocusItem();
    void PreviousFocusItem();
    void LoseViewFocus() { NextFocusItem(); }

    // ---- Activation
    void DoActivate() { Activate(); }
    void DoDeactivate();
    void DoDeactivateBeforeDelete();
    void MacActivate();
    void GetRidOfCaptures();
    static void ActivateApplicationWindows();
    static void DeactivateApplicationWindows();

    // ---- Window list
    // Hands a made window to the window list, which owns it from then on
    // (the closing pass deletes it): the one way a window changes hands. A
    // window its constructor did not list is appended. Nothing for null.
    static void Adopt(std::unique_ptr<CABCWindow> window);
    // The same, answering the window for the caller to observe.
    template <std::derived_from<CABCWindow> TWindow>
    static TWindow* Adopt(std::unique_ptr<TWindow> window)
    {
        TWindow* observed = window.get();
        Adopt(std::unique_ptr<CABCWindow>(std::move(window)));
        return observed;
    }
    // The list gives its ownership of the window to the caller (null when it
    // does not own it); the window stays listed until its destructor runs.
    static std::unique_ptr<CABCWindow> Take(const CABCWindow* window);
    static u16 CountWindows();
    static CABCWindow* GetEnumWindow(u16 index);
    static bool IsWindow(const CABCWindow* window);
    // Takes the window off the list (its destructor does). Only for a window
    // that is going away: an owning entry lets go of its window unfreed.
    void RemoveWindow();
    static u16 CountWindowsWhoWantsToBeOnWindowList();
    static CABCWindow* GetSelected();
    static CABCWindow* GetNonFloatingSelected();
    // The shown window of ours that has the desktop's keyboard focus, or
    // null (the focus is in no window of ours, or in a platform window such
    // as the menu bar).
    static CABCWindow* GetKeyboardFocused();
    static CABCWindow* FindWindowAtCoord(s16 x, s16 y);
    static CABCWindow* GetWindowUnderMouseCursor();
    static void IdleAll();
    static void UpdateAll();
    static void CloseAll();
    // Deletes every marked window that the list owns and that is not held
    // (see HoldForNestedLoop).
    static void CloseAllMarkedForClosing();
    static bool TryClosingAllWindows();
    // The idle pass: the view under the pointer becomes the mouse view
    // (CView::SetMouseView) and sets the cursor; while a view holds the
    // mouse capture outside a drag-and-drop, that view sets the cursor and
    // the mouse view stays.
    static void AdjustMouse();
    // The same for a mouse-down of this window at its window-local point,
    // before the click is handled: the view there becomes the mouse view.
    // Motion and a click can arrive in one batch of input with no idle pass
    // between them, and a click belongs where its own event happened.
    void AdjustMouseAt(s16 x, s16 y);
    static void ReleaseMouseButton();

    // ---- Holding across nested loops
    // Code that runs a nested loop (control tracking, a modal loop) while the
    // window's code is on the stack holds the window: the closing pass keeps
    // a held window, still marked, and the first closing pass after the last
    // release deletes it. CWindowHold does both in one scope.
    void HoldForNestedLoop() { ++fNestedLoopHoldCount; }
    void ReleaseFromNestedLoop() { --fNestedLoopHoldCount; }
    bool IsHeldForNestedLoop() const { return fNestedLoopHoldCount > 0; }

    // ---- Other
    void DriveIdle() { Idle(); }
    CMouse::CLocalState GetMouseState() const;
    // A wheel movement (120ths of a notch) at a global point; points above the
    // content (the title bar) are ignored.
    void MacHandleMouseWheel(u16 modifiers, s32 delta, s16 globalX, s16 globalY);
    void BeginMouseCapture(CView*) {}
    void EndMouseCapture(CView*) {}
    static void MacEnabledRealtimeWindows(bool flag) { gEnableRealtimeWindowsFlag = flag; }
    static bool MacIsRealtimeWindowsEnabled() { return gEnableRealtimeWindowsFlag; }

    // ---- Geometry
    void GetClientRect(CGlobalRect* rect) const;
    void GetFrameRect(CGlobalRect* rect) const;
    CLocalRect GetInnerRect() const;
    void ClientToFrame(const CGlobalRect* client, CGlobalRect* frame) const;
    void FrameToClient(const CGlobalRect* frame, CGlobalRect* client) const;
    void ClientToFrame(s16* width, s16* height) const;
    void MacGetWindowRects(CGlobalRect* frame, CGlobalRect* client) const;
    void MacStoreWindowBorderThickness();
    void GetDefaultScrollbarPositions(CLocalRect* horizontal, CLocalRect* vertical) const;
    void PositionNative(const CGlobalRect* frame);
    void SetPositionRecommendedByClass(const CGlobalRect* frame) { PositionNative(frame); }
    // Places the window at an outer frame it is to have exactly (a place
    // the user left it at), its content's size held to GetMinMaxSize (its
    // top-left kept): while the window manager has told no frame for it yet,
    // the frame is kept and taken again once it does (at the framing's move
    // or MacNativeWindowFramed), so that the frame, not the content, ends
    // where it was. Another positioning, a move of the framed window, or a
    // move further than the framing's before the frame is told (the user
    // dragged the window first) drops the kept frame.
    void PositionKeepingFrame(const CGlobalRect* frame);
    // Whether the window's frame widths are known (a frameless window's, or
    // one the window manager has not told yet, are all 0).
    bool IsFrameKnown() const;
    void SetCenterPositionRecommendedByClass();
    CGlobalRect SuggestCenterPositionFrame(s16 width, s16 height) const;
    CGlobalRect SuggestCenterPositionClient(s16 width, s16 height) const;
    CGlobalRect SuggestStackedPositionFrame(s16 width, s16 height) const;
    CGlobalRect SuggestStackedPositionClient(s16 width, s16 height) const;
    void PrimeAtSuggestedCenterPositionFrame(s16 width, s16 height);
    void PrimeAtSuggestedCenterPositionClient(s16 width, s16 height);
    void PrimeAtSuggestedStackedPositionFrame(s16 width, s16 height);
    void PrimeAtSuggestedStackedPositionClient(s16 width, s16 height);
    void Prime();
    void PrimeAtCentre();
    void MacAvoidIllegalWindowPositions();
    // The desktop's work areas (the screens without the desktop's panels)
    // shrunk by 4 pixels on each side.
    void MacGetDragRect(CGlobalRect* rect) const;
    // The main window's strips (the menu bar, the application toolbar; see
    // CApplication::SetMainWindow) cover the top `height` pixels of its
    // content, and the window's own views keep below them: a new height
    // moves every view of the window down by the change and the window's
    // bottom with it, so its own content keeps its size and place inside the
    // window; the inner rectangle starts below the band. 0 for every other
    // window.
    void MacSetTopBand(s16 height);
    s16 MacGetTopBand() const { return fTopBand; }
    // The window manager moved or resized the native window (the user's drag
    // or resize): the floating windows' keyboard capture ends, the geometry
    // checks and the layout follow.
    void MacNativeWindowMoved();
    void MacNativeWindowResized();
    // The window manager told a new frame around the window: the frame
    // widths follow, and a kept frame (PositionKeepingFrame) is taken.
    void MacNativeWindowFramed();
    // A local point to global coordinates and back.
    void MacLocalToGlobal(s16 x, s16 y, s16* gx, s16* gy) const;
    void MacGlobalToLocal(s16 x, s16 y, s16* lx, s16* ly) const;

    // ---- Drawing
    // The current link with one more reference, or a new link to the window
    // itself; the caller gives the reference back with Detach.
    CCanvasToWindowLink* GetCanvasSpec() const;
    CCanvasToWindowLink* GetCanvasToWindowLink() const { return fCanvasToWindowLink; }
    void SetCanvasToWindowLink(CCanvasToWindowLink* link) const { fCanvasToWindowLink = link; }
    void AttachOffscreen(CABCBitmap* bitmap);
    void DetachOffscreen();
    CABCBitmap* GetOffscreen() const { return fOffscreenBitmap; }
    // The window's port, kept on the native window's current surface.
    NSPlatform::CPort* MacGetPort() const;
    CLocalRect GetClipRect() const;
    bool IsVisible(const CLocalRect& rect) const;
    void Invalidate(const CLocalRect* rect);
    void Invalidate(const CRegion* region);
    void Invalidate();
    void Validate(const CLocalRect* rect);
    void Validate(const CRegion* region);
    void Validate();
    void DrawComplete(CLocalRect* rect);
    void DrawComplete();
    void ForcePaint();
    void ScrollRect(CLocalRect rect, s16 dx, s16 dy);

protected:
    // Frame widths measured when the native window was made, and again at
    // every move or resize the window manager reports (it frames a window
    // only once it shows it).
    s16 fLeftWidth = 0;
    s16 fRightWidth = 0;
    s16 fTopWidth = 0;
    s16 fBottomWidth = 0;

private:
    // The frame PositionKeepingFrame keeps until the window is framed, and
    // the content's place it asked for then.
    std::optional<CGlobalRect> fKeptFrame;
    CGlobalRect fKeptClient;
    // Positions the window at the kept frame and forgets it; unless the
    // content lies further from the place asked for than the framing can
    // have moved it (the frame's widths): then someone moved the window
    // before the program heard of its frame, the user's drag most likely,
    // and where it lies now holds. Whether the kept frame was taken.
    bool TakeKeptFrame();
    // The frame around the content of `frame` held to GetMinMaxSize.
    CGlobalRect HeldToSizeLimits(const CGlobalRect& frame);

    friend class CCanvasToWindowLink;

    void MakeNative(int kind, const char* title, bool closeBox, bool resizable);
    void AdoptLink(std::unique_ptr<CCanvasToWindowLink> link) const;
    void ReleaseLink(CCanvasToWindowLink* link) const;
    void SyncPort() const;
    void ClearOffscreenPointer() { fOffscreenBitmap = nullptr; }
    bool IsFocusCandidate(const CView* view) const;
    // A capture outside a drag-and-drop keeps the mouse view: its owner sets
    // the cursor, and the answer is true.
    static bool CaptureHoldsMouse();
    void SetMouseViewAt(s16 x, s16 y);

    // One entry of the window list (see the invariant above): fOwner is null
    // or holds fWindow.
    struct SListEntry
    {
        CABCWindow* fWindow;
        std::unique_ptr<CABCWindow> fOwner;
    };
    // The entries in list order. Its destructor (the program's end) lets go
    // of the windows still owned instead of deleting them.
    class CWindowList : public std::vector<SListEntry>
    {
    public:
        CWindowList() = default;
        CWindowList(const CWindowList&) = delete;
        CWindowList& operator=(const CWindowList&) = delete;
        ~CWindowList();
    };

    // The entry of the window, or null.
    static SListEntry* FindEntry(const CABCWindow* window);

    static CWindowList gWindowList;
    static bool gEnableRealtimeWindowsFlag;

    bool fWindowIsControlWindow = false;
    s16 fTopBand = 0;
    std::unique_ptr<CDialogResource> fDialogResource;
    std::vector<CView*> fTabOrderList;
    std::unique_ptr<NSPlatform::CNativeWindow> fNativeWindow;
    std::unique_ptr<NSPlatform::CPort> fPort;
    CPalette* fPalette = nullptr;
    bool fCloseFlag = false;
    s16 fNestedLoopHoldCount = 0;
    std::unique_ptr<CWindowRootGroupView> fRootGroupView;
    CView* fFocusView = nullptr;
    bool fModalFlag = false;
    u32 fContextHelpID = 0;
    CABCBitmap* fOffscreenBitmap = nullptr;
    CRGBColor fBackgroundColor = CRGBColor::GetDocumentBackground();
    mutable CCanvasToWindowLink* fCanvasToWindowLink = nullptr;
    // Every live link of the window; a link leaves at its last Detach.
    mutable std::vector<std::unique_ptr<CCanvasToWindowLink>> fLinks;
};

} // namespace NSVostrane
