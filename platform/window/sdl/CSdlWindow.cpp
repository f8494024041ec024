#include "platform/window/sdl/CSdlWindow.h"

#include "platform/draw/CMacRoman.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/XWindowSystemError.h"
#include "platform/window/sdl/CSdlWindowSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <vector>

// Last: Xlib's macros (None, Bool, Status) would clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace NSPlatform
{

namespace
{
constexpr const char* kDataKey = "q5-window";

Uint32 FlagsOf(const SWindowSpec& spec)
{
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (spec.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    switch (spec.kind)
    {
    case EWindowKind::kDocument:
    case EWindowKind::kModal:
        break;
    case EWindowKind::kFloating:
        flags |= SDL_WINDOW_UTILITY | SDL_WINDOW_ALWAYS_ON_TOP;
        break;
    case EWindowKind::kPopup:
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
        break;
    case EWindowKind::kToolbar:
        // Never a desktop window: strips show in their host's.
        break;
    case EWindowKind::kMenu:
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR |
                 SDL_WINDOW_ALWAYS_ON_TOP;
        break;
    }
    return flags;
}

// The type the window manager is told in _NET_WM_WINDOW_TYPE where SDL's
// flags do not tell it; null for SDL's own choice. A modal window is a
// dialog: a window manager keeps it above the window it is transient for
// (`PlatformShow`) and decorates it as a dialog; floating windows are
// utility windows through SDL_WINDOW_UTILITY.
const char* WindowTypeOf(EWindowKind kind)
{
    switch (kind)
    {
    case EWindowKind::kModal:
        return "_NET_WM_WINDOW_TYPE_DIALOG";
    case EWindowKind::kDocument:
    case EWindowKind::kFloating:
    case EWindowKind::kPopup:
    case EWindowKind::kToolbar:
    case EWindowKind::kMenu:
        return nullptr;
    }
    return nullptr;
}

struct SX11Window
{
    Display* display = nullptr;
    Window window = 0;
};

// The X display and window of an SDL window; none on another video driver.
SX11Window X11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return SX11Window{};
    return SX11Window{info.info.x11.display, info.info.x11.window};
}
} // namespace

CSdlWindow::CSdlWindow(CSdlWindowSystem& system, const SWindowSpec& spec)
    : CNativeWindow(system, spec)
{
    const SRect b = ClientBounds();
    // SDL reads the type hint while it makes the window; it is cleared at
    // once so that no other window takes it.
    const char* type = WindowTypeOf(spec.kind);
    if (type != nullptr)
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, type);
    fWindow = SDL_CreateWindow(CMacRoman::ToUtf8(spec.title).c_str(), b.left, b.top,
                               b.right - b.left, b.bottom - b.top, FlagsOf(spec));
    if (type != nullptr)
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "");
    if (!fWindow)
        throw XWindowSystemError(std::string("The desktop refused a window: ") + SDL_GetError());
    SDL_SetWindowData(fWindow, kDataKey, this);
    if (spec.kind == EWindowKind::kFloating)
        RefuseFocusOnMap();
}

void CSdlWindow::SetKeptAbove(bool above)
{
    const SX11Window x = X11WindowOf(fWindow);
    if (x.display == nullptr)
        return;
    const Atom state = XInternAtom(x.display, "_NET_WM_STATE", False);
    const Atom aboveAtom = XInternAtom(x.display, "_NET_WM_STATE_ABOVE", False);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x.display, x.window, &attributes) == 0)
        return;
    if (attributes.map_state != IsUnmapped)
    {
        // The state of a shown window is the window manager's: it is asked
        // to change it (the extended window manager hints' _NET_WM_STATE
        // request, from an application).
        constexpr long kRemove = 0;
        constexpr long kAdd = 1;
        constexpr long kFromApplication = 1;
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = x.window;
        request.xclient.message_type = state;
        request.xclient.format = 32;
        request.xclient.data.l[0] = above ? kAdd : kRemove;
        request.xclient.data.l[1] = static_cast<long>(aboveAtom);
        request.xclient.data.l[3] = kFromApplication;
        XSendEvent(x.display, attributes.root, False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &request);
        XFlush(x.display);
        return;
    }
    // A hidden window's state is its own, read by the window manager when
    // the window is shown; a window manager clears it when the window is
    // hidden, so it is written again for each showing.
    std::vector<Atom> atoms;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.display, x.window, state, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && type == XA_ATOM && format == 32)
    {
        const auto* items = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (items[i] != aboveAtom)
                atoms.push_back(items[i]);
    }
    if (data != nullptr)
        XFree(data);
    if (above)
        atoms.push_back(aboveAtom);
    XChangeProperty(x.display, x.window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
    XFlush(x.display);
}

bool CSdlWindow::IsModalShown(const CWindowSystem& system, const CNativeWindow* leaving)
{
    for (const CNativeWindow* w : system.Windows())
        if (w != leaving && w->Kind() == EWindowKind::kModal && w->IsShown())
            return true;
    return false;
}

void CSdlWindow::PlaceFloatingLayer(const CWindowSystem& system, const CNativeWindow* leaving)
{
    const bool above = system.IsActive() && !IsModalShown(system, leaving);
    // Back to front: a window manager puts a window whose layer changes at
    // the top of its new layer, so the front floating window is moved last.
    const std::vector<CNativeWindow*>& windows = system.Windows();
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
        if ((*w)->Kind() == EWindowKind::kFloating && (*w)->IsShown())
            static_cast<CSdlWindow*>(*w)->SetKeptAbove(above);
}

bool CSdlWindow::IsMaximised() const
{
    // Read from the X server when asked: the window manager sets the state
    // with the maximised frame, before the program is told of either.
    const SX11Window x = X11WindowOf(fWindow);
    if (x.display == nullptr || !IsShown())
        return false;
    const Atom vertical = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    const Atom horizontal = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool maximised = false;
    if (XGetWindowProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_STATE", False),
                           0, 64, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && type == XA_ATOM && format == 32)
    {
        const auto* items = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !maximised; ++i)
            maximised = items[i] == vertical || items[i] == horizontal;
    }
    if (data != nullptr)
        XFree(data);
    return maximised;
}

void CSdlWindow::PlaceLayersForActivity(const CWindowSystem& system)
{
    const bool active = system.IsActive();
    for (CNativeWindow* w : system.Windows())
        if (w->Kind() == EWindowKind::kModal && w->IsShown())
            static_cast<CSdlWindow*>(w)->SetKeptAbove(active);
    PlaceFloatingLayer(system, nullptr);
    if (active)
        return;
    // Out of the layer above, a window manager puts a window at the top of
    // the documents' layer, over the program in front: each goes to the
    // bottom instead, the front one first so that they keep their order.
    for (CNativeWindow* w : system.Windows())
        if ((w->Kind() == EWindowKind::kModal || w->Kind() == EWindowKind::kFloating) &&
            w->IsShown())
            static_cast<CSdlWindow*>(w)->LowerBelowOthers();
}

void CSdlWindow::LowerBelowOthers()
{
    const SX11Window x = X11WindowOf(fWindow);
    if (x.display == nullptr)
        return;
    // A window manager is asked (the request is redirected to it), as for a
    // raise.
    XLowerWindow(x.display, x.window);
    XFlush(x.display);
}

void CSdlWindow::RefuseFocusOnMap()
{
    // A user time of 0 asks the window manager not to focus the window when
    // it is mapped (the extended window manager hints): a palette shown
    // leaves the keyboard focus where it was. A click into it still
    // focuses it.
    const SX11Window x = X11WindowOf(fWindow);
    if (x.display == nullptr)
        return;
    const long zero = 0; // format 32 is a long in Xlib
    XChangeProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_USER_TIME", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&zero),
                    1);
}

void CSdlWindow::RaiseWithoutFocus()
{
    const SX11Window x = X11WindowOf(fWindow);
    if (x.display == nullptr)
        return;
    XRaiseWindow(x.display, x.window);
    XFlush(x.display);
}

CSdlWindow::~CSdlWindow()
{
    if (Kind() == EWindowKind::kModal && IsShown())
        PlaceFloatingLayer(System(), this);
    SDL_SetWindowData(fWindow, kDataKey, nullptr);
    SDL_DestroyWindow(fWindow);
}

CSdlWindow* CSdlWindow::FromSdl(SDL_Window* window)
{
    return window ? static_cast<CSdlWindow*>(SDL_GetWindowData(window, kDataKey)) : nullptr;
}

SFrameWidths CSdlWindow::ToldFrameWidths() const
{
    // SDL reads the window manager's frame extents (_NET_FRAME_EXTENTS on
    // X11); all 0 without a window manager.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(fWindow, &top, &left, &bottom, &right) != 0)
        return SFrameWidths{};
    return SFrameWidths{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                        static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom)};
}

SFrameWidths CSdlWindow::FrameWidths() const
{
    const SFrameWidths told = ToldFrameWidths();
    if (told != SFrameWidths{})
        return told;
    if (fWithdrawnFrame != SFrameWidths{})
        return fWithdrawnFrame;
    return IsShown() ? told : ExpectedFrameWidths();
}

SFrameWidths CSdlWindow::ExpectedFrameWidths() const
{
    // The window manager frames a window only once it is shown: until then
    // a window of the same kind that it has framed tells what the frame
    // will be, so that a new window is placed with its frame. Only one that
    // is resizable alike: a window manager frames a fixed-size window
    // without the resize handle (openbox's bottom edge is thinner then), and
    // a frame taken from the other sort would misjudge the window's content.
    if (!IsFramed(Kind()))
        return SFrameWidths{};
    for (const CNativeWindow* other : System().Windows())
        if (other != this && other->Kind() == Kind() && other->IsResizable() == IsResizable() &&
            other->IsShown() && !other->IsStrip())
            if (const SFrameWidths seen = static_cast<const CSdlWindow*>(other)->ToldFrameWidths();
                seen != SFrameWidths{})
                return seen;
    return SFrameWidths{};
}

bool CSdlWindow::IsAwaitingFrame() const
{
    if (!IsShown() || !IsFramed(Kind()) || ToldFrameWidths() != SFrameWidths{})
        return false;
    const SX11Window x = X11WindowOf(fWindow);
    if (x.display == nullptr)
        return false;
    const Atom supported = XInternAtom(x.display, "_NET_SUPPORTED", False);
    const Atom extents = XInternAtom(x.display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.display, DefaultRootWindow(x.display), supported, 0, 4096, False,
                           XA_ATOM, &type, &format, &count, &after, &data) != Success)
        return false;
    bool told = false;
    if (data != nullptr && type == XA_ATOM && format == 32)
    {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !told; ++i)
            told = atoms[i] == extents;
    }
    if (data != nullptr)
        XFree(data);
    return told;
}

bool CSdlWindow::IsFramed(EWindowKind kind)
{
    switch (kind)
    {
    case EWindowKind::kDocument:
    case EWindowKind::kModal:
    case EWindowKind::kFloating:
        return true;
    case EWindowKind::kPopup:
    case EWindowKind::kToolbar:
    case EWindowKind::kMenu:
        return false;
    }
    return false;
}

void CSdlWindow::PlatformShow(bool shown)
{
    if (!shown)
    {
        if (const SFrameWidths told = ToldFrameWidths(); told != SFrameWidths{})
            fWithdrawnFrame = told;
        SDL_HideWindow(fWindow);
        if (Kind() == EWindowKind::kModal)
            PlaceFloatingLayer(System(), nullptr);
        return;
    }
    switch (Kind())
    {
    case EWindowKind::kModal:
        // A modal dialog stays above the document that was in front, and
        // above the floating windows, which leave their layer while it is
        // shown.
        for (CNativeWindow* w : System().Windows())
        {
            if (w != this && w->IsShown() && !w->IsFloating())
            {
                SDL_SetWindowModalFor(fWindow, static_cast<CSdlWindow*>(w)->fWindow);
                break;
            }
        }
        SetKeptAbove(System().IsActive());
        PlaceFloatingLayer(System(), nullptr);
        break;
    case EWindowKind::kFloating:
        SetKeptAbove(System().IsActive() && !IsModalShown(System(), nullptr));
        break;
    case EWindowKind::kDocument:
    case EWindowKind::kPopup:
    case EWindowKind::kToolbar:
    case EWindowKind::kMenu:
        break;
    }
    if (ToldFrameWidths() == SFrameWidths{})
    {
        // A window manager puts the frame of a window it has not framed yet
        // (or has withdrawn) where the window was asked to be (the top-left
        // gravity of X11): asking for the frame's place puts the content
        // where it belongs.
        const SFrameWidths f =
            fWithdrawnFrame != SFrameWidths{} ? fWithdrawnFrame : ExpectedFrameWidths();
        if (f != SFrameWidths{})
        {
            const SRect b = ClientBounds();
            SDL_SetWindowPosition(fWindow, b.left - f.left, b.top - f.top);
        }
    }
    SDL_ShowWindow(fWindow);
}

void CSdlWindow::PlatformSetTitle(const std::string& utf8)
{
    SDL_SetWindowTitle(fWindow, utf8.c_str());
}

void CSdlWindow::PlatformSetBounds(const SRect& global)
{
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(fWindow, &x, &y);
    SDL_GetWindowSize(fWindow, &w, &h);
    if (w != global.right - global.left || h != global.bottom - global.top)
        SDL_SetWindowSize(fWindow, global.right - global.left, global.bottom - global.top);
    if (x != global.left || y != global.top)
        SDL_SetWindowPosition(fWindow, global.left, global.top);
}

void CSdlWindow::PlatformSetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight)
{
    SDL_SetWindowMinimumSize(fWindow, minWidth, minHeight);
    SDL_SetWindowMaximumSize(fWindow, maxWidth, maxHeight);
}

void CSdlWindow::PlatformPresent(const CBandRegion& area)
{
    SDL_Surface* screen = SDL_GetWindowSurface(fWindow);
    if (!screen)
        return;
    const CSurface& content = ShownSurface();
    // The content's bytes are spare, red, green, blue in memory: SDL's
    // byte-order format ARGB32, whose alpha the copy ignores.
    SDL_Surface* source =
        // SDL only reads the source of a blit.
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(content.Base()),
                                           content.Width(), content.Height(), 32,
                                           content.RowBytes(), SDL_PIXELFORMAT_ARGB32);
    if (!source)
        return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const SPixelRect limit = content.Bounds().Intersect(SPixelRect{0, 0, screen->w, screen->h});
    std::vector<SDL_Rect> rects;
    area.ForEachRectIn(limit,
                       [&](const SPixelRect& r)
                       {
                           SDL_Rect src{r.left, r.top, r.Width(), r.Height()};
                           SDL_Rect dst = src;
                           SDL_BlitSurface(source, &src, screen, &dst);
                           rects.push_back(SDL_Rect{r.left, r.top, r.Width(), r.Height()});
                       });
    SDL_FreeSurface(source);
    if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(fWindow, rects.data(), static_cast<int>(rects.size()));
}

} // namespace NSPlatform
