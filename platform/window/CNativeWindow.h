#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/Geometry/SRect.h"
#include "platform/draw/CBandRegion.h"
#include "platform/draw/CSurface.h"
#include "platform/window/EWindowKind.h"
#include "platform/window/SFrameWidths.h"
#include "platform/window/SWindowSpec.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace NSPlatform
{

class CControlList;
class CWindowSystem;

// One desktop window of the program, made by `CWindowSystem::NewWindow` and
// owned by whoever asked for it (the framework's window object). Its content
// is a 32-bit surface of the content area's size that the caller draws into.
//
// Showing what was drawn: the area passed to `MarkDrawn` reaches the screen
// at the next `Present`, or at the next `CWindowSystem::WaitNextEvent`,
// whichever comes first.
//
// Updating: an area that needs drawing (`Invalidate`, a resize that uncovers
// new pixels) collects in the update region; while it is not empty, the
// window system reports update events for the window. `BeginUpdate` hands
// the region over and empties it; `EndUpdate` marks it drawn.
//
// Controls: the window owns its control list (`Controls()`); the window's
// destructor disposes of every control first, without drawing.
//
// Strips (kind kToolbar): a strip shows over the top of its host's content
// instead of in a desktop window of its own. It keeps its height and its
// distance from the host's top and spans the host's width: when the host
// moves it moves along, and when the host's width changes its surface
// changes with it (a kResized record for the strip tells its owner). What
// the host presents is its own content with its shown strips over it, the
// later strip over the earlier. A host that goes before its strips leaves
// them hidden and hostless: they show nowhere and take no mouse.
//
// Coordinates: bounds are global (desktop) pixels; regions and drawn areas
// are local to the content, (0, 0) at its top-left. Main thread only. The
// window system must outlive its windows.
class CNativeWindow
{
public:
    CNativeWindow(const CNativeWindow&) = delete;
    CNativeWindow& operator=(const CNativeWindow&) = delete;
    virtual ~CNativeWindow();

    CWindowSystem& System() const { return fSystem; }
    EWindowKind Kind() const { return fKind; }
    // Floating, toolbar and menu windows: the layer above the documents.
    bool IsFloating() const;
    // A strip over the top of its host (kind kToolbar).
    bool IsStrip() const { return fKind == EWindowKind::kToolbar; }
    // The strip's host, or null (no strip, or its host has gone).
    CNativeWindow* Host() const { return fHost; }
    // The strips of this window, first made first (drawn first).
    const std::vector<CNativeWindow*>& Strips() const { return fStrips; }
    // The front shown strip of this window whose area holds the global
    // point, or null.
    CNativeWindow* StripAt(SPoint global) const;
    // Moves a strip to another host (a window of the same system that is no
    // strip; nothing for a window that is no strip, or the host it has). It
    // keeps its height and its distance from the host's top, spans the new
    // host's width, and lies under the strips the new host has (drawn
    // first). The host it leaves shows its own content there again; a
    // hostless strip (its host went first) finds a host again this way.
    void MoveToHost(CNativeWindow& host);
    bool HasCloseBox() const { return fCloseBox; }
    bool IsResizable() const { return fResizable; }
    // A window of kind kModal that waits for its answer and blocks the
    // program's other windows: it stands in the layer above the floating
    // windows. A dialog of that kind shown beside the documents (not
    // blocking) stays among them, so that a document can come in front of
    // it. Changing it puts the window at the front of its new layer.
    void SetBlocking(bool blocking);
    bool IsBlocking() const { return fBlocking; }

    // The title in Mac Roman, exactly as last set.
    const std::string& Title() const { return fTitle; }
    void SetTitle(std::string_view macRoman);
    // A document with unsaved changes: the desktop shows its title with a
    // leading "* ". Title() stays as set.
    void SetModified(bool modified);
    bool IsModified() const { return fModified; }
    // The title as the desktop shows it, in UTF-8.
    std::string ShownTitle() const;

    // Showing a window puts it at the front of its layer; hiding it keeps its
    // place in the window order.
    void Show();
    void Hide();
    bool IsShown() const { return fShown; }

    // The content area in global coordinates.
    SRect ClientBounds() const { return fBounds; }
    // The window with its frame, from `FrameWidths`.
    SRect FrameBounds() const;
    // The frame around the content as the desktop draws it; all 0 for
    // frameless kinds and where the desktop does not tell. A window hidden
    // after it was framed keeps the frame it had: its window manager frames
    // it so again when it shows it.
    virtual SFrameWidths FrameWidths() const = 0;
    // Shown, and a window manager that frames windows of its kind has not
    // told its frame yet (it tells it some time after the window shows):
    // its outer frame is not known.
    virtual bool IsAwaitingFrame() const { return false; }
    // The window manager keeps the window maximised (in either direction):
    // meanwhile the place and size are its own, and a window manager refuses
    // to move or size the window otherwise.
    virtual bool IsMaximised() const { return false; }
    // Moves and sizes the content area; the size is held to the size limits.
    // A new size gives a new surface: the old pixels are kept at the top-left
    // and what is uncovered joins the update region. A strip takes the top
    // and the height; its left and right stay its host's. A maximised window
    // keeps the place and size the window manager gave it, so that its
    // content is laid out for what the screen shows.
    void SetClientBounds(const SRect& global);
    // The content sizes the user may resize to (both ends included). Starts
    // at 1 by 1 up to 32767 by 32767; the current size is held to new limits.
    void SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight);

    // The content pixels. After a size change this is a new surface: do not
    // keep the reference across one.
    CSurface& Surface() { return *fSurface; }
    const CSurface& Surface() const { return *fSurface; }

    void Invalidate(const CBandRegion& local);
    void Invalidate(const SPixelRect& local);
    void Invalidate(const SRect& local) { Invalidate(SPixelRect::From(local)); }
    void InvalidateAll() { Invalidate(fSurface->Bounds()); }
    void Validate(const CBandRegion& local);
    void Validate(const SRect& local) { Validate(CBandRegion(SPixelRect::From(local))); }
    const CBandRegion& UpdateRegion() const { return fUpdate; }
    CBandRegion BeginUpdate();
    void EndUpdate(const CBandRegion& drawn) { MarkDrawn(drawn); }

    void MarkDrawn(const CBandRegion& local);
    void MarkDrawn(const SRect& local) { MarkDrawn(CBandRegion(SPixelRect::From(local))); }
    // Shows the drawn area on the screen now.
    void Present();

    // The window's controls (owned by the window).
    CControlList& Controls() { return *fControls; }

protected:
    CNativeWindow(CWindowSystem& system, const SWindowSpec& spec);

    // The pixels `PlatformPresent` shows: the content, with the shown strips
    // over it where the window hosts any.
    const CSurface& ShownSurface() const;
    // A strip's area in its host's content coordinates; empty without a
    // host.
    SPixelRect AreaInHost() const;

    // The implementation's part; each is called after the state above
    // changed. `PlatformPresent` gets a non-empty area inside the surface.
    virtual void PlatformShow(bool shown) = 0;
    virtual void PlatformSetTitle(const std::string& utf8) = 0;
    virtual void PlatformSetBounds(const SRect& global) = 0;
    virtual void PlatformSetSizeLimits(int minWidth, int minHeight, int maxWidth,
                                       int maxHeight) = 0;
    virtual void PlatformPresent(const CBandRegion& area) = 0;

private:
    friend class CWindowSystem;

    // The window manager moved or resized the window; returns the size held
    // to the limits. The bounds take the new place and size.
    SRect TakeManagerBounds(const SRect& global);
    void ResizeSurface(int width, int height);
    SRect HoldToLimits(const SRect& global) const;
    // A strip's bounds for a wanted top and height, across its host.
    SRect StripBounds(int top, int height) const;
    // The strips follow the host's place and width.
    void PlaceStrips();
    void Compose(const CBandRegion& area);

    CWindowSystem& fSystem;
    EWindowKind fKind;
    bool fCloseBox;
    bool fResizable;
    bool fShown = false;
    std::string fTitle;
    bool fModified = false;
    bool fBlocking = false;
    SRect fBounds;
    int fMinWidth = 1;
    int fMinHeight = 1;
    int fMaxWidth = 32767;
    int fMaxHeight = 32767;
    std::unique_ptr<CSurface> fSurface;
    CBandRegion fUpdate;
    CBandRegion fDrawn;
    std::unique_ptr<CControlList> fControls;
    CNativeWindow* fHost = nullptr;
    // A strip's top below its host's top.
    int fStripTop = 0;
    // The frame widths last reported to the program (kFramed).
    SFrameWidths fReportedFrame;
    std::vector<CNativeWindow*> fStrips;
    // The content with the strips over it, while the window hosts any.
    std::unique_ptr<CSurface> fComposed;
};

} // namespace NSPlatform
