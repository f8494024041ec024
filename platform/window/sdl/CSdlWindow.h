#pragma once

#include "platform/window/CNativeWindow.h"
#include "platform/window/sdl/CWheelAccumulator.h"

struct SDL_Window;

namespace NSPlatform
{

class CSdlWindowSystem;

// One SDL window per program window. Its content surface is copied to the
// SDL window surface (the software framebuffer path) when presented.
//
// What the window manager is told of each kind (_NET_WM_WINDOW_TYPE): a
// document is a normal window; a modal window is a dialog, transient for
// the front document when it is shown, so that the window manager keeps it
// above that window and decorates it as a dialog; a floating window is a
// utility window above the documents that is not focused when it is mapped.
//
// Layers (_NET_WM_STATE_ABOVE): a shown modal window is in the layer above
// the documents, and while one is shown the floating windows leave that
// layer for the documents' own: the modal window is then above every other
// window of the program, whichever of them the user raises. The floating
// windows go back above the documents when the last modal window is hidden
// or goes.
//
// In the background (the program suspended, another program in front) no
// window of the program is kept above: the floating and modal windows leave
// that layer and go below the other programs' windows, so that a palette
// never covers the program the user works in. They go back above the
// documents, where they were, when the program is resumed.
class CSdlWindow : public CNativeWindow
{
public:
    // Throws XWindowSystemError when SDL cannot make the window.
    CSdlWindow(CSdlWindowSystem& system, const SWindowSpec& spec);
    ~CSdlWindow() override;

    // The window manager's frame once it has framed the window; hidden
    // after that, the frame it had (the window manager forgets it when it
    // withdraws the window); before, the frame of a shown window of the same
    // kind (see the source).
    SFrameWidths FrameWidths() const override;
    // Shown and of a framed kind, on a desktop whose window manager tells
    // frames (_NET_FRAME_EXTENTS in its _NET_SUPPORTED), which has told none
    // for the window yet.
    bool IsAwaitingFrame() const override;
    bool IsMaximised() const override;

    SDL_Window* SdlWindow() const { return fWindow; }
    // The program window of an SDL window, or null for one not ours.
    static CSdlWindow* FromSdl(SDL_Window* window);
    // The wheel motion over this window not yet handed on as whole notches.
    CWheelAccumulator& Wheel() { return fWheel; }
    // Puts the window above the others of its layer without asking the
    // window manager to activate it: the keyboard focus stays where it is.
    void RaiseWithoutFocus();
    // Puts the layers of the shown windows as the program's being in front
    // or in the background asks (see above).
    static void PlaceLayersForActivity(const CWindowSystem& system);

private:
    void PlatformShow(bool shown) override;
    void PlatformSetTitle(const std::string& utf8) override;
    void PlatformSetBounds(const SRect& global) override;
    void PlatformSetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) override;
    void PlatformPresent(const CBandRegion& area) override;

    // Asks the window manager to keep the window in the layer above the
    // documents, or in theirs.
    void SetKeptAbove(bool above);
    // Puts the window at the bottom of its layer on the desktop.
    void LowerBelowOthers();
    // Whether a modal window other than `leaving` is shown.
    static bool IsModalShown(const CWindowSystem& system, const CNativeWindow* leaving);
    // Puts the shown floating windows in their layer for the modal windows
    // shown, `leaving` not counted, and for the program's being in front.
    static void PlaceFloatingLayer(const CWindowSystem& system, const CNativeWindow* leaving);
    // Asks the window manager not to give the window the focus when it
    // maps it (floating windows).
    void RefuseFocusOnMap();
    // The frame the window manager told for this window.
    SFrameWidths ToldFrameWidths() const;
    // The frame of a shown window of the same kind that the window manager
    // has framed; all 0 for none.
    SFrameWidths ExpectedFrameWidths() const;
    static bool IsFramed(EWindowKind kind);

    SDL_Window* fWindow = nullptr;
    CWheelAccumulator fWheel;
    // The frame the window manager told before it withdrew the window.
    SFrameWidths fWithdrawnFrame;
};

} // namespace NSPlatform
