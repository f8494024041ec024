#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

// What a program tells the window manager of its windows on the current X
// display, and what the window manager tells back: a client window's type
// (_NET_WM_WINDOW_TYPE), the window it is transient for (WM_TRANSIENT_FOR),
// the size limits (WM_NORMAL_HINTS), what the window manager lets the user do
// with a window (_NET_WM_ALLOWED_ACTIONS), the active window
// (_NET_ACTIVE_WINDOW) and the stacking order of the managed windows (_NET_CLIENT_LIST_STACKING).
// Windows are client windows (not the window manager's frames). The display is the caller's and
// stays open.
class CX11WindowHints
{
public:
    explicit CX11WindowHints(Display* display) : fDisplay(display) {}

    // The window's first type as an atom name ("_NET_WM_WINDOW_TYPE_DIALOG");
    // empty when it has none.
    std::string Type(Window window) const;
    // The window it is transient for; 0 for none.
    Window TransientFor(Window window) const;
    // The window's title; empty when it has none.
    std::string Title(Window window) const;
    // The window the window manager names active; 0 for none.
    Window ActiveWindow() const;
    // Whether the window manager stacks `window` above `below` (both
    // managed).
    bool IsStackedAbove(Window window, Window below) const;
    // The managed windows, bottom first.
    std::vector<Window> Stacking() const;

    // The size limits the window tells (WM_NORMAL_HINTS); 0 where it tells
    // none.
    struct SSizeLimits
    {
        int minWidth = 0;
        int minHeight = 0;
        int maxWidth = 0;
        int maxHeight = 0;

        bool IsFixed() const
        {
            return minWidth > 0 && minHeight > 0 && minWidth == maxWidth && minHeight == maxHeight;
        }
    };
    SSizeLimits SizeLimits(Window window) const;
    // The actions the window manager lets the user take on the window, as
    // atom names ("_NET_WM_ACTION_RESIZE"); empty until it manages the window.
    std::vector<std::string> AllowedActions(Window window) const;

private:
    // The values of a property of 32-bit items (XIDs or atoms).
    std::vector<unsigned long> Property(Window window, const char* name, Atom type) const;

    Display* fDisplay;
};
