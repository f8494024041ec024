#pragma once

#include "platform/files/CMountWatcher.h"
#include "platform/window/CPointerDeltas.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/sdl/CWheelAccumulator.h"

#include <map>
#include <vector>

union SDL_Event;
struct SDL_Cursor;
struct _XDisplay;

namespace NSPlatform
{

// The real desktop: SDL2 on X11 (Wayland desktops through XWayland), with
// the software framebuffer path (SDL_FRAMEBUFFER_ACCELERATION=0). SDL's own
// signal handlers are off: SIGTERM and SIGINT go through `CQuitSignal`. The
// screens of the display replace the drawing services' device list, each at
// 32 bits per pixel.
//
// One instance per program, made on the main thread; its windows must be
// gone before it is.
class CSdlWindowSystem : public CWindowSystem
{
public:
    // Opens the display. Throws XWindowSystemError, with a message for the
    // user, when there is none (DISPLAY unset or the X server unreachable);
    // never falls back to an invisible driver.
    explicit CSdlWindowSystem(CClock& clock);
    ~CSdlWindowSystem() override;

    SPoint MousePosition() const override;
    bool IsMouseButtonDown() const override;
    void SetStandardCursor(EStandardCursor cursor) override;
    void SetCursorImage(const CCursorImages::SCursorImage& image) override;

    // Turns one SDL event into input; `Pump` calls it for each event in
    // order. `text` is the text of a text-input event that came right after
    // a key-down, or null.
    void Translate(const SDL_Event& event, const char* text);

private:
    std::unique_ptr<CNativeWindow> PlatformNewWindow(const SWindowSpec& spec) override;
    void PumpInput() override;
    void WaitForInput(std::uint64_t until) override;
    bool PlatformSelect(CNativeWindow* window) override;
    void PlatformShowCursor(bool shown) override;
    void PlatformWarpMouse(SPoint global) override;
    void PlatformSetRelativeMotion(bool on) override;
    void PlatformSetClipboard(const std::string& utf8) override;
    std::string PlatformClipboard() const override;
    // The X11 bell of the display the program's windows are on.
    void PlatformBeep() override;
    void PlatformActiveChanged() override;

    void ReadScreens();
    void UseCursor(SDL_Cursor* cursor);
    struct SPointerState
    {
        SPoint position;         // global
        bool buttonDown = false; // the left or the right one
    };
    // The pointer on the desktop now, held or not.
    SPointerState PointerState() const;
    SPoint PointerPosition() const;

    // Volumes mounted while the program runs arrive as input on each pump.
    CMountWatcher fMountWatcher;
    std::map<EStandardCursor, SDL_Cursor*> fStandardCursors;
    std::vector<std::pair<CCursorImages::SCursorImage, SDL_Cursor*>> fImageCursors;
    // Wheel motion over no window of ours.
    CWheelAccumulator fStrayWheel;
    // The movement of the pointer while relative motion holds it.
    CPointerDeltas fDeltas;
    // The X display SDL opened, known from the first window (observed).
    _XDisplay* fDisplay = nullptr;
};

} // namespace NSPlatform
