#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CPixelBlockCache.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/EWindowKind.h"
#include "platform/window/SFrameWidths.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace NSPlatform
{

// The in-memory desktop that tests drive. Input is scripted: each input
// arrives when the headless clock reaches its tick, and a wait for events
// moves the clock forward to the next scripted input (or to the end of the
// wait), so scripts run without real time passing. Focus changes, window
// manager moves and resizes and quit requests are scripted inputs like the
// rest. The cursor, the pointer and the clipboard are plain state that tests
// read; the bell counts its rings. Only one clock: the one given, observed.
class CHeadlessWindow;

class CHeadlessWindowSystem : public CWindowSystem
{
public:
    explicit CHeadlessWindowSystem(CHeadlessClock& clock);

    // Schedules input for the given tick (now, when no tick is given).
    // Inputs of one tick arrive in the order they were scripted.
    void Script(const SInputEvent& in, std::optional<std::uint32_t> tick = std::nullopt);
    bool HasScriptedInput() const { return !fScript.empty(); }

    void SetStandardCursor(EStandardCursor cursor) override;
    void SetCursorImage(const CCursorImages::SCursorImage& image) override;
    // The cursor last set: a standard one, or none when an image was set.
    std::optional<EStandardCursor> StandardCursor() const { return fStandardCursor; }
    const std::optional<CCursorImages::SCursorImage>& CursorImage() const { return fCursorImage; }
    bool IsPointerShown() const { return fPointerShown; }
    // The place the program last warped the pointer to.
    std::optional<SPoint> LastWarp() const { return fLastWarp; }
    // The clipboard as the desktop holds it (UTF-8, LF line ends).
    const std::string& DesktopClipboard() const { return fClipboard; }
    void SetDesktopClipboard(std::string utf8) { fClipboard = std::move(utf8); }
    // How often the program rang the bell.
    int BeepCount() const { return fBeeps; }
    // The window the desktop last gave the focus to on the program's request.
    CNativeWindow* LastSelected() const { return fLastSelected; }
    // The frame the desktop draws around windows of a kind (a window
    // manager's frame extents): framed kinds start with a 22-pixel title bar
    // (documents and modal windows) or a 16-pixel one (floating windows) and
    // 1-pixel sides, the others with none. A change applies to every window
    // of the kind, made or to be made.
    void SetFrameWidths(EWindowKind kind, SFrameWidths widths);
    SFrameWidths FrameWidthsOf(EWindowKind kind) const;
    // A window manager that frames a window only once it first shows it, as
    // those of X11 do: until then the window has no frame. At the first
    // pump after the showing it draws the frame where the content was asked
    // to be (the content moves right and down by the frame's left and top
    // widths; a move the program is told of), and at the next pump it tells
    // the frame's widths. For the windows made from then on.
    void SetLateFraming(bool late) { fLateFraming = late; }
    bool IsLateFraming() const { return fLateFraming; }
    // It withdraws a framed window the program hides: at the next pump
    // the content moves to where the frame was (a move the program is told
    // of), and the window is framed anew when it shows again, the frame
    // where it was unless the program placed the window meanwhile.
    // The late window manager's list of shown windows it has still to frame.
    void AwaitFraming(CHeadlessWindow* window);
    // ... and of hidden windows it has still to withdraw.
    void Withdraw(CHeadlessWindow* window);
    void ForgetFraming(const CHeadlessWindow* window);

    // The memory of the windows' presented copies (CHeadlessWindow): kept
    // apart from the shared cache, which the windows' own surfaces use, so
    // that a test that opens and closes its windows again and again finds
    // both already mapped. The system outlives its windows, hence their
    // copies.
    CPixelBlockCache& PresentedBlocks() { return fPresentedBlocks; }

private:
    // Room for the copies of a handful of document windows.
    static constexpr std::size_t kPresentedBlocks = 8;
    static constexpr std::size_t kPresentedBytes = 64 * 1024 * 1024;

    std::unique_ptr<CNativeWindow> PlatformNewWindow(const SWindowSpec& spec) override;
    void PumpInput() override;
    void WaitForInput(std::uint64_t until) override;
    bool PlatformSelect(CNativeWindow* window) override
    {
        fLastSelected = window;
        return true;
    }
    void PlatformShowCursor(bool shown) override { fPointerShown = shown; }
    void PlatformWarpMouse(SPoint global) override { fLastWarp = global; }
    void PlatformSetRelativeMotion(bool on) override { fPointerShown = !on && !IsCursorHidden(); }
    void PlatformSetClipboard(const std::string& utf8) override { fClipboard = utf8; }
    std::string PlatformClipboard() const override { return fClipboard; }
    void PlatformBeep() override { ++fBeeps; }

    // One step of the late window manager for each window it frames.
    void FrameShownWindows();

    struct SScripted
    {
        std::uint64_t at; // microseconds
        SInputEvent input;
    };

    CHeadlessClock& fHeadlessClock;
    CPixelBlockCache fPresentedBlocks{kPresentedBlocks, kPresentedBytes};
    std::deque<SScripted> fScript;
    std::optional<EStandardCursor> fStandardCursor = EStandardCursor::kArrow;
    std::optional<CCursorImages::SCursorImage> fCursorImage;
    bool fPointerShown = true;
    std::optional<SPoint> fLastWarp;
    std::string fClipboard;
    CNativeWindow* fLastSelected = nullptr;
    int fBeeps = 0;
    bool fLateFraming = false;
    std::vector<CHeadlessWindow*> fFraming;
    std::vector<CHeadlessWindow*> fWithdrawing;
    std::map<EWindowKind, SFrameWidths> fFrameWidths{
        {EWindowKind::kDocument, SFrameWidths{1, 22, 1, 1}},
        {EWindowKind::kModal, SFrameWidths{1, 22, 1, 1}},
        {EWindowKind::kFloating, SFrameWidths{1, 16, 1, 1}}};
};

} // namespace NSPlatform
