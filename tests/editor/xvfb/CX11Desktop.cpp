/*
 * Answers questions about the window tree by asking the X server anew on each call; nothing is
 * kept but the display. Titled and OfClass walk down from the root window, parents before
 * children, and PlaceOf turns what they meet into rectangles in root coordinates, leaving out
 * windows that aren't viewable. IsCovered and HasFocus work the other way and climb through the
 * parents, since a window manager may have put a client window inside a frame of its own.
 */
#include "tests/editor/xvfb/CX11Desktop.h"

#include "tests/support/probe/CProbeWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <functional>

namespace
{

// The window's children, bottom of the stack first.
std::vector<Window> Children(Display* display, Window window)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> out;
    // A failed query gives an empty list, so the walks below treat such a window as childless.
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return out;
    // For a window without children the list is null and the count 0, which still makes a valid
    // empty range.
    out.assign(children, children + count);
    if (children != nullptr)
        XFree(children);
    return out;
}

// IsViewable also requires every ancestor to be mapped: a mapped client inside an unmapped frame
// is not shown. The attributes are left for the caller to use.
bool IsShown(Display* display, Window window, XWindowAttributes& attributes)
{
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

} // namespace

CX11Desktop::SPlace CX11Desktop::PlaceOf(Window window) const
{
    SPlace place;
    XWindowAttributes attributes;
    if (!IsShown(fDisplay, window, attributes))
        return place;
    Window child = 0;
    int x = 0, y = 0;
    // The attributes' own x and y are relative to the parent, which may be a frame. Translating
    // the window's corner gives root coordinates: a borderless client at 4, 24 in a borderless
    // frame at 100, 50 comes out at 104, 74.
    if (!XTranslateCoordinates(fDisplay, window, DefaultRootWindow(fDisplay), 0, 0, &x, &y, &child))
        return place;
    place.window = window;
    place.x = x;
    place.y = y;
    place.width = attributes.width;
    place.height = attributes.height;
    return place;
}

std::vector<std::pair<std::string, CX11Desktop::SPlace>> CX11Desktop::Titled() const
{
    std::vector<std::pair<std::string, SPlace>> out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(Window)> walk = [&](Window window)
    {
        char* name = nullptr;
        if (XFetchName(fDisplay, window, &name) && name != nullptr)
        {
            std::string title(name);
            XFree(name);
            const SPlace place = PlaceOf(window);
            if (place.IsFound() && !title.empty())
                out.emplace_back(title, place);
        }
        // Goes on below windows without a title too, since a titled client can sit inside an
        // untitled frame.
        for (const Window child : Children(fDisplay, window))
            walk(child);
    };
    walk(DefaultRootWindow(fDisplay));
    return out;
}

std::vector<CX11Desktop::SPlace> CX11Desktop::OfClass(const std::string& programClass) const
{
    std::vector<SPlace> out;
    std::function<void(Window)> walk = [&](Window window)
    {
        XClassHint hint{};
        if (XGetClassHint(fDisplay, window, &hint))
        {
            // Compared before the strings are freed below.
            const bool match = hint.res_class != nullptr && programClass == hint.res_class;
            if (hint.res_name != nullptr)
                XFree(hint.res_name);
            if (hint.res_class != nullptr)
                XFree(hint.res_class);
            if (const SPlace place = PlaceOf(window); match && place.IsFound())
                out.push_back(place);
        }
        for (const Window child : Children(fDisplay, window))
            walk(child);
    };
    walk(DefaultRootWindow(fDisplay));
    return out;
}

// The title must match exactly. Of two siblings with the same title, the one lower in the stack is
// found, as children are walked from the bottom up.
CX11Desktop::SPlace CX11Desktop::Find(const std::string& title) const
{
    for (const auto& [name, place] : Titled())
        if (name == title)
            return place;
    return SPlace{};
}

// Climbs until the parent is the root. Under a window manager that reparents, this gives the
// frame, the window whose stacking among the root's children counts.
Window CX11Desktop::TopLevel(Window window) const
{
    const Window root = DefaultRootWindow(fDisplay);
    for (;;)
    {
        Window r = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(fDisplay, window, &r, &parent, &children, &count))
            return 0;
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

// The root's children come bottom first, so only those met after the window's own top-level one
// lie above it.
bool CX11Desktop::IsCovered(Window window, int x, int y, int width, int height) const
{
    const Window top = TopLevel(window);
    bool above = false;
    for (const Window w : Children(fDisplay, DefaultRootWindow(fDisplay)))
    {
        if (w == top)
        {
            above = true;
            continue;
        }
        XWindowAttributes a;
        if (!above || !IsShown(fDisplay, w, a))
            continue;
        // Their parent is the root, so a.x and a.y are already root coordinates. Edges that merely
        // touch don't overlap: for x 100 and width 1, a window starting at 101 fails 101 < 101.
        if (a.x < x + width && x < a.x + a.width && a.y < y + height && y < a.y + a.height)
            return true;
    }
    return false;
}

bool CX11Desktop::HasFocus(Window window) const
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(fDisplay, &focus, &revert);
    const Window root = DefaultRootWindow(fDisplay);
    // The focus may be on a child of the window asked about, hence the climb. No focus and
    // PointerRoot are special values rather than windows to query, and the root ends the climb.
    while (focus != 0 && focus != root && focus != PointerRoot)
    {
        if (focus == window)
            return true;
        Window r = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(fDisplay, focus, &r, &parent, &children, &count))
            return false;
        if (children != nullptr)
            XFree(children);
        focus = parent;
    }
    return false;
}

bool CX11Desktop::HasWindowManager() const
{
    // With True the atom is looked up but not created; None means that no client has used the name
    // on this server.
    const Atom check = XInternAtom(fDisplay, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(fDisplay, DefaultRootWindow(fDisplay), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        count == 1;
    // Xlib may hand out a buffer even for an empty property, so it is freed whatever was found.
    if (data != nullptr)
        XFree(data);
    return found;
}

std::unique_ptr<NSPlatform::CSurface> CX11Desktop::Screen() const
{
    return CProbeWindow::Shot(fDisplay, DefaultRootWindow(fDisplay));
}
