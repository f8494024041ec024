#include "platform/window/sdl/CSdlWindowSystem.h"

#include "platform/draw/CScreens.h"
#include "platform/window/XWindowSystemError.h"
#include "platform/window/sdl/CSdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace NSPlatform
{

namespace
{
std::uint8_t PhysicalModifiers(Uint16 mod)
{
    std::uint8_t m = 0;
    if (mod & KMOD_SHIFT)
        m |= kInputShift;
    if (mod & KMOD_CTRL)
        m |= kInputCtrl;
    if (mod & KMOD_ALT)
        m |= kInputAlt;
    if (mod & KMOD_GUI)
        m |= kInputSuper;
    if (mod & KMOD_CAPS)
        m |= kInputCapsLock;
    return m;
}

SPoint Point(int x, int y)
{
    return SPoint{static_cast<std::int16_t>(y), static_cast<std::int16_t>(x)};
}

// Xlib's own handler ends the process at any protocol error (the handler in
// place before ours is given back when the desktop has closed). SDL wakes its
// event wait with an event sent, on a connection of its own, to one of our
// windows, which the main connection may have destroyed by the time the
// server reads it: a window that is gone is no reason to end the editor and
// lose the user's patches. Every protocol error is reported on standard
// error and the program goes on (a lost connection still ends it, through
// Xlib's I/O error handler).
// Ours is in place before SDL starts, so that the handler SDL chains to and
// gives back is ours, and until SDL has closed its connections, whose last
// flush reads the errors of wake-ups sent to windows already destroyed.
XErrorHandler gPreviousXErrorHandler = nullptr;

int ReportXError(Display* display, XErrorEvent* error)
{
    char text[160] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error ignored: %s (request %u, resource 0x%lx)\n", text,
                 static_cast<unsigned>(error->request_code), error->resourceid);
    return 0;
}

// SDL connects to the desktop's session bus while it starts (input methods,
// the screen saver), and waits without a bound for the bus to answer. Where
// the desktop gives the program no session bus (DBUS_SESSION_BUS_ADDRESS
// unset or empty), the D-Bus library would find one through the X server
// instead, one that another program's autolaunch left there or one it
// starts itself, and a bus there that does not answer held the program
// before it had shown any window. The program needs no bus of that making:
// while SDL starts, the address names a place where no bus can be, so that
// SDL goes on without one; the variable is unset again afterwards, for the
// programs the editor starts.
class CNoFoundSessionBus
{
public:
    CNoFoundSessionBus()
    {
        const char* given = std::getenv(kVariable);
        if (given != nullptr && *given != '\0')
            return;
        setenv(kVariable, "unix:path=/dev/null/no-session-bus", 1);
        fSet = true;
    }
    ~CNoFoundSessionBus()
    {
        if (fSet)
            unsetenv(kVariable);
    }
    CNoFoundSessionBus(const CNoFoundSessionBus&) = delete;
    CNoFoundSessionBus& operator=(const CNoFoundSessionBus&) = delete;

private:
    static constexpr const char* kVariable = "DBUS_SESSION_BUS_ADDRESS";
    bool fSet = false;
};

bool SameImage(const CCursorImages::SCursorImage& a, const CCursorImages::SCursorImage& b)
{
    return std::memcmp(a.data, b.data, sizeof a.data) == 0 &&
           std::memcmp(a.mask, b.mask, sizeof a.mask) == 0 && a.hotX == b.hotX && a.hotY == b.hotY;
}
} // namespace

CSdlWindowSystem::CSdlWindowSystem(CClock& clock) : CWindowSystem(clock)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        throw XWindowSystemError(
            "No display: DISPLAY is not set. Start the program on an X11 desktop (or under "
            "XWayland).");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click into a window of ours that had no focus still reaches it, as
    // the framework routes clicks into background windows itself.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    gPreviousXErrorHandler = XSetErrorHandler(ReportXError);
    std::optional<CNoFoundSessionBus> noFoundBus(std::in_place);
    const int started = SDL_Init(SDL_INIT_VIDEO);
    // SDL asks for the bus once, at its start, and never again after a
    // failure.
    SDL_StartTextInput();
    noFoundBus.reset();
    if (started != 0)
    {
        XSetErrorHandler(gPreviousXErrorHandler);
        throw XWindowSystemError(std::string("No display: cannot open the X display \"") + display +
                                 "\" (" + SDL_GetError() + ").");
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
    {
        SDL_Quit();
        XSetErrorHandler(gPreviousXErrorHandler);
        throw XWindowSystemError("No display: the X11 video driver is not available.");
    }
    // SDL put a handler of its own over ours (it repairs the display modes,
    // then calls ours): ours answers at once again.
    XSetErrorHandler(ReportXError);
    ReadScreens();
}

CSdlWindowSystem::~CSdlWindowSystem()
{
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [kind, cursor] : fStandardCursors)
        SDL_FreeCursor(cursor);
    for (auto& [image, cursor] : fImageCursors)
        SDL_FreeCursor(cursor);
    SDL_Quit();
    XSetErrorHandler(gPreviousXErrorHandler);
}

void CSdlWindowSystem::ReadScreens()
{
    std::vector<SScreenDevice> devices;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i)
    {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) != 0)
            continue;
        SScreenDevice d;
        d.bounds = SPixelRect{r.x, r.y, r.x + r.w, r.y + r.h};
        // The desktop's panels are left out where the desktop tells.
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(i, &usable) == 0)
            d.workArea = SPixelRect{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
        d.depth = 32;
        d.isMain = devices.empty();
        devices.push_back(d);
    }
    if (!devices.empty())
        CScreens::SetDevices(std::move(devices));
}

std::unique_ptr<CNativeWindow> CSdlWindowSystem::PlatformNewWindow(const SWindowSpec& spec)
{
    auto window = std::make_unique<CSdlWindow>(*this, spec);
    if (!fDisplay)
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window->SdlWindow(), &info) == SDL_TRUE &&
            info.subsystem == SDL_SYSWM_X11)
            fDisplay = info.info.x11.display;
    }
    return window;
}

// ---- Input

void CSdlWindowSystem::PumpInput()
{
    SDL_PumpEvents();
    std::vector<SDL_Event> events;
    SDL_Event buffer[64];
    for (;;)
    {
        const int n = SDL_PeepEvents(buffer, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (n <= 0)
            break;
        events.insert(events.end(), buffer, buffer + n);
    }
    for (std::size_t i = 0; i < events.size(); ++i)
    {
        const SDL_Event& e = events[i];
        const char* text = nullptr;
        if (e.type == SDL_KEYDOWN && i + 1 < events.size() && events[i + 1].type == SDL_TEXTINPUT)
            text = events[++i].text.text;
        Translate(e, text);
    }
    for (const SMountEntry& volume : fMountWatcher.TakeNewVolumes())
    {
        SInputEvent in;
        in.type = SInputEvent::EType::kMounted;
        in.volumeID = volume.fMountID;
        Deliver(in);
    }
}

void CSdlWindowSystem::Translate(const SDL_Event& e, const char* text)
{
    SInputEvent in;
    switch (e.type)
    {
    case SDL_QUIT:
        in.type = SInputEvent::EType::kQuit;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        in.type = SInputEvent::EType::kKey;
        in.window = CSdlWindow::FromSdl(SDL_GetWindowFromID(e.key.windowID));
        in.pressed = e.type == SDL_KEYDOWN;
        in.repeat = e.key.repeat != 0;
        in.key = static_cast<std::uint16_t>(e.key.keysym.scancode);
        in.modifiers = PhysicalModifiers(e.key.keysym.mod);
        if (text)
            in.text = text;
        break;
    case SDL_TEXTINPUT:
        in.type = SInputEvent::EType::kKey;
        in.window = CSdlWindow::FromSdl(SDL_GetWindowFromID(e.text.windowID));
        in.pressed = true;
        in.key = 0;
        in.text = e.text.text;
        in.modifiers = PhysicalModifiers(SDL_GetModState());
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return;
        CSdlWindow* w = CSdlWindow::FromSdl(SDL_GetWindowFromID(e.button.windowID));
        in.type = SInputEvent::EType::kMouseButton;
        in.pressed = e.type == SDL_MOUSEBUTTONDOWN;
        in.button = e.button.button;
        in.modifiers = PhysicalModifiers(SDL_GetModState());
        if (w)
        {
            const SRect b = w->ClientBounds();
            in.position = Point(b.left + e.button.x, b.top + e.button.y);
            // A press belongs to the window the X server delivered it to:
            // the one the user sees on top under the pointer. A release goes
            // by the pointer instead, so that a drag ends over the window it
            // was dropped on, not the one the server's grab names.
            if (in.pressed)
                in.window = w;
        }
        else
        {
            in.position = MousePosition();
        }
        break;
    }
    case SDL_MOUSEMOTION:
    {
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return;
        CSdlWindow* w = CSdlWindow::FromSdl(SDL_GetWindowFromID(e.motion.windowID));
        in.type = SInputEvent::EType::kMouseMotion;
        in.modifiers = PhysicalModifiers(SDL_GetModState());
        in.motion = Point(e.motion.xrel, e.motion.yrel);
        if (w)
        {
            const SRect b = w->ClientBounds();
            in.position = Point(b.left + e.motion.x, b.top + e.motion.y);
        }
        else
        {
            in.position = PointerPosition();
        }
        if (IsRelativeMotion())
        {
            const CPointerDeltas::SStep step = fDeltas.Report(in.position);
            in.motion = step.delta;
            if (step.warpTo)
                SDL_WarpMouseGlobal(step.warpTo->h, step.warpTo->v);
        }
        break;
    }
    case SDL_MOUSEWHEEL:
    {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return;
        CSdlWindow* w = CSdlWindow::FromSdl(SDL_GetWindowFromID(e.wheel.windowID));
        in.type = SInputEvent::EType::kWheel;
        in.window = w;
        in.modifiers = PhysicalModifiers(SDL_GetModState());
        in.position = MousePosition();
        // Touchpads send fractions of a notch: each window sums them and
        // hands on whole notches only, so slow two-finger motion scrolls too.
        const double notches = static_cast<double>(e.wheel.preciseY) *
                               (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0);
        in.wheelDelta = (w ? w->Wheel() : fStrayWheel).Add(notches);
        break;
    }
    case SDL_WINDOWEVENT:
    {
        in.window = CSdlWindow::FromSdl(SDL_GetWindowFromID(e.window.windowID));
        if (!in.window)
            return;
        switch (e.window.event)
        {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            in.type = SInputEvent::EType::kFocusGained;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            in.type = SInputEvent::EType::kFocusLost;
            break;
        case SDL_WINDOWEVENT_MOVED:
            in.type = SInputEvent::EType::kMoved;
            in.position = Point(e.window.data1, e.window.data2);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            in.type = SInputEvent::EType::kResized;
            in.size = Point(e.window.data1, e.window.data2);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            in.type = SInputEvent::EType::kCloseBox;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            in.type = SInputEvent::EType::kExposed;
            break;
        default:
            return;
        }
        break;
    }
    default:
        return;
    }
    Deliver(in);
}

void CSdlWindowSystem::WaitForInput(std::uint64_t until)
{
    const std::uint64_t now = Clock().Microseconds();
    if (until <= now)
        return;
    const std::uint64_t ms = (until - now + 999) / 1000;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms > 1000 ? 1000 : ms));
}

// ---- Windows, mouse and cursor

bool CSdlWindowSystem::PlatformSelect(CNativeWindow* window)
{
    CSdlWindow* sdl = static_cast<CSdlWindow*>(window);
    // A palette selected while another window of the program has the focus
    // (the floating windows opened at start, after the main window) goes to
    // the front without taking the focus, as palettes do on other desktops:
    // SDL's raise would also ask the window manager to activate it, and the
    // user's keyboard shortcuts would land in a palette.
    const CNativeWindow* focused = FocusedWindow();
    if (window->IsFloating() && focused != nullptr && focused != window && focused->IsShown())
    {
        sdl->RaiseWithoutFocus();
        return false;
    }
    SDL_RaiseWindow(sdl->SdlWindow());
    if (window->IsShown())
        SDL_SetWindowInputFocus(sdl->SdlWindow());
    return true;
}

SPoint CSdlWindowSystem::MousePosition() const
{
    if (IsRelativeMotion())
        return CWindowSystem::MousePosition();
    return PointerPosition();
}

SPoint CSdlWindowSystem::PointerPosition() const
{
    return PointerState().position;
}

// SDL's global mouse state is only read again from the X server after raw
// device motion, which a warp, another client's warp and some devices never
// give: the server is asked each time.
CSdlWindowSystem::SPointerState CSdlWindowSystem::PointerState() const
{
    SPointerState state;
    if (fDisplay)
    {
        Window root = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        if (XQueryPointer(fDisplay, DefaultRootWindow(fDisplay), &root, &child, &x, &y, &wx, &wy,
                          &mask))
        {
            state.position = Point(x, y);
            state.buttonDown = (mask & (Button1Mask | Button3Mask)) != 0;
            return state;
        }
    }
    int x = 0, y = 0;
    const Uint32 buttons = SDL_GetGlobalMouseState(&x, &y);
    state.position = Point(x, y);
    state.buttonDown = (buttons & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK)) != 0;
    return state;
}

bool CSdlWindowSystem::IsMouseButtonDown() const
{
    return PointerState().buttonDown;
}

void CSdlWindowSystem::UseCursor(SDL_Cursor* cursor)
{
    if (cursor && SDL_GetCursor() != cursor)
        SDL_SetCursor(cursor);
}

void CSdlWindowSystem::SetStandardCursor(EStandardCursor cursor)
{
    auto it = fStandardCursors.find(cursor);
    if (it == fStandardCursors.end())
    {
        SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
        switch (cursor)
        {
        case EStandardCursor::kArrow:
            id = SDL_SYSTEM_CURSOR_ARROW;
            break;
        case EStandardCursor::kIBeam:
            id = SDL_SYSTEM_CURSOR_IBEAM;
            break;
        case EStandardCursor::kWatch:
            id = SDL_SYSTEM_CURSOR_WAIT;
            break;
        }
        it = fStandardCursors.emplace(cursor, SDL_CreateSystemCursor(id)).first;
    }
    UseCursor(it->second);
}

void CSdlWindowSystem::SetCursorImage(const CCursorImages::SCursorImage& image)
{
    for (auto& [known, cursor] : fImageCursors)
    {
        if (SameImage(known, image))
        {
            UseCursor(cursor);
            return;
        }
    }
    // SDL takes rows of bytes, leftmost pixel in the high bit, with the same
    // meaning of data and mask bits as the image.
    Uint8 data[32];
    Uint8 mask[32];
    for (int row = 0; row < 16; ++row)
    {
        data[2 * row] = static_cast<Uint8>(image.data[row] >> 8);
        data[2 * row + 1] = static_cast<Uint8>(image.data[row]);
        mask[2 * row] = static_cast<Uint8>(image.mask[row] >> 8);
        mask[2 * row + 1] = static_cast<Uint8>(image.mask[row]);
    }
    SDL_Cursor* cursor = SDL_CreateCursor(data, mask, 16, 16, image.hotX, image.hotY);
    if (!cursor)
        return;
    fImageCursors.emplace_back(image, cursor);
    UseCursor(cursor);
}

void CSdlWindowSystem::PlatformShowCursor(bool shown)
{
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void CSdlWindowSystem::PlatformWarpMouse(SPoint global)
{
    // A held pointer stays where it is hidden, so that the next report is
    // measured from the last one; it is put at the held place at the end.
    if (!IsRelativeMotion())
        SDL_WarpMouseGlobal(global.h, global.v);
}

void CSdlWindowSystem::PlatformSetRelativeMotion(bool on)
{
    if (on)
    {
        // Measured from the last position read, so that motion still on its
        // way counts once, whether it came before or after this call.
        const SPoint grab = CWindowSystem::MousePosition();
        SPixelRect screen;
        for (const SScreenDevice& device : CScreens::Devices())
        {
            if (device.isScreen && device.bounds.Contains(grab.h, grab.v))
            {
                screen = device.bounds;
                break;
            }
        }
        fDeltas.Start(grab, screen);
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    const SPoint held = CWindowSystem::MousePosition();
    SDL_WarpMouseGlobal(held.h, held.v);
    SDL_ShowCursor(IsCursorHidden() ? SDL_DISABLE : SDL_ENABLE);
}

// ---- Clipboard

void CSdlWindowSystem::PlatformSetClipboard(const std::string& utf8)
{
    SDL_SetClipboardText(utf8.c_str());
}

std::string CSdlWindowSystem::PlatformClipboard() const
{
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string result(text);
    SDL_free(text);
    return result;
}

void CSdlWindowSystem::PlatformBeep()
{
    // Every window of the program is on the one display SDL opened; without
    // a window there is no display to ring.
    for (CNativeWindow* window : Windows())
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(static_cast<CSdlWindow*>(window)->SdlWindow(), &info) != SDL_TRUE ||
            info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
            continue;
        XBell(info.info.x11.display, 0);
        XFlush(info.info.x11.display);
        return;
    }
}

// ---- Background

void CSdlWindowSystem::PlatformActiveChanged()
{
    CSdlWindow::PlaceLayersForActivity(*this);
}

} // namespace NSPlatform
