/*
 * Reads window properties and turns them into plain values, with an empty or zero result where a
 * hint is absent. Property is the common reader for the lists of atoms and window ids; the title,
 * the transient parent and the size limits come through Xlib's own calls. Type and AllowedActions
 * translate atoms into names, and IsStackedAbove searches the list that Stacking returns.
 */
#include "tests/editor/xvfb/CX11WindowHints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

std::vector<unsigned long> CX11WindowHints::Property(Window window, const char* name,
                                                     Atom type) const
{
    std::vector<unsigned long> values;
    // Looked up without being created: if the server doesn't know the name, no window can carry
    // the property.
    const Atom property = XInternAtom(fDisplay, name, True);
    if (property == None)
        return values;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most 1024 items; a longer property is cut off there. A property of another type
    // still returns Success but with no items, so the result is empty.
    if (XGetWindowProperty(fDisplay, window, property, 0, 1024, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        format == 32 && data != nullptr)
    {
        // Xlib hands 32-bit items as longs.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        // Where a long has 8 bytes, three items take 24 bytes here, though they are 12 on the
        // server. The format check above must therefore come before this cast.
        values.assign(items, items + count);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

std::string CX11WindowHints::Type(Window window) const
{
    const std::vector<unsigned long> types = Property(window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    if (types.empty())
        return {};
    char* name = XGetAtomName(fDisplay, static_cast<Atom>(types.front()));
    if (name == nullptr)
        return {};
    std::string text(name);
    XFree(name);
    return text;
}

std::vector<std::string> CX11WindowHints::AllowedActions(Window window) const
{
    std::vector<std::string> names;
    for (const unsigned long atom : Property(window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM))
    {
        char* name = XGetAtomName(fDisplay, static_cast<Atom>(atom));
        // An atom whose name can't be had is left out, so the list can be shorter than the
        // property.
        if (name == nullptr)
            continue;
        names.emplace_back(name);
        XFree(name);
    }
    return names;
}

Window CX11WindowHints::TransientFor(Window window) const
{
    Window parent = 0;
    if (!XGetTransientForHint(fDisplay, window, &parent))
        return 0;
    return parent;
}

std::string CX11WindowHints::Title(Window window) const
{
    char* name = nullptr;
    if (!XFetchName(fDisplay, window, &name) || name == nullptr)
        return {};
    std::string title(name);
    XFree(name);
    return title;
}

Window CX11WindowHints::ActiveWindow() const
{
    const std::vector<unsigned long> active =
        Property(DefaultRootWindow(fDisplay), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // A missing property and one that holds 0 both come out as 0, no active window.
    return active.empty() ? 0 : static_cast<Window>(active.front());
}

std::vector<Window> CX11WindowHints::Stacking() const
{
    const std::vector<unsigned long> stacking =
        Property(DefaultRootWindow(fDisplay), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    return std::vector<Window>(stacking.begin(), stacking.end());
}

CX11WindowHints::SSizeLimits CX11WindowHints::SizeLimits(Window window) const
{
    SSizeLimits limits;
    XSizeHints* hints = XAllocSizeHints();
    if (hints == nullptr)
        return limits;
    long supplied = 0;
    if (XGetWMNormalHints(fDisplay, window, hints, &supplied))
    {
        // The fields count only when their flag is set. A window that gives just a minimum keeps 0
        // as its maximum, so IsFixed is false; 300 x 200 given as both makes it true.
        if ((hints->flags & PMinSize) != 0)
        {
            limits.minWidth = hints->min_width;
            limits.minHeight = hints->min_height;
        }
        if ((hints->flags & PMaxSize) != 0)
        {
            limits.maxWidth = hints->max_width;
            limits.maxHeight = hints->max_height;
        }
    }
    XFree(hints);
    return limits;
}

bool CX11WindowHints::IsStackedAbove(Window window, Window below) const
{
    const std::vector<Window> stacking = Stacking();
    const auto at = std::find(stacking.begin(), stacking.end(), window);
    const auto under = std::find(stacking.begin(), stacking.end(), below);
    // The list runs bottom first, so the lower window has the earlier position: in 5, 9, 7 window
    // 7 is above 5. Both must be in the list, as an unmanaged window's end position would
    // otherwise pass for the top. A window is not above itself.
    return at != stacking.end() && under != stacking.end() && under < at;
}
