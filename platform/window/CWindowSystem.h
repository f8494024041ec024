#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/clock/CClock.h"
#include "platform/draw/CCursorImages.h"
#include "platform/window/CEventQueue.h"
#include "platform/window/CInputTranslator.h"
#include "platform/window/EStandardCursor.h"
#include "platform/window/SEventRecord.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/SWindowSpec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NSPlatform
{

class CNativeWindow;

// The program's desktop: its windows and their order, the event records the
// framework reads, the keyboard modifiers, the mouse and cursor, and the text
// clipboard, the bell. Two implementations: `CSdlWindowSystem` (a real X11 desktop) and
// `CHeadlessWindowSystem` (in memory, scripted by tests). Main thread only.
//
// Window order: one list, front first, in layers as the desktop stacks them:
// open menus, then shown blocking modal windows, then the floating layer (floating,
// toolbar), then documents and pop-ups. A window moves only within its layer.
// A click goes to the window the desktop delivered it to, which the user sees
// on top; where the desktop names none, to the front window of this order
// under the pointer (`WindowAt`), so the two agree.
//
// Activation and suspend: the non-floating window that gets the keyboard
// focus is activated (an activate record for it, a deactivate record for the
// one before); floating windows get no activate records (they are active
// while the program is) and taking the focus into one leaves the document
// active. When the active window is hidden or goes, the front non-floating
// window is activated and gets the focus. Focus moving between the
// program's own windows is no suspend: the program is suspended (an
// operating-system record, `kSuspendMessage`) only when none of its windows
// has had the focus for `kSuspendDelayTicks`, and resumed (`kResumeMessage`)
// when one gains it; the window that then has the focus is put at the front
// and gets no activate record of its own (the application activates its
// front window when it resumes).
//
// Window parts: the desktop draws frames, title bars, grow and close boxes
// itself; clicks on them never reach the program, and what the user did with
// them arrives as kWindowChanged records. `WindowAt` answers the content part.
//
// Mouse: `IsMouseButtonDown` is the button now; whether it is still down
// since the last mouse-down is that, with no mouse-up record queued
// (`EventAvail` with the mouse-up mask).
class CWindowSystem
{
public:
    // The double-click time of the desktop, in ticks.
    static constexpr std::uint32_t kDoubleClickTicks = 30;
    // How long no window may have the focus before the program is suspended.
    static constexpr std::uint32_t kSuspendDelayTicks = 2;

    CWindowSystem(const CWindowSystem&) = delete;
    CWindowSystem& operator=(const CWindowSystem&) = delete;
    virtual ~CWindowSystem();

    // The installed window system (observed), or null.
    static CWindowSystem* Current();
    static void Install(CWindowSystem* system);

    CClock& Clock() const { return fClock; }

    // ---- Windows
    // A new hidden window; throws XWindowSystemError when the desktop
    // refuses, or for a strip whose host is no window of this system or is
    // a strip itself.
    std::unique_ptr<CNativeWindow> NewWindow(const SWindowSpec& spec);
    // Every window, shown or not, front first.
    const std::vector<CNativeWindow*>& Windows() const { return fOrder; }
    // The front shown window (floating ones included, strips not), or null.
    CNativeWindow* FrontWindow() const;
    // The front shown window that is not floating, or null.
    CNativeWindow* FrontNonFloatingWindow() const;
    // Brings a window to the front of its layer and gives it the keyboard
    // focus, unless the desktop leaves the focus where it is (see
    // `PlatformSelect`); while the program is active the window is
    // activated. A strip only goes to the front of its layer: it never takes
    // the focus.
    void SelectWindow(CNativeWindow* window);
    // Puts `window` right behind `behind` in the order (not across layers).
    void SendBehind(CNativeWindow* window, CNativeWindow* behind);
    // The front shown window whose content area holds the global point; over
    // a shown strip of that window, the strip.
    CNativeWindow* WindowAt(SPoint global) const;
    // The window that has the keyboard focus, or null.
    CNativeWindow* FocusedWindow() const { return fFocused; }
    // False between a suspend and the next resume.
    bool IsActive() const { return !fSuspended; }

    // ---- Events
    // The oldest queued record that the mask lets through, else an update
    // record for the front-most shown window with a non-empty update region,
    // else waits up to `sleepTicks` for one. Before looking, shows what the
    // windows drew. Returns false with a null record (the mouse position and
    // modifiers filled in) when none came. A pending quit signal becomes a
    // high-level quit record.
    bool WaitNextEvent(std::uint16_t mask, std::uint32_t sleepTicks, SEventRecord& out);
    // The record WaitNextEvent would return now, left queued; never waits.
    bool EventAvail(std::uint16_t mask, SEventRecord& out);
    // Removes the queued records of the kinds in the mask.
    void FlushEvents(std::uint16_t mask);
    // The next WaitNextEvent returns at once (with a null record when nothing
    // else is there).
    void PostNullEvent() { fNullPosted = true; }
    // The modifier word of the keys held now (command, shift, caps lock,
    // option, control).
    std::uint16_t CurrentKeyModifiers() const { return fTranslator.KeyModifiers(); }

    // ---- Mouse and cursor
    // The pointer in global coordinates.
    virtual SPoint MousePosition() const;
    // Whether the left or right button is down now.
    virtual bool IsMouseButtonDown() const;
    virtual void SetStandardCursor(EStandardCursor cursor) = 0;
    // A cursor of the program's own (16 x 16, 1 bit, with mask and hot spot).
    virtual void SetCursorImage(const CCursorImages::SCursorImage& image) = 0;
    // Hide and show nest: the cursor shows again after as many shows as hides.
    void HideCursor();
    void ShowCursor();
    bool IsCursorHidden() const { return fHideCount > 0; }
    // Moves the pointer; the movement this causes is not reported.
    void WarpMouse(SPoint global);
    // Relative motion for knob drags: while on, the pointer is hidden and
    // held still, and its movement arrives as kMouseDrag records even at
    // the screen's edges, alike from relative and absolute pointing devices
    // (the desktop backend measures it, see `CPointerDeltas`; warps only move
    // the held place). The front window gets the keyboard focus first.
    void SetRelativeMotion(bool on);
    bool IsRelativeMotion() const { return fTranslator.IsRelativeMotion(); }

    // ---- Clipboard (text, Mac Roman with CR line ends inside)
    void SetClipboardText(std::string_view macRoman);
    std::string ClipboardText() const;
    // The clipboard's text as the desktop holds it (UTF-8), for a file or
    // folder name, which is kept as it is.
    void SetClipboardUtf8(const std::string& utf8) { PlatformSetClipboard(utf8); }
    std::string ClipboardUtf8() const { return PlatformClipboard(); }

    // ---- Bell
    // Rings the desktop's bell once (the system beep); a desktop without one
    // stays silent.
    void Beep() { PlatformBeep(); }

protected:
    explicit CWindowSystem(CClock& clock);

    // Feeds one piece of desktop input; the implementations call it from
    // `PumpInput` (SDL) or when a script's time comes (headless).
    void Deliver(const SInputEvent& in);

    // A new hidden desktop window of any kind but a strip.
    virtual std::unique_ptr<CNativeWindow> PlatformNewWindow(const SWindowSpec& spec) = 0;
    // Delivers every input that is waiting, without blocking.
    virtual void PumpInput() = 0;
    // Blocks until input may be waiting or the clock reaches `until`
    // (microseconds); may return early.
    virtual void WaitForInput(std::uint64_t until) = 0;
    // Raises the window on the desktop and gives it the keyboard focus;
    // returns false when the desktop left the focus where it was. A desktop
    // may do so for a floating window while another window of the program
    // has the focus, as palettes do: the program's keys still reach it,
    // since the framework routes them itself.
    virtual bool PlatformSelect(CNativeWindow* window) = 0;
    virtual void PlatformShowCursor(bool shown) = 0;
    virtual void PlatformWarpMouse(SPoint global) = 0;
    virtual void PlatformSetRelativeMotion(bool on) = 0;
    virtual void PlatformSetClipboard(const std::string& utf8) = 0;
    virtual std::string PlatformClipboard() const = 0;
    virtual void PlatformBeep() = 0;
    // The program was suspended or resumed (`IsActive` tells which), before
    // the record that says so is queued. A desktop that keeps the program's
    // palettes above every window puts them back among the program's own
    // windows while another program is in front.
    virtual void PlatformActiveChanged() {}

private:
    friend class CNativeWindow;

    void Register(CNativeWindow* window);
    void Unregister(CNativeWindow* window);
    void WindowShown(CNativeWindow* window);
    void WindowHidden(CNativeWindow* window);

    void PumpAll();
    // A window manager tells a window's frame late (on X11, its frame
    // extents follow the window's first showing): each change of a window's
    // `FrameWidths` since the last pump is reported as kFramed.
    void ReportFrameChanges();
    // The window's layer in the order, 0 the front one.
    static int Layer(const CNativeWindow* window);
    void MoveToFront(CNativeWindow* window);
    void Activate(CNativeWindow* window);
    void FocusGained(CNativeWindow* window);
    void FocusLost(CNativeWindow* window);
    void CheckSuspend();
    bool TakeUpdate(std::uint16_t mask, SEventRecord& out) const;
    void PushWindowChange(CNativeWindow* window, EWindowChange change);
    SEventRecord NullRecord() const;
    bool Owns(const CNativeWindow* window) const;

    CClock& fClock;
    std::vector<CNativeWindow*> fOrder;
    CEventQueue fQueue;
    CInputTranslator fTranslator;
    CNativeWindow* fFocused = nullptr;
    CNativeWindow* fActivated = nullptr;
    bool fSuspended = false;
    std::optional<std::uint64_t> fFocusLostAt;
    bool fNullPosted = false;
    int fHideCount = 0;
};

} // namespace NSPlatform
